#pragma once

#include "host/resources/Resources.h"
#include "host/scene/SceneObject.h"

namespace Zembra::inline Host {

/// A tree of objects to place copies of: "Prefabs/" + path, a .json or a .glb file. The prefix may be left out.
class Template : public Resource {
public:
    static std::shared_ptr<Template> Load(const std::string& path);

    /// `object` is written like an object of a layout; errors name `sourceName`.
    Template(const Json& object, std::string sourceName);

    /// Places a copy, named with "(Clone)" appended, at the template's local pose below `parent`. All its fields are
    /// filled before its creation steps run, inside this call. Each wrong component, field or reference is a fault
    /// and is left out. Throws `ContentError` when the tree itself is malformed.
    Ref<SceneObject> Instantiate(Ref<SceneObject> parent = nullptr) const;

    /// The object as written, with its parameters still open.
    const Json& Written() const { return written; }
    const std::string& Source() const { return source; }

private:
    std::string source;
    Json written;
    mutable Json expanded;
};

/// Places a copy of the template at `path`; a missing one is a fault and gives nothing.
Ref<SceneObject> Instantiate(const std::string& path, Ref<SceneObject> parent = nullptr);

} // namespace Zembra::inline Host
