#pragma once

#include "host/ui/Sprite.h"

/// The small scripts of the boxer scene.
namespace Zembra::Korvan {

/// Offers the next button until it has been pressed once, and the back button from then on.
class setprofilenextbtn : public Component {
public:
    Ref<SceneObject> btn11profile, txt01, nextbtn, nexttxt;

    void Describe(Fields& fields) override;

private:
    void OnUpdate() override;
};

/// Hides, at its start, the placeholders of the skill slots that do not apply.
class skillunlockicon : public Component {
public:
    Ref<SceneObject> skill, skill1; ///< The empty first and second slot.
    Ref<SceneObject> suo;           ///< The lock.
    Ref<SceneObject> ragepunch01, ragepunch02;

    void Describe(Fields& fields) override;

private:
    void OnStart() override;
};

/// Hides its object at its start: showing a panel shows everything in it.
class skillunlockpanel : public Component {
private:
    void OnStart() override { Owner().SetActive(false); }
};

/// Removes the caption of the empty belt frame once there is a belt in it.
class belttxt : public Component {
public:
    Ref<Sprite> beltframe02;
    Ref<SceneObject> txt;

    void Describe(Fields& fields) override { fields("beltframe02", beltframe02)("txt", txt); }

private:
    void OnUpdate() override;
};

} // namespace Zembra::Korvan
