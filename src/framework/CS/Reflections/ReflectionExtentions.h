#pragma once

#include "framework/CS/Reflections/AbsCache.h"
#include "host/reflect/Fields.h"

#include <typeindex>

/// Look-ups of fields and attributes that build a type's field list only once.
namespace Zembra::inline Cs::inline Reflections {

/// A field of a type, apart from any one object.
struct FieldInfo {
    Field field;           ///< Without an address.
    std::ptrdiff_t offset; ///< From the start of an object.

    /// The value in `object`, which must be of this field's type; null when the field is no `T`.
    template <class T>
    T* In(Reflected& object) const {
        return field.type->id == typeid(T) ? reinterpret_cast<T*>(reinterpret_cast<char*>(&object) + offset) : nullptr;
    }
};

/// A type's fields by name.
class FieldInfoCache : public AbsCache<std::string, std::unique_ptr<FieldInfo>> {
public:
    explicit FieldInfoCache(const RegisteredType& type);

private:
    std::unique_ptr<FieldInfo> Create(const std::string&) override { return nullptr; }
};

class TypeInfo {
public:
    explicit TypeInfo(const RegisteredType& type) : fieldInfoCache(type) {}

    const FieldInfo* GetField(const std::string& name) { return fieldInfoCache.Get(name).get(); }

private:
    FieldInfoCache fieldInfoCache;
};

class TypeInfoCache : public AbsCache<std::type_index, std::unique_ptr<TypeInfo>> {
    std::unique_ptr<TypeInfo> Create(const std::type_index& type) override;
};

/// A member's attributes by their exact type.
class AttributeCache : public AbsCache<std::type_index, const std::any*> {
public:
    explicit AttributeCache(const FieldInfo& member);

private:
    const std::any* Create(const std::type_index&) override { return nullptr; }
};

class AttributeCacheCache : public AbsCache<const FieldInfo*, std::unique_ptr<AttributeCache>> {
    std::unique_ptr<AttributeCache> Create(const FieldInfo* const& member) override {
        return std::make_unique<AttributeCache>(*member);
    }
};

template <class Cache>
class CacheFactory : public AbsCacheFactory<Cache> {
    std::unique_ptr<Cache> Create() override { return std::make_unique<Cache>(); }
};

using TypeInfoCacheFactory = CacheFactory<TypeInfoCache>;
using AttributeCacheCacheFactory = CacheFactory<AttributeCacheCache>;

/// The process's two factories.
namespace CacheFactories {
inline TypeInfoCacheFactory typeInfoCacheFactory;
inline AttributeCacheCacheFactory attributeCacheCacheFactory;
} // namespace CacheFactories

namespace ReflectionExtentions {

/// Null when the type lists no such field. Throws `std::invalid_argument` for a type that is not registered.
const FieldInfo* GetFieldZembra(const std::type_info& type, const std::string& fieldName);

/// Null when the member has none.
template <class T>
const T* GetCustomAttributeZembra(const FieldInfo& member) {
    return std::any_cast<T>(CacheFactories::attributeCacheCacheFactory.Get().Get(&member)->Get(typeid(T)));
}

/// Always empty: `FieldInfo::In` reads a value.
inline std::any GetValueZembra(const FieldInfo&, const Reflected&) {
    return {};
}

} // namespace ReflectionExtentions
} // namespace Zembra::inline Cs::inline Reflections
