/*
 * Commands that finish at once: `Execute` calls `Run` and then reports the end. `PopupShow` builds
 * on this with a pop-up's name and a flag, and the structs below it each fix the name.
 */
#pragma once

#include "game/Game/KorvanCommand.h"
#include "game/Utils/R.h"

namespace Zembra::Korvan {

/// A command whose work is done when `Run` returns.
class InstantCommand : public KorvanCommand {
public:
    // Final, so that a derived class supplies `Run` alone and the end is reported after it. If
    // `Run` throws, no end is reported.
    void Execute(Commander& commander, const std::any& argument) final {
        Run();
        OnExecuteEnd(commander, argument);
    }

protected:
    virtual void Run() = 0;
};

/// Shows or hides one pop-up.
class PopupShow : public InstantCommand {
protected:
    PopupShow(const char* name, bool shown) : popup(name), show(shown) {}

private:
    void Run() override { show ? uiSwitcher->ShowPopup(popup) : uiSwitcher->HidePopup(popup); }

    // Keeps the pointer, not a copy of the text, so the name must outlive the command, as a string
    // literal does.
    const char* popup;
    bool show;
};

struct HelpShow : PopupShow {
    explicit HelpShow(bool shown) : PopupShow("helppanel", shown) {}
};

struct NotificationGuideShow : PopupShow {
    explicit NotificationGuideShow(bool shown) : PopupShow(R::SceneObject::notificationpanel, shown) {}
};

struct RateShow : PopupShow {
    explicit RateShow(bool shown) : PopupShow("ratepanel", shown) {}
};

struct QuitShow : PopupShow {
    explicit QuitShow(bool shown) : PopupShow("quitgamepanel", shown) {}
};

struct CreditsShow : PopupShow {
    explicit CreditsShow(bool shown) : PopupShow("creditspanel", shown) {}
};

struct TutorialGiftShow : PopupShow {
    explicit TutorialGiftShow(bool shown) : PopupShow("tutorialgiftpanel", shown) {}
};

} // namespace Zembra::Korvan
