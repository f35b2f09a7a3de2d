/*
 * Converts single members between their C++ value and their SQLite form. The factory picks a kind
 * by value type, in a version for fields and one for properties; the kind gives the declared type
 * and the literal. Reading runs from `SetValue`, which fetches the column's text from the row, to
 * the kind's `Assign`, which parses it. Each kind template takes its family as its base, so
 * parsing is written once and the family decides whether a failure is logged or thrown.
 */
#include "framework/Datas/Sqlites/Orm/Column/ColumnInfo.h"

#include "framework/CS/ClassHelper.h"
#include "framework/CS/Invariant.h"
#include "framework/Datas/Sqlites/Orm/ClassParser.h"
#include "framework/Datas/Sqlites/SqliteHelper.h"
#include "framework/Devs/Dev.h"
#include "framework/Times/DateTime.h"

#include <fmt/format.h>

#include <charconv>

namespace Zembra::inline Datas::inline Sqlites::inline Orm {
namespace {

using Stored = std::optional<std::string>;

// Kinds that have no value for NULL read through this, so NULL becomes an exception before the
// member is touched.
const std::string& TextOf(const Stored& stored) {
    if (!stored) throw SqliteException("the stored value is NULL");
    return *stored;
}

[[noreturn]] void Reject(const Stored& stored, const char* wanted) {
    throw SqliteException(fmt::format("the stored value \"{}\" is no {}", TextOf(stored), wanted));
}

template <class Family>
class StrKind : public Family {
    // NULL is no failure for a string: it reads as an empty one.
    void Assign(const Field& member, const Stored& stored) const override {
        *member.As<std::string>() = stored.value_or("");
    }
};

template <class Family, class Number>
class NumberKind : public Family {
    const char* GetColType() const override {
        return std::is_same_v<Number, float> ? SqliteHelper::TYPE_FLOAT : SqliteHelper::TYPE_INT;
    }

    std::string GetStr(const Field& member) const override { return ClassHelper::ValueText(member); }

    void Assign(const Field& member, const Stored& stored) const override {
        const std::string& text = TextOf(stored);
        const char* end = text.data() + text.size();
        Number value{};
        const auto result = std::from_chars(text.data(), end, value);
        // The whole text must be one number that fits. For a `short`, "40000" is out of range, and
        // "12a" or "1.5" leaves characters over. Parsing goes into a local, so a rejected text
        // leaves the member as it was.
        if (result.ec != std::errc() || result.ptr != end) Reject(stored, "number of this size");
        *member.As<Number>() = value;
    }
};

template <class Family>
class BoolKind : public Family {
    std::string GetStr(const Field& member) const override { return '"' + ClassHelper::ValueText(member) + '"'; }

    void Assign(const Field& member, const Stored& stored) const override {
        const std::optional<bool> value = Invariant::ParseBool(TextOf(stored));
        if (!value) Reject(stored, "truth value");
        *member.As<bool>() = *value;
    }
};

template <class Family>
class EnumKind : public Family {
    void Assign(const Field& member, const Stored& stored) const override {
        // A member's name is tried first, then a number, so both forms of an enumeration can be
        // read.
        std::optional<int> value = member.type->enumTable().ValueOf(TextOf(stored));
        // `stored` can be dereferenced here because `TextOf` has already thrown for NULL.
        if (!value) value = Invariant::ParseInt(*stored);
        if (!value) Reject(stored, "member of the enumeration");
        member.Read(*value);
    }
};

/// Dates, time spans, every `IColumnParser`, and whatever else has a text of its own.
template <class Family>
class ParsedKind : public Family {
    // The text goes through the member's own codec; for an `IColumnParser` that ends in its
    // `FromString`.
    void Assign(const Field& member, const Stored& stored) const override { member.Read(TextOf(stored)); }
};

using StrColumnInfo = StrKind<FieldColumnInfo>;
using FloatColumnInfo = NumberKind<FieldColumnInfo, float>;
using IntColumnInfo = NumberKind<FieldColumnInfo, int>;
using BoolColumnInfo = BoolKind<FieldColumnInfo>;
using ShortColumnInfo = NumberKind<FieldColumnInfo, short>;
using LongColumnInfo = NumberKind<FieldColumnInfo, std::int64_t>;
using DoubleColumnInfo = NumberKind<FieldColumnInfo, double>;
using EnumColumnInfo = EnumKind<FieldColumnInfo>;
using DateTimeColumnInfo = ParsedKind<FieldColumnInfo>;
using TimeSpanColumnInfo = ParsedKind<FieldColumnInfo>;
using ColumnParserInfo = ParsedKind<FieldColumnInfo>;

using StrPropColumnInfo = StrKind<PropertyColumnInfo>;
using FloatPropColumnInfo = NumberKind<PropertyColumnInfo, float>;
using IntPropColumnInfo = NumberKind<PropertyColumnInfo, int>;
using BoolPropColumnInfo = BoolKind<PropertyColumnInfo>;
using ShortPropColumnInfo = NumberKind<PropertyColumnInfo, short>;
using LongPropColumnInfo = NumberKind<PropertyColumnInfo, std::int64_t>;
using DoublePropColumnInfo = NumberKind<PropertyColumnInfo, double>;
using EnumPropColumnInfo = EnumKind<PropertyColumnInfo>;
using DateTimePropColumnInfo = ParsedKind<PropertyColumnInfo>;
using TimeSpanPropColumnInfo = ParsedKind<PropertyColumnInfo>;
using ColumnPropParserInfo = ParsedKind<PropertyColumnInfo>;

// Holds one shared instance of both versions per pair of types. Function statics are initialised
// once even with several threads, and they live until the program ends, so callers may keep the
// reference.
template <class ForField, class ForProperty>
const ColumnInfo& Pick(const Field& member) {
    static const ForField field;
    static const ForProperty property;
    if (member.Attribute<PropertyAttribute>()) return property;
    return field;
}

} // namespace

const char* ColumnInfo::GetColType() const {
    return SqliteHelper::TYPE_TEXT;
}

// The default literal is quoted text; number and truth value kinds replace it.
std::string ColumnInfo::GetStr(const Field& member) const {
    return SqliteHelper::Quote(ClassHelper::ValueText(member));
}

void ColumnInfo::SetValue(const Field& member, const ValueHolder& row) const {
    // The row is asked for the column's name, which an attribute may have set differently from the
    // member's.
    Assign(member, row.GetValue(ClassParser::GetColumnName(member)));
}

void FieldColumnInfo::SetValue(const Field& member, const ValueHolder& row) const {
    // Covers the lookup as well as the parsing, so a column absent from the row is logged too, and
    // the caller can go on with its next member.
    try {
        ColumnInfo::SetValue(member, row);
    } catch (const std::exception& error) {
        Dev::Log::E(member.name, ": ", error.what());
    }
}

void PropertyColumnInfo::SetValue(const Field& member, const ValueHolder& row) const {
    if (member.As<float>()) Dev::Log::D("FieldInfo:", member.name);
    // Nothing is caught here, so a missing column or an unreadable value reaches the caller.
    ColumnInfo::SetValue(member, row);
}

const ColumnInfo& ColumnInfoFactory::newColumnInfo(const Field& member) {
    if (member.As<std::string>()) return Pick<StrColumnInfo, StrPropColumnInfo>(member);
    if (member.As<float>()) return Pick<FloatColumnInfo, FloatPropColumnInfo>(member);
    if (member.As<int>()) return Pick<IntColumnInfo, IntPropColumnInfo>(member);
    if (member.As<bool>()) return Pick<BoolColumnInfo, BoolPropColumnInfo>(member);
    if (member.As<short>()) return Pick<ShortColumnInfo, ShortPropColumnInfo>(member);
    if (member.As<std::int64_t>()) return Pick<LongColumnInfo, LongPropColumnInfo>(member);
    if (member.As<double>()) return Pick<DoubleColumnInfo, DoublePropColumnInfo>(member);
    // Enumerations are recognised by their table, since their C++ types are not known here.
    if (member.type->enumTable) return Pick<EnumColumnInfo, EnumPropColumnInfo>(member);
    if (member.As<DateTime>()) return Pick<DateTimeColumnInfo, DateTimePropColumnInfo>(member);
    if (member.As<TimeSpan>()) return Pick<TimeSpanColumnInfo, TimeSpanPropColumnInfo>(member);
    // Takes whatever no test above has matched, so a new kind needs its own test before this line.
    return Pick<ColumnParserInfo, ColumnPropParserInfo>(member);
}

} // namespace Zembra::inline Datas::inline Sqlites::inline Orm
