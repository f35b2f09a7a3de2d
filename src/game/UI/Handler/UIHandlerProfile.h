#pragma once

#include "game/UI/Adapter/AbilityAdapters.h"
#include "game/UI/Handler/UIHandler.h"
#include "game/UI/Widgets/Gallery/UIIndicator.h"

namespace Zembra::Korvan {

/// Opens and closes the pop-ups of the rage punches and of the skills, and sells the second skill slot.
class UIHandlerProfile : public UIHandler {
public:
    static constexpr const char* skillPopup = "gympanel04";
    static constexpr const char* punchPopup = "gympanel05";

    Ref<SkillAdapter> skillAdapter;
    Ref<PunchAdapter> puncAdapter;
    Ref<AbsUIGallery> skillGallery, punchGallery;
    Ref<UIIndicator> skillIndicator, punchIndicator;

    void Describe(Fields& fields) override;
    bool OnHandleAction(UIAction uiAction, const std::string& actionValue, UIEvent& uiEvent) override;

    void RagePunch();
    /// For slot 1 or 2.
    void Skill(int index);
    void HidePunch();
    void HideSkill();

private:
    /// `firstTime` is cleared; from then on the carousel is put back on its first page.
    void Reveal(const char* panel, AbsUIGallery& gallery, UIIndicator& indicator, bool& firstTime);
    void UnlockSecondSlot();

    bool SKi = true, RPi = true; ///< The skills, or the rage punches, have not been opened yet.
};

} // namespace Zembra::Korvan
