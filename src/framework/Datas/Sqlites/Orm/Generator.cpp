#include "framework/Datas/Sqlites/Orm/Generator.h"

#include "framework/CS/Invariant.h"
#include "framework/Datas/Json/JsonParser.h"
#include "framework/Datas/Sqlites/SqliteConnection.h"
#include "framework/Devs/Dev.h"

#include <fmt/format.h>

namespace Zembra::inline Datas::inline Sqlites::inline Orm {
namespace {

/// A line of at most this length is a blank or a remnant, not a row.
constexpr std::size_t longestRemnant = 10;

void InsertLines(IOrm& orm, const JsonGenerateInfo& item) {
    int lineNumber = 0;
    for (const std::string& line : Invariant::Split(item.jsonData, '\n')) {
        ++lineNumber;
        if (line.size() <= longestRemnant) continue;
        try {
            orm.Insert(*JsonParser::JsonToObject(line, *item.type));
        } catch (const std::exception& error) {
            // A good line that the disk refuses must not be left out for good.
            const auto* refusal = dynamic_cast<const SqliteException*>(&error);
            if (refusal && refusal->IsStorageFailure()) throw;
            Dev::Log::E(fmt::format("{}, line {}: {}", item.type->shortName, lineNumber, error.what()));
        }
    }
}

void Seed(IOrm& orm, const GenerateInfo* info) {
    const auto* item = dynamic_cast<const JsonGenerateInfo*>(info);
    if (!item || !item->type) throw std::invalid_argument("a seeding item names no record type");

    if (orm.IsTableExist(*item->type)) return;
    orm.Transact([&] {
        orm.CreateTable(*item->type);
        InsertLines(orm, *item);
    });
}

} // namespace

void JsonGenerator::Generate(IOrm& orm, const GenerateInfos& generateInfos) {
    for (const std::shared_ptr<GenerateInfo>& info : generateInfos) {
        try {
            Seed(orm, info.get());
        } catch (const std::exception& error) {
            Dev::Log::E(error.what());
        }
    }
}

} // namespace Zembra::inline Datas::inline Sqlites::inline Orm
