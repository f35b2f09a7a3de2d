// The screens of the scene in which the ring and the boxers are chosen.

#include "game/Commands/SelectionCommands.h"
#include "game/UI/UIEpic/Characters.h"
#include "game/Utils/R.h"

namespace Zembra::Korvan {
namespace {

// Command cannot be deduced and must be named by the caller, while the options are deduced and
// passed by value. It returns void, which is why a void method may write `return Run<...>()` to
// leave early.
template <class Command, class... Options>
void Run(Options... options) {
    Commander::GetInstance().Execute<Command>(options...);
}

/// A screen with a list on a panel of its own, which fades along with it.
class ListCharac : public KorvanUIDominator {
public:
    // The base class handles the screen's own panel first, and the list, addressed by its own
    // name, then gets the matching effect. Usurp is not overridden here, so a subclass whose list
    // must fade in on first entry has to do it itself.
    void Usurped(AbsUIEpic& epic, AbsUIDominator* usurper) override {
        KorvanUIDominator::Usurped(epic, usurper);
        FadeList(UIEffects::fadeOut);
    }

    void Suppress(AbsUIEpic& epic, AbsUIDominator* suppressed) override {
        KorvanUIDominator::Suppress(epic, suppressed);
        FadeList(UIEffects::fadeIn);
    }

    void Suppressed(AbsUIEpic& epic, AbsUIDominator* suppresser) override {
        KorvanUIDominator::Suppressed(epic, suppresser);
        FadeList(UIEffects::fadeOut);
    }

protected:
    // The list name is kept as a bare pointer, so it must outlive the screen; the subclasses pass
    // string literals.
    ListCharac(const char* screen, const char* panel, const char* list)
        : KorvanUIDominator(screen, panel), listPanel(list) {}

    void FadeList(const char* effect) const { KorvanUIEpic::RunUICommand(listPanel, effect); }

private:
    const char* listPanel;
};

class SelectSceneCharac : public ListCharac {
public:
    SelectSceneCharac() : ListCharac(CharacterName::SelectScene, R::SceneObject::selectringpanel, "sceneItemPanel") {}

    void Usurp(AbsUIEpic& epic, AbsUIDominator* usurped) override {
        // With no screen before it, just the SelectScene command runs: the base entry and the
        // hiding of the boxer pop-ups are both skipped.
        if (!usurped) return Run<SelectScene>();
        ListCharac::Usurp(epic, usurped);
        SelectScene::HideBoxerPopups();
    }

    void Suppress(AbsUIEpic& epic, AbsUIDominator* suppressed) override {
        ListCharac::Suppress(epic, suppressed);
        // Hidden again here, because coming back from a covering screen goes through Suppress and
        // not through Usurp.
        SelectScene::HideBoxerPopups();
    }
};

class SelectBoxerRankCharac : public ListCharac {
public:
    SelectBoxerRankCharac()
        : ListCharac(CharacterName::SelectBoxerRank, R::SceneObject::rankspanel, "ranksdragpanel") {}

    void Usurp(AbsUIEpic& epic, AbsUIDominator* usurped) override {
        ListCharac::Usurp(epic, usurped);
        Run<SelectBoxerRankShow>(true);
        // ListCharac fades the list in on Suppress but not on Usurp, so the first entry needs this
        // call of its own.
        FadeList(UIEffects::fadeIn);
    }
};

/// A screen that shows the two boxers.
class BoxersCharac : public KorvanUIDominator {
public:
    void Usurp(AbsUIEpic& epic, AbsUIDominator* usurped) override {
        // Without a previous screen the base entry is left out, but the boxers are still filled
        // and shown, unlike in SelectSceneCharac, which returns early.
        if (usurped) KorvanUIDominator::Usurp(epic, usurped);
        // Fill comes before the showing, and is called from Usurp alone. A return through Suppress
        // therefore shows the boxers again without running the fill command a second time.
        Fill();
        ShowBoxers(true, nullptr);
    }

    void Usurped(AbsUIEpic& epic, AbsUIDominator* usurper) override {
        KorvanUIDominator::Usurped(epic, usurper);
        // The covering screen is passed on so that a subclass can leave part of the view standing
        // beneath it. Suppress passes the same screen when it goes away, which lets the subclass
        // make the same choice both times.
        ShowBoxers(false, usurper);
    }

    void Suppress(AbsUIEpic& epic, AbsUIDominator* suppressed) override {
        KorvanUIDominator::Suppress(epic, suppressed);
        ShowBoxers(true, suppressed);
    }

    void Suppressed(AbsUIEpic& epic, AbsUIDominator* suppresser) override {
        KorvanUIDominator::Suppressed(epic, suppresser);
        // This screen is itself being left here, so nothing lies above it; passing nullptr also
        // keeps a subclass from making an exception for the screen that takes over.
        ShowBoxers(false, nullptr);
    }

protected:
    explicit BoxersCharac(const char* screen) : KorvanUIDominator(screen, R::SceneObject::selectboxerpanel) {}

private:
    virtual void Fill() = 0;
    /// `above` is the screen that covers this one, or has just uncovered it.
    virtual void ShowBoxers(bool show, const AbsUIDominator* above) = 0;
};

class SelectBoxerQuickPlayCharac : public BoxersCharac {
public:
    SelectBoxerQuickPlayCharac() : BoxersCharac(CharacterName::SelectBoxerQuickPlay) {}

    void Suppressed(AbsUIEpic& epic, AbsUIDominator* suppresser) override {
        BoxersCharac::Suppressed(epic, suppresser);
        // Runs after the base has taken the boxers' camera away, and on leaving through Suppressed
        // alone; being covered by another screen does not trigger it.
        Run<SelectBoxerBack>();
    }

private:
    void Fill() override { Run<SelectScenePlay>(); }
    void ShowBoxers(bool show, const AbsUIDominator*) override { Run<SelectBoxerCameraShow>(show); }
};

class SelectBoxerCareerCharac : public BoxersCharac {
public:
    SelectBoxerCareerCharac() : BoxersCharac(CharacterName::SelectBoxerCareer) {}

private:
    void Fill() override { Run<SelectBoxerCareer>(); }

    // The player stays beside the standings.
    void ShowBoxers(bool show, const AbsUIDominator* above) override {
        // When the rank screen covers this one, SelectBoxerCareerShow gets false but the camera
        // command is skipped. When the rank screen goes away, SelectBoxerCareerShow gets true and
        // the camera is again left alone, since it was never switched off. The test must give the
        // same answer in both directions, or the camera would be switched once without its
        // counterpart.
        Run<SelectBoxerCareerShow>(show);
        if (!Is(above, CharacterName::SelectBoxerRank)) Run<SelectBoxerCameraShow>(show);
    }
};

class SelectBoxerFinalStatsCharac : public BoxersCharac {
public:
    SelectBoxerFinalStatsCharac() : BoxersCharac(CharacterName::SelectBoxerFinalStats) {}

private:
    void Fill() override { Run<SelectBoxerCareer>(); }

    // Here the camera follows `show` whatever screen lies above, so covering this screen with the
    // standings switches the camera off too.
    void ShowBoxers(bool show, const AbsUIDominator*) override {
        Run<SelectBoxerCameraShow>(show);
        Run<SelectBoxerCareerShow>(show);
    }
};

} // namespace

AbsUIEpic::Oppositions MakeSelectionScreens() {
    return MakeCharacters<AbsUIEpic::Oppositions, SelectSceneCharac, SelectBoxerQuickPlayCharac,
                          SelectBoxerCareerCharac, SelectBoxerRankCharac, SelectBoxerFinalStatsCharac>();
}

} // namespace Zembra::Korvan
