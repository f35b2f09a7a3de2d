#pragma once

#include "host/reflect/Fields.h"

namespace Zembra::inline Datas::inline Sqlites::inline Orm {

/// A value that, as a member of a record, is stored as its own text.
class IColumnParser : public Reflected {
public:
    virtual void FromString(const std::string& text) = 0;
    virtual std::string ToString() const = 0;
};

} // namespace Zembra::inline Datas::inline Sqlites::inline Orm

namespace Zembra::inline Host {

template <Described T>
    requires std::derived_from<T, IColumnParser>
struct FieldCodec<T> {
    static void Read(const Json& json, T& value, const ReadContext&) { value.FromString(json.AsText()); }
    static Json Write(const T& value) { return value.ToString(); }
};

} // namespace Zembra::inline Host
