#pragma once

#include "host/render/MeshRenderer.h"

namespace Zembra::inline Meshes {

/// Draws several meshes as one skinned mesh with one material. Each source is a bone, so it can still move.
class MeshMerger : public Component {
public:
    std::vector<Ref<MeshRenderer>> meshFilters; ///< The sources; when empty, those on and below this object.
    std::shared_ptr<Material> material;         ///< When null, that of the first source.

    void Describe(Fields& fields) override { fields("meshFilters", meshFilters)("material", material); }

    /// Switches the sources off and adds a renderer for the result.
    /// It also runs at the start; running again gives the same result.
    void Merge();

private:
    void OnStart() override { Merge(); }

    Ref<MeshRenderer> merged;
};

/// Only marks an object.
class TextureMeshMerger : public Component {};

} // namespace Zembra::inline Meshes
