#pragma once

#include "game/Achievements/KorvanAchievementEvent.h"
#include "game/UI/Adapter/UIGridAdapter.h"
#include "host/ui/Label.h"

#include <any>

namespace Zembra::Korvan {

/// Lists the achievements, pays those that are claimed, and counts the ones that wait.
class UIAchieveItemListAdapter : public UIGridAdapter<KorvanAchievementEvent> {
public:
    Ref<Label> achieveCountLabel; ///< May be left out.
    Ref<SceneObject> Itemobj;     ///< Rows are copies of it.

    void SetAchieveCount();
    void Describe(Fields& fields) override;

private:
    void OnStart() override;
    void OnUpdate() override;
    Ref<SceneObject> newView() override;
    void ResetView(int index, Ref<SceneObject> view) override;
    void OnClick(const std::any& record);

    int achieveCount = 0; ///< Done and not yet paid.
};

} // namespace Zembra::Korvan
