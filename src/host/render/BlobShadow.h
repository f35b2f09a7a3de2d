#pragma once

#include "host/render/Drawable.h"

namespace Zembra::inline Host {

/// A soft shadow on the level of its object: a round blob below each of some bones, wider and fainter as they rise.
class BlobShadow : public Drawable {
public:
    BlobShadow() { sortOrder = -1; }

    void Describe(Fields& fields) override;
    void Draw(DrawList& list) const override;

    std::vector<Ref<SceneObject>> bones; ///< Without any, one blob lies below the object itself.
    float radius = 0.3f;                 ///< Of the blob of a bone on the ground.
    float opacity = 0.65f;               ///< At that blob's centre.
    float spread = 1.3f;                 ///< The share by which a blob grows for each metre of height.
};

} // namespace Zembra::inline Host
