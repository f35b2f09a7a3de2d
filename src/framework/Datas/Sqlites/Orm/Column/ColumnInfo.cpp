#include "framework/Datas/Sqlites/Orm/Column/ColumnInfo.h"

#include "framework/CS/ClassHelper.h"
#include "framework/CS/Invariant.h"
#include "framework/Datas/Sqlites/Orm/ClassParser.h"
#include "framework/Datas/Sqlites/SqliteHelper.h"
#include "framework/Devs/Dev.h"

#include <fmt/format.h>

#include <charconv>

namespace Zembra::inline Datas::inline Sqlites::inline Orm {
namespace {

using Stored = std::optional<std::string>;

const std::string& TextOf(const Stored& stored) {
    if (!stored) throw SqliteException("the stored value is NULL");
    return *stored;
}

[[noreturn]] void Reject(const Stored& stored, const char* wanted) {
    throw SqliteException(fmt::format("the stored value \"{}\" is no {}", TextOf(stored), wanted));
}

class StrColumnInfo : public ColumnInfo {
    void Assign(const Field& member, const Stored& stored) const override {
        *member.As<std::string>() = stored.value_or("");
    }
};

template <class Number>
class NumberColumnInfo : public ColumnInfo {
    const char* GetColType() const override {
        return std::is_same_v<Number, float> ? SqliteHelper::TYPE_FLOAT : SqliteHelper::TYPE_INT;
    }

    std::string GetStr(const Field& member) const override { return ClassHelper::ValueText(member); }

    void Assign(const Field& member, const Stored& stored) const override {
        const std::string& text = TextOf(stored);
        const char* end = text.data() + text.size();
        Number value{};
        const auto result = std::from_chars(text.data(), end, value);
        if (result.ec != std::errc() || result.ptr != end) Reject(stored, "number of this size");
        *member.As<Number>() = value;
    }
};

class BoolColumnInfo : public ColumnInfo {
    std::string GetStr(const Field& member) const override { return '"' + ClassHelper::ValueText(member) + '"'; }

    void Assign(const Field& member, const Stored& stored) const override {
        const std::optional<bool> value = Invariant::ParseBool(TextOf(stored));
        if (!value) Reject(stored, "truth value");
        *member.As<bool>() = *value;
    }
};

class EnumColumnInfo : public ColumnInfo {
    void Assign(const Field& member, const Stored& stored) const override {
        std::optional<int> value = member.type->enumTable().ValueOf(TextOf(stored));
        if (!value) value = Invariant::ParseInt(*stored);
        if (!value) Reject(stored, "member of the enumeration");
        member.Read(*value);
    }
};

/// Dates, time spans, every `IColumnParser`, and whatever else has a text of its own.
class ColumnParserInfo : public ColumnInfo {
    void Assign(const Field& member, const Stored& stored) const override { member.Read(TextOf(stored)); }
};

template <class Kind>
const Kind kind;

} // namespace

const char* ColumnInfo::GetColType() const {
    return SqliteHelper::TYPE_TEXT;
}

std::string ColumnInfo::GetStr(const Field& member) const {
    return SqliteHelper::Quote(ClassHelper::ValueText(member));
}

void ColumnInfo::SetValue(const Field& member, const ValueHolder& row) const {
    const bool isProperty = member.Attribute<PropertyAttribute>() != nullptr;
    if (isProperty && member.As<float>()) Dev::Log::D(fmt::format("FieldInfo:{}", member.name));
    try {
        Assign(member, row.GetValue(ClassParser::GetColumnName(member)));
    } catch (const std::exception& error) {
        if (isProperty) throw;
        Dev::Log::E(fmt::format("{}: {}", member.name, error.what()));
    }
}

const ColumnInfo& ColumnInfoFactory::newColumnInfo(const Field& member) {
    if (member.As<std::string>()) return kind<StrColumnInfo>;
    if (member.As<float>()) return kind<NumberColumnInfo<float>>;
    if (member.As<int>()) return kind<NumberColumnInfo<int>>;
    if (member.As<bool>()) return kind<BoolColumnInfo>;
    if (member.As<short>()) return kind<NumberColumnInfo<short>>;
    if (member.As<std::int64_t>()) return kind<NumberColumnInfo<std::int64_t>>;
    if (member.As<double>()) return kind<NumberColumnInfo<double>>;
    if (member.type->enumTable) return kind<EnumColumnInfo>;
    return kind<ColumnParserInfo>;
}

} // namespace Zembra::inline Datas::inline Sqlites::inline Orm
