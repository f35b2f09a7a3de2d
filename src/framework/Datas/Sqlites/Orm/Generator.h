#pragma once

#include "framework/Datas/Sqlites/Orm/IOrm.h"

namespace Zembra::inline Datas::inline Sqlites::inline Orm {

/// What one table is seeded from.
struct GenerateInfo {
    virtual ~GenerateInfo() = default;
};

using GenerateInfos = std::vector<std::shared_ptr<GenerateInfo>>;

/// Fills the tables of a database from what the program brings.
class Generator {
public:
    virtual ~Generator() = default;

    virtual const GenerateInfos& GetGenerateInfos() = 0;
    virtual void Generate(IOrm& orm, const GenerateInfos& generateInfos) = 0;
};

struct JsonGenerateInfo : GenerateInfo {
    JsonGenerateInfo(std::string rows, const RegisteredType* rowType, bool addsLines = true)
        : jsonData(std::move(rows)), type(rowType), addsMissingLines(addsLines) {}

    std::string jsonData; ///< One JSON object on each line.
    const RegisteredType* type;
    /// Whether a stored table is given the lines that it lacks, or only a missing one is seeded: false for a table
    /// whose rows the program itself makes, which a line would otherwise make up.
    bool addsMissingLines;
};

/// Creates each table that does not exist yet, with all of its lines, and gives a stored one every line whose row key
/// (`ClassParser::GetRowKey`) it lacks, leaving the rows that it has as they are: a new line reaches a stored table by
/// itself, a changed one does not. Each table is filled whole or not at all, and one that lacks nothing is not
/// written. A bad line or item is logged and skipped.
class JsonGenerator : public Generator {
public:
    void Generate(IOrm& orm, const GenerateInfos& generateInfos) override;
};

} // namespace Zembra::inline Datas::inline Sqlites::inline Orm
