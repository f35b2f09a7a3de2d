#pragma once

#include "game/Json/Records.h"
#include "game/UI/Adapter/AbsUIGalleryAdapter.h"

namespace Zembra::Korvan {

/// The carousel of the championships, on the career map.
class CareerAdapter : public AbsUIGalleryAdapter<Career> {
public:
    Color lockedColor{60 / 255.0f, 60 / 255.0f, 60 / 255.0f, 1};

    /// Builds the rows and hides the carousel, which comes back with its screen.
    void Init();

    void Describe(Fields& fields) override;

private:
    void OnStart() override { Init(); }
    Ref<SceneObject> newView() override;
    void ResetView(int index, Ref<SceneObject> view) override;
};

} // namespace Zembra::Korvan
