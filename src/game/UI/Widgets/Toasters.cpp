// The two notices that last through every scene.

#include "framework/Achievements/AbsDailyBonusEvent.h"
#include "framework/Async/Handler.h"
#include "framework/Devs/Dev.h"
#include "framework/Events/EventManager.h"
#include "framework/SceneObjects/SceneObjectPool.h"
#include "framework/UI/UIToaster.h"
#include "game/Data/KorvanSqlite.h"
#include "game/Game/SoundManager.h"
#include "game/Hud/BigMoments.h"
#include "game/UI/Widgets/Tweeners.h"
#include "game/UI/Widgets/UIRes.h"
#include "host/ui/Label.h"

namespace Zembra::Korvan {

/// Slides a banner in and out whenever an achievement is reached. A later one takes over the banner that is showing.
/// One reached during a rage punch, a knock-down or a count waits for it to end, and one showing as such a moment
/// begins leaves: the banner would cover the clock, the round and the portraits.
class KorvanUIAchievement : public DontDestroy<KorvanUIAchievement> {
public:
    Ref<SceneObject> achievementPanel; ///< The tweener of its child "achievementspanel02" leads in.
    Ref<Sprite> icon;
    Ref<Label> title;

    void Describe(Fields& fields) override {
        fields("achievementPanel", achievementPanel)("icon", icon)("title", title);
    }

private:
    static constexpr float secondsShown = 1.5f;
    static constexpr float secondsToLeave = 2;

    void OnStart() override {
        EventManager::GetInstance().Register<AbsAchievementEvent>({this, &KorvanUIAchievement::OnAchievementEvent});
        slide = achievementPanel->FindChild("achievementspanel02")->GetComponent<TweenAnchor>();
        outside = slide->from;
        inside = slide->to;
        achievementPanel->SetActiveRecursively(false);
        SceneObjectPool::GetInstance().Add(achievementPanel);
    }

    void OnAchievementEvent(const AbsAchievementEvent& event) {
        Dev::Log::D(event.GetKey());
        if (event.GetKey() == AbsDailyBonusEvent::KEY) return;
        const std::shared_ptr<AchievementsRow> row = KorvanSqlite::GetInstance().GetAchievement(event);
        if (!row) return Dev::Log::E("achievement error:", event.GetKey());
        waiting = row;
        if (!IsBigMomentRunning()) ShowWaiting();
    }

    void OnUpdate() override {
        if (!IsBigMomentRunning()) {
            if (waiting) ShowWaiting();
        } else if (shown) {
            // Cut short, it comes back once the moment is over.
            waiting = std::exchange(shown, nullptr);
            ++cuts;
            Hide();
        }
    }

    void ShowWaiting() {
        UIRes::Show(*icon, waiting->Icon);
        title->text = waiting->Name;
        shown = std::exchange(waiting, nullptr);
        Show();
        // As the first hide of two banners in a row slides out the second too, a cut makes the hides before it void.
        Handler::GetInstance().HandleDelay({this,
                                            [this, cut = cuts] {
                                                if (cut != cuts) return;
                                                shown = nullptr;
                                                Hide();
                                            }},
                                           secondsShown);
    }

    void Show() {
        ++shows;
        SlideTo(inside);
        achievementPanel->SetActiveRecursively(true);
        SoundManager::GetInstance().PlayEffect(R::Sound::fx_achivement_pop);
    }

    void Hide() {
        SlideTo(outside);
        Handler::GetInstance().HandleDelay({this,
                                            [this, show = shows] {
                                                if (show == shows) achievementPanel->SetActiveRecursively(false);
                                            }},
                                           secondsToLeave);
    }

    void SlideTo(Vec2 offset) {
        slide->from = slide->Offset();
        slide->to = offset;
        slide->Play();
    }

    Ref<TweenAnchor> slide;
    Vec2 outside{0}, inside{0};
    std::shared_ptr<AchievementsRow> waiting; ///< Reached, and not shown yet.
    std::shared_ptr<AchievementsRow> shown;   ///< Slid in, and not told to leave.
    int cuts = 0;                             ///< Banners cut short by a big moment.
    int shows = 0;
};

/// Drains the toast queue and shows nothing: its texts are not meant for the player.
class KorvanUIToaster : public UIToaster {
public:
    Ref<SceneObject> toast;
    Ref<Label> content; ///< The toast's label, which is never written.

    void Describe(Fields& fields) override {
        UIToaster::Describe(fields);
        fields("toast", toast)("content", content);
    }

private:
    void OnStart() override {
        UIToaster::OnStart();
        OnHide(nullptr);
    }

    void OnShow(const UIToastEvent&) override {}
    void OnHide(const UIToastEvent*) override { toast->SetActiveRecursively(false); }
};

namespace {
const Registered<KorvanUIAchievement, KorvanUIToaster> registered;
}

} // namespace Zembra::Korvan
