#include "game/SceneScripts/CoinRise.h"

#include "game/UI/Widgets/Tweeners.h"
#include "host/time/Time.h"
#include "host/ui/Label.h"

namespace Zembra::Korvan {

/// Shows a coin and an amount, and soon fades them. Layouts place it disabled.
class uppanel : public Component {
public:
    Ref<SceneObject> upanel; ///< Holds the other two.
    Ref<Sprite> coinup;
    Ref<Label> addtxtup;

    void Describe(Fields& fields) override { fields("upanel", upanel)("coinup", coinup)("addtxtup", addtxtup); }

private:
    static constexpr float secondsBeforeFade = 0.7f;
    static constexpr float fadeForEachFrame = 0.1f;
    static constexpr float textGrey = 0.74118f;

    void OnStart() override { upanel->SetActiveRecursively(true); }

    void OnEnable() override {
        AlphaValue = 1;
        time = 0;
    }

    void OnUpdate() override {
        time += Time::Delta();
        if (time > secondsBeforeFade) AlphaValue = std::max(AlphaValue - fadeForEachFrame, 0.0f);
        coinup->color = {1, 1, 1, AlphaValue};
        addtxtup->color = {textGrey, textGrey, textGrey, AlphaValue};
        if (AlphaValue <= 0) SetEnabled(false);
    }

    float AlphaValue = 1;
    float time = 0;
};

/// Sends the coin and the amount upwards whenever its object is shown. It hides that object the first time in a run.
class upstarttweenanchor : public Component {
public:
    Ref<TweenAnchor> coinup;
    Ref<TweenAnchor> addtxtup;

    void Describe(Fields& fields) override { fields("coinup", coinup)("addtxtup", addtxtup); }

private:
    void OnEnable() override {
        if (std::exchange(first, false)) Owner().SetActive(false);
        coinup->Play();
        addtxtup->Play();
    }

    static inline bool first = true;
};

namespace {
const Registered<uppanelStart, uppanel, upstarttweenanchor> registered;
}

void uppanelStart::begin() {
    const Ref<SceneObject> panel = SceneObject::Find("chooseyourfighterpanel");
    if (const Ref<uppanel> rise = panel ? panel->GetComponent<uppanel>() : nullptr) rise->SetEnabled(true);
}

} // namespace Zembra::Korvan
