#pragma once

#include "host/scene/Component.h"

#include <utility>

namespace Zembra::inline Host {

/// The first name of a path, and the rest.
std::pair<std::string_view, std::string_view> SplitPath(std::string_view path);

/// Puts whole trees into the scene: first every object, then every field, and only then the creation steps.
class SubtreeBuilder {
public:
    /// Builds expanded layout objects below `parent`, or as roots, with `suffix` after their names.
    /// Each error is a fault that names the file, the object and the field.
    static std::vector<SceneObject*> Build(std::span<const Json> layouts, SceneObject* parent, std::string_view suffix);
    static SceneObject* Clone(const SceneObject& original, SceneObject* parent);

    /// The object at `path`, whose first name is that of one of `starts` or of the nearest object below them.
    static Ref<SceneObject> FindNearest(std::vector<Ref<SceneObject>> starts, std::string_view path);
    /// Throws `ContentError` when the type is no component.
    static std::unique_ptr<Component> MakeComponent(const RegisteredType& type);

private:
    struct Unfilled {
        Component* component;
        const Json::Member* written;
        const std::string* source;
    };

    SceneObject& BuildObject(const Json& layout, SceneObject* parent, const std::string* source);
    static void ReadProperty(SceneObject& object, const Json::Member& property);
    static void Fill(const Unfilled& unfilled);
    static SceneObject& CloneObject(const SceneObject& original, SceneObject* parent, CloneMap& map);

    std::vector<Unfilled> unfilledComponents;
};

} // namespace Zembra::inline Host
