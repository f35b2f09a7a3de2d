#pragma once

#include "framework/Datas/Sqlites/Orm/IOrm.h"

namespace Zembra::inline Datas::inline Sqlites::inline Orm {

/// What one table is seeded from.
struct GenerateInfo {
    virtual ~GenerateInfo() = default;
};

using GenerateInfos = std::vector<std::shared_ptr<GenerateInfo>>;

/// Fills the tables of a fresh database.
class Generator {
public:
    virtual ~Generator() = default;

    virtual const GenerateInfos& GetGenerateInfos() = 0;
    virtual void Generate(IOrm& orm, const GenerateInfos& generateInfos) = 0;
};

struct JsonGenerateInfo : GenerateInfo {
    JsonGenerateInfo(std::string rows, const RegisteredType* rowType) : jsonData(std::move(rows)), type(rowType) {}

    std::string jsonData; ///< One JSON object on each line.
    const RegisteredType* type;
};

/// Seeds each table that does not exist yet, whole or not at all. A bad line or item is logged and skipped.
class JsonGenerator : public Generator {
public:
    void Generate(IOrm& orm, const GenerateInfos& generateInfos) override;
};

} // namespace Zembra::inline Datas::inline Sqlites::inline Orm
