#pragma once

#include "game/Json/Records.h"
#include "game/UI/Adapter/AbsUIGalleryAdapter.h"

namespace Zembra::Korvan {

/// The carousel of the customisation's categories. Its current index is the category that is open.
class UIProfileListAdapter : public AbsUIGalleryAdapter<PropsType> {
private:
    void OnStart() override { Init(); }
    void Init();
    Ref<SceneObject> newView() override;
    void ResetView(int index, Ref<SceneObject> view) override;
    void OnPageChange(int index);
};

} // namespace Zembra::Korvan
