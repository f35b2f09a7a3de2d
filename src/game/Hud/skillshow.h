#pragma once

#include "host/ui/Label.h"
#include "host/ui/Sprite.h"

namespace Zembra::Korvan {

/// Shows the two skills that come and go: the protected seconds of "Skill_5", and else the boost of "Skill_3".
class skillshow : public Component {
public:
    Ref<SceneObject> SK1, SK2; ///< The indicators of "player1" and "player2".
    Ref<Sprite> icon1, fram1, icon2, fram2;
    Ref<Label> txt1, txt2;

    void Describe(Fields& fields) override;

private:
    void OnStart() override;
    void OnUpdate() override;
    static void Show(const char* boxerName, SceneObject& indicator, Sprite& icon, Sprite& frame, Label& text);
};

} // namespace Zembra::Korvan
