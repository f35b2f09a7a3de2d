#include "game/SceneScripts/ShopScripts.h"

#include "framework/Async/Handler.h"
#include "game/Platform/Platform.h"
#include "game/SceneScripts/Masks.h"
#include "game/UI/Handler/UIHandlerTitle.h"
#include "game/Utils/R.h"
#include "host/ui/HitArea.h"

namespace Zembra::Korvan {

/// Shows one side of the currency screen. Each holds all of its own widgets.
class shopmc : public Component {
public:
    Ref<SceneObject> adsmoney, adscoin;

    void Describe(Fields& fields) override { fields("adsmoney", adsmoney)("adscoin", adscoin); }

private:
    // Late, because showing the screen activates both.
    void OnLateUpdate() override {
        adsmoney->SetActive(!UIHandlerTitle::iscoins);
        adscoin->SetActive(UIHandlerTitle::iscoins);
    }
};

/// The shop's mask, which is seen on the first visit only.
class shopspeblack : public mainblack {
    void OnDisable() override { mk->SetEnabled(false); }
};

/// One of two tabs that share a sprite's area: "btn_special" answers on its left half, the other on its right.
class specialAndrings : public Component {
    void OnEnable() override {
        const Ref<HitArea> area = GetComponent<HitArea>();
        area->size = GetComponent<Sprite>()->ActualSize() * Vec2(0.5f, 1);
        area->pivot = Name() == "btn_special" ? BoxSide::Right : BoxSide::Left;
    }
};

/// Lights a video's button while the activity has one ready.
class isVAR : public Component {
public:
    Ref<Sprite> adsback;

    void Describe(Fields& fields) override { fields("adsback", adsback); }

private:
    void OnUpdate() override {
        if (Platform::IsVideoAdsReady() != change) return;
        adsback->SetSpriteName(change ? "UI_anniu_juse" : "UI_guanggao_anniu");
        change = !change;
    }

    bool change = true; ///< The button is unlit.
};

namespace {

const Registered<startbtncollider, shopmc, shopspeblack, specialAndrings, isVAR> registered;

constexpr float backButtonPause = 1;

void EnableBackButtons() {
    for (const char* name : {"btn11ss", "btn11bucks"}) {
        if (const Ref<SceneObject> button = SceneObject::Find(name)) button->GetComponent<HitArea>()->SetEnabled(true);
    }
}

} // namespace

void SetNamingAlpha(float alpha) {
    if (!SceneObject::Find(R::SceneObject::chooseyourfighterpanel)) return;
    for (const char* name : {R::SceneObject::chooseyourfighterpanel, "nationlist"}) {
        if (const Ref<SceneObject> panel = SceneObject::Find(name)) panel->GetComponent<Panel>()->alpha = alpha;
    }
}

void startbtncollider::startbc() {
    Handler::GetInstance().HandleDelay({this, EnableBackButtons}, backButtonPause);
}

} // namespace Zembra::Korvan
