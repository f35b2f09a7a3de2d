#pragma once

#include "framework/CS/SceneSingleton.h"
#include "host/ui/Label.h"
#include "host/ui/Sprite.h"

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
    void OnEnable() override;
    void OnUpdate() override;

    float AlphaValue = 1;
    float time = 0;
};

/// Starts the coins that rise from the tutorial's gift. It lasts for the whole run, as its holder does.
class uppanelStart : public SceneSingleton<uppanelStart> {
public:
    static constexpr const char* holderName = "_UIEffect";

    static uppanelStart& Getinstance() { return GetInstance(); }

    /// Enables the `uppanel` of "chooseyourfighterpanel", if there is one.
    void begin();
};

} // namespace Zembra::Korvan
