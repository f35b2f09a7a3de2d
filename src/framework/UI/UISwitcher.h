#pragma once

#include "framework/CS/SceneSingleton.h"
#include "framework/UI/UIUtils.h"

namespace Zembra {

/// Shows and hides the scene's panels, of which one shows at a time, and its pop-ups. A name that is not listed is
/// searched among the active objects and listed from then on; a name that matches nothing is skipped.
class UISwitcher : public SceneSingleton<UISwitcher> {
public:
    static constexpr const char* holderName = UIUtils::UI;

    std::vector<Ref<SceneObject>> panels;
    std::vector<Ref<SceneObject>> popups;
    Ref<SceneObject> current; ///< The panel shown last.
    Ref<SceneObject> last;    ///< The one that was current before it.

    void Describe(Fields& fields) override { fields("panels", panels)("popups", popups); }

    /// Shows the panels of that name and hides every other listed one.
    void Show(std::string_view name);
    void Hide(std::string_view name);
    void ShowPopup(std::string_view name);
    void HidePopup(std::string_view name);

    /// Sets the flag of the object and of all below it, unless its own is already as asked.
    void Show(Ref<SceneObject> object, bool show);
};

/// Keeps one object, with all below it, switched off.
class UIlowbg : public Component {
public:
    Ref<SceneObject> lg;

    void Describe(Fields& fields) override { fields("lg", lg); }

private:
    void OnUpdate() override;
};

} // namespace Zembra
