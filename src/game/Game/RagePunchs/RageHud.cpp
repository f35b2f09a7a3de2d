// The small scripts of the bout's screen that follow the boxers' rage.

#include "game/Boxer/BoxerController.h"
#include "game/Boxer/InitializerBoxer.h"
#include "game/Data/PrefKeys.h"
#include "game/UI/Widgets/Tweeners.h"
#include "host/prefs/Prefs.h"
#include "host/ui/Anchor.h"
#include "host/ui/Sprite.h"

namespace Zembra::Korvan {

/// Hides a boxer's rage gauge once it is full. Spending the rage shows it again.
class rageprogress : public Component {
public:
    Ref<SceneObject> rp; ///< The gauge.
    Ref<InitializerBoxer> player;

    void Describe(Fields& fields) override { fields("rp", rp)("player", player); }

private:
    void OnUpdate() override {
        if (player->boxerInfo && player->boxerInfo->anger >= 1) rp->SetActive(false);
    }
};

/// Hides a boxer's rage button while he has too little rage, except in the tutorial, which shows it on purpose.
class ragefire : public Component {
public:
    Ref<SceneObject> player;
    Ref<SceneObject> rage; ///< The button.

    void Describe(Fields& fields) override { fields("player", player)("rage", rage); }

private:
    static constexpr float nearlyFull = 0.9f;

    void OnUpdate() override {
        const Ref<BoxerController> boxer = player->GetComponent<BoxerController>();
        if (Prefs::GetInt(PrefKeys::TapFight) == 1 && boxer && boxer->boxerInfo->anger < nearlyFull)
            rage->SetActive(false);
    }
};

/// Gives the rage punch's banner the name of the last one started, on the side of the boxer who throws it.
class RageIcon : public Component {
public:
    Ref<SceneObject> ragepunch; ///< The banner: a `Sprite` with an `Anchor` and a `TweenAnchor`.
    Ref<SceneObject> player1, player2;

    void Describe(Fields& fields) override { fields("ragepunch", ragepunch)("player1", player1)("player2", player2); }

private:
    /// By the rage punch's number, from 1.
    static constexpr const char* banners[] = {"UI_tiaobiao_03", "UI_tiaobiao_02", "UI_tiaobiao_04", "UI_tiaobiao_01"};

    void OnUpdate() override {
        Sprite& icon = *ragepunch->GetComponent<Sprite>();
        const int number = Prefs::GetInt(PrefKeys::RagePunch, 1);
        if (number >= 1 && number <= std::ssize(banners)) icon.SetSpriteName(banners[number - 1]);
        PlaceIfPunching(*player2, {0.9f, 0.7f}, {0.895f, 0.7f});
        PlaceIfPunching(*player1, {0.1f, 0.7f}, {0.105f, 0.7f});
        if (const Ref<Stretch> stretch = ragepunch->GetComponent<Stretch>()) stretch->SetEnabled(false);
        icon.SetEnabled(true);
    }

    void OnDisable() override {
        if (const Ref<Sprite> icon = ragepunch ? ragepunch->GetComponent<Sprite>() : nullptr) icon->SetEnabled(false);
    }

    void PlaceIfPunching(const SceneObject& player, Vec2 from, Vec2 to) {
        const Ref<BoxerController> boxer = player.GetComponent<BoxerController>();
        if (!boxer || !boxer->ragePunching) return;
        TweenAnchor& tween = *ragepunch->GetComponent<TweenAnchor>();
        ragepunch->GetComponent<Anchor>()->relativeOffset = tween.from = from;
        tween.to = to;
    }
};

namespace {
const Registered<rageprogress, ragefire, RageIcon> registered;
}

} // namespace Zembra::Korvan
