#pragma once

#include "host/scene/Component.h"

#include <variant>

/// What `Initializer` fills a field with: `fields("ring", ring, SceneObjectInitAttribute{"Ring"})`.
namespace Zembra::inline Initializers {

/// For a `Ref<SceneObject>`: the active object of that name, unless the field already holds one.
struct SceneObjectInitAttribute {
    std::string Name;
};

/// Where a component is looked for: on the object given to `Initialize`, on the one in another field, or on the
/// active one of a name.
enum class ComponentType { Class, Field, Find };

/// For a `Ref<T>`: the object's `T`. Without one the field stays as it is.
struct ComponentInitAttribute {
    template <class T>
    static ComponentInitAttribute Of(ComponentType type = ComponentType::Class, std::string sceneObjectName = "") {
        const auto assign = [](const Field& field, SceneObject& object) {
            Ref<T>* target = field.As<Ref<T>>();
            if (!target) throw std::invalid_argument("the field holds another type");
            const Ref<T> component = object.GetComponent<T>();
            if (component) *target = component;
            return static_cast<bool>(component);
        };
        return {std::move(sceneObjectName), type, assign};
    }

    std::string SceneObjectName; ///< Of the field or of the object.
    ComponentType Type;
    bool (*assign)(const Field&, SceneObject&); ///< Answers whether the object has the component.
};

enum class PrefType { String, Integer, Float };

/// For a field of that type: the stored preference, or the default.
struct PrefInitAttribute {
    std::string Name;
    PrefType Type = PrefType::String;
    std::variant<std::string, int, float> Default;
};

template <class T>
concept InitAttribute = std::same_as<T, SceneObjectInitAttribute> || std::same_as<T, ComponentInitAttribute> ||
                        std::same_as<T, PrefInitAttribute>;

} // namespace Zembra::inline Initializers
