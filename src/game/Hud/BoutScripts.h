#pragma once

#include "framework/Cameras/CameraShake.h"
#include "host/ui/HitArea.h"
#include "host/ui/Sprite.h"

/// The small scripts of the bout's screen.
namespace Zembra::Korvan {

/// Hides the rage fires while the screen is black.
class blackandfx : public Component {
public:
    Ref<Sprite> black;

    void Describe(Fields& fields) override { fields("black", black); }

private:
    void OnUpdate() override;

    Ref<SceneObject> f1, f2; ///< The fires that it has hidden.
};

/// Turns a sprite clockwise, in game time.
class fireSpin : public Component {
public:
    Ref<Sprite> player1Rage;

    void Describe(Fields& fields) override { fields("player1Rage", player1Rage); }

    /// One frame's turn.
    static void Spin(SceneObject& object);

private:
    void OnUpdate() override;
};

/// Keeps the rage key from being pressed while its own object shows.
class cAndp : public Component {
public:
    Ref<HitArea> ragefire;

    void Describe(Fields& fields) override { fields("ragefire", ragefire); }

private:
    void OnEnable() override { ragefire->SetEnabled(false); }
    void OnDisable() override { ragefire->SetEnabled(true); }
};

/// The player blocks for as long as the hit area of this object is held.
class MaskOnClick : public Component {
public:
    static void TapDown();
    static void TapUp();

private:
    void OnCreate() override;
};

/// Marks the label of the prize on the result board.
class getprize : public Component {
public:
    Ref<SceneObject> txtpz2;

    void Describe(Fields& fields) override { fields("txtpz2", txtpz2); }
};

/// Sizes a title of the result board, through its `Stretch`.
class loseAndwin : public Component {
public:
    Ref<SceneObject> title;

    void Describe(Fields& fields) override { fields("title", title); }

private:
    void OnStart() override;
};

/// Takes the tutorial's overlay away from a player who has been through it.
class PlayingTuEn : public Component {
public:
    Ref<SceneObject> UI_Tutorial;

    void Describe(Fields& fields) override { fields("UI_Tutorial", UI_Tutorial); }

private:
    void OnStart() override;
};

/// Calms the screen behind the pause panel: no blood, no shake and no rage banner.
class redblood : public Component {
public:
    Ref<SceneObject> pause;
    Ref<Sprite> blood, punch;
    Ref<CameraShake> camera;

    void Describe(Fields& fields) override { fields("pause", pause)("blood", blood)("punch", punch)("camera", camera); }

private:
    void OnUpdate() override;

    bool hasStoppedCamera = false;
};

} // namespace Zembra::Korvan
