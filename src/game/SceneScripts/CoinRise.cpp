/*
 * Plays the effect of a coin and an amount that rise and fade. `uppanelStart` enables the
 * `uppanel` component, whose `OnEnable` resets the fade; it then runs frame by frame and disables
 * itself when invisible, ready to be enabled again.
 */
#include "game/SceneScripts/CoinRise.h"

#include "game/UI/Widgets/Tweeners.h"
#include "game/Utils/R.h"
#include "host/time/Time.h"

namespace Zembra::Korvan {

/// Sends the coin and the amount upwards whenever its object is shown. It hides that object the first time in a run.
class upstarttweenanchor : public Component {
public:
    Ref<TweenAnchor> coinup;
    Ref<TweenAnchor> addtxtup;

    void Describe(Fields& fields) override { fields("coinup", coinup)("addtxtup", addtxtup); }

private:
    void OnEnable() override {
        // The flag is static, so one object's first showing uses it up for all objects of this
        // type.
        if (std::exchange(first, false)) Owner().SetActive(false);
        coinup->Play();
        addtxtup->Play();
    }

    static inline bool first = true;
};

namespace {
const Registered<uppanelStart, uppanel, upstarttweenanchor> registered;
}

void uppanel::OnEnable() {
    AlphaValue = 1;
    time = 0;
}

void uppanel::OnUpdate() {
    time += Time::Delta();
    // The wait is in seconds but the fade is in frames: about ten from full to clear, at any frame
    // rate.
    if (time > secondsBeforeFade) AlphaValue = std::max(AlphaValue - fadeForEachFrame, 0.0f);
    coinup->color = {1, 1, 1, AlphaValue};
    addtxtup->color = {textGrey, textGrey, textGrey, AlphaValue};
    if (AlphaValue <= 0) SetEnabled(false);
}

void uppanelStart::begin() {
    const Ref<SceneObject> panel = SceneObject::Find(R::SceneObject::chooseyourfighterpanel);
    if (const Ref<uppanel> rise = panel ? panel->GetComponent<uppanel>() : nullptr) rise->SetEnabled(true);
}

} // namespace Zembra::Korvan
