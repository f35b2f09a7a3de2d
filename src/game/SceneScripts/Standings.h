#pragma once

#include "host/scene/Component.h"

/// After a career bout the selection opens on the standings, which then stand in for its controls.
namespace Zembra::Korvan {

/// Shows or hides what the standings replace on the boxers' panel. Hiding takes the arrows too.
void ShowSelectionControls(SceneObject& selectboxerpanel, bool show);

/// Greets the player with the standings, and gives way to the next bout when "ranknext" is pressed.
class rankpanel : public Component {
public:
    Ref<SceneObject> selectboxerpanle, utilspanel, rankspanel;
    Ref<SceneObject> nextpanel; ///< Shown with the greeting only; holds "ranknext".
    Ref<SceneObject> player1, player2;

    void Describe(Fields& fields) override;

private:
    void OnStart() override;
    void OnUpdate() override;
    void Greet(bool greeting);
};

/// Hides the controls again when the screen flow has activated them behind the greeting.
class rankpanelAndselect : public Component {
public:
    Ref<SceneObject> selectboxerpanel, rankspanel, utilspanel;

    void Describe(Fields& fields) override;

private:
    void OnLateUpdate() override;
};

} // namespace Zembra::Korvan
