#include "framework/Datas/Sqlites/Orm/Generator.h"

#include "framework/CS/Invariant.h"
#include "framework/Datas/Json/JsonParser.h"
#include "framework/Datas/Sqlites/Orm/ClassParser.h"
#include "framework/Datas/Sqlites/SqliteConnection.h"
#include "framework/Devs/Dev.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <optional>

namespace Zembra::inline Datas::inline Sqlites::inline Orm {
namespace {

/// A line of at most this length is a blank or a remnant, not a row.
constexpr std::size_t longestRemnant = 10;

/// What a line gives as its row's key without being read whole: the member `key`, in any letter case, of a line that
/// is one flat object, when it is plainly of the key's kind (a text without escapes, or a whole number that an `int`
/// holds). Nothing for anything else, which is then read whole.
class PlainKey {
public:
    PlainKey(std::string_view line, const Field& key) : text(line), name(key.name) {
        if (key.As<std::string>()) kind = Kind::Text;
        if (key.As<int>()) kind = Kind::Number;
    }

    std::optional<std::string> Find() {
        if (kind == Kind::Other || !Take('{')) return std::nullopt;
        std::optional<std::string> found;
        while (!Take('}')) {
            const std::optional<std::string_view> member = String();
            if (!member || !Take(':')) return std::nullopt;
            const bool isKey = Invariant::ToLower(*member) == Invariant::ToLower(name);
            const std::optional<std::string_view> value = Peek() == '"' ? String() : Token();
            if (!value || (isKey && found)) return std::nullopt;
            if (isKey) {
                const bool isQuoted = text[at - 1] == '"';
                if (kind == Kind::Text ? !isQuoted : isQuoted || !IsWholeNumber(*value)) return std::nullopt;
                found = std::string(*value);
            }
            if (!Take(',') && Peek() != '}') return std::nullopt;
        }
        return found;
    }

private:
    enum class Kind { Text, Number, Other };

    char Peek() {
        while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at]))) ++at;
        return at < text.size() ? text[at] : '\0';
    }
    bool Take(char wanted) {
        if (Peek() != wanted) return false;
        ++at;
        return true;
    }
    /// Without its quotes; none with an escape, which only reading it whole undoes.
    std::optional<std::string_view> String() {
        if (!Take('"')) return std::nullopt;
        const std::size_t end = text.find_first_of("\"\\", at);
        if (end == std::string_view::npos || text[end] != '"') return std::nullopt;
        const std::string_view string = text.substr(at, end - at);
        at = end + 1;
        return string;
    }
    /// A number, or true, false or null; none for an object or an array.
    std::optional<std::string_view> Token() {
        const std::size_t start = at;
        while (at < text.size() && std::string_view(",}").find(text[at]) == std::string_view::npos &&
               !std::isspace(static_cast<unsigned char>(text[at])) && text[at] != '{' && text[at] != '[') {
            ++at;
        }
        if (at == start) return std::nullopt;
        return text.substr(start, at - start);
    }
    static bool IsWholeNumber(std::string_view token) {
        constexpr std::size_t digitsThatFit = 9;
        if (token.starts_with('-')) token.remove_prefix(1);
        return !token.empty() && token.size() <= digitsThatFit && (token == "0" || token.front() != '0') &&
               std::ranges::all_of(token, [](char each) { return each >= '0' && each <= '9'; });
    }

    std::string_view text;
    std::string_view name;
    Kind kind = Kind::Other;
    std::size_t at = 0;
};

/// Rows by the number of their line.
using Lines = std::vector<std::pair<int, std::unique_ptr<Reflected>>>;

/// The rows of the lines, but for those whose key is in `stored`, or all of them when there is none. Content that the
/// file has already costs no reading of its lines.
Lines RowsOfLines(const JsonGenerateInfo& item, const std::optional<std::set<std::string>>& stored) {
    Lines rows;
    const std::unique_ptr<Reflected> sample = item.type->create();
    const std::optional<Field> key = ClassParser::GetRowKeyMember(*sample);
    int lineNumber = 0;
    for (const std::string& line : Invariant::Split(item.jsonData, '\n')) {
        ++lineNumber;
        if (line.size() <= longestRemnant) continue;
        if (stored && key) {
            const std::optional<std::string> plain = PlainKey(line, *key).Find();
            if (plain && stored->contains(*plain)) continue;
        }
        try {
            std::unique_ptr<Reflected> row = JsonParser::JsonToObject(line, *item.type);
            if (stored && stored->contains(ClassParser::GetRowKeyText(*row))) continue;
            rows.emplace_back(lineNumber, std::move(row));
        } catch (const std::exception& error) {
            Dev::Log::E(fmt::format("{}, line {}: {}", item.type->shortName, lineNumber, error.what()));
        }
    }
    return rows;
}

void Insert(IOrm& orm, const JsonGenerateInfo& item, const Lines& rows) {
    for (const auto& [lineNumber, row] : rows) {
        try {
            orm.Insert(*row);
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

    if (!orm.IsTableExist(*item->type)) {
        return orm.Transact([&] {
            orm.CreateTable(*item->type);
            Insert(orm, *item, RowsOfLines(*item, std::nullopt));
        });
    }
    if (!item->addsMissingLines) return;
    const Lines missing = RowsOfLines(*item, orm.StoredKeys(*item->type->create()));
    if (!missing.empty()) orm.Transact([&] { Insert(orm, *item, missing); });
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
