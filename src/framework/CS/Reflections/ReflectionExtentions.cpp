/*
 * Fills the look-up caches and answers field look-ups from them. A type's fields are read off one
 * sample object and kept as offsets that serve other objects of that type.
 */
#include "framework/CS/Reflections/ReflectionExtentions.h"

#include <stdexcept>

namespace Zembra::inline Cs::inline Reflections {

FieldInfoCache::FieldInfoCache(const RegisteredType& type) {
    const std::unique_ptr<Reflected> sample = type.create();
    for (Field field : Fields::Of(*sample)) {
        const std::ptrdiff_t offset = static_cast<char*>(field.address) - reinterpret_cast<char*>(sample.get());
        // The sample dies with this constructor, so its address must not be kept; the offset
        // replaces it.
        field.address = nullptr;
        cache[std::string(field.name)] = std::make_unique<FieldInfo>(FieldInfo{field, offset});
    }
}

std::unique_ptr<TypeInfo> TypeInfoCache::Create(const std::type_index& type) {
    for (const RegisteredType* each : Types::All()) {
        if (type == each->id) return std::make_unique<TypeInfo>(*each);
    }
    // AbsCache would keep a null for good; after a throw it stores nothing, so a type registered
    // later is still found.
    throw std::invalid_argument(std::string("not a registered type: ") + type.name());
}

AttributeCache::AttributeCache(const FieldInfo& member) {
    // These pointers lead into the member's attribute list, which must outlive the cache. Of two
    // attributes of one type, the later wins.
    for (const std::any& attribute : member.field.attributes) cache[attribute.type()] = &attribute;
}

const FieldInfo* ReflectionExtentions::GetFieldZembra(const std::type_info& type, const std::string& fieldName) {
    return CacheFactories::typeInfoCacheFactory.Get().Get(type)->GetField(fieldName);
}

} // namespace Zembra::inline Cs::inline Reflections
