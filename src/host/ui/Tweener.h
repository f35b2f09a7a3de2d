#pragma once

#include "host/scene/Component.h"
#include "host/tween/Ease.h"

namespace Zembra::inline Host {

/// Runs a factor from 0 to 1 while it is enabled. Enabling starts it: from the beginning when its last run came to
/// the end, else from where it stopped. At the end of a `Once` run it disables itself and raises `finished`.
class Tweener : public Component {
public:
    enum class Style { Once, Loop, PingPong };

    Style style = Style::Once;
    float duration = 1; ///< Seconds; 0 jumps to the end.
    float delay = 0;    ///< Seconds for which it holds the beginning.
    Ease ease = Ease::Linear;
    bool ignoreTimeScale = true;
    bool replay = false; ///< Stays enabled at its end, and starts afresh whenever its object is activated.

    Signal<> finished;

    /// Goes back to the beginning and shows it.
    void ResetToBeginning();
    /// Runs from the beginning.
    void Play();

    void Describe(Fields& fields) override;

protected:
    /// Shows the state at an eased factor, which may overshoot.
    virtual void Sample(float factor) = 0;

private:
    void OnEnable() override;
    void OnUpdate() override;
    float Factor() const;

    float elapsed = 0;
    bool ended = false;
};

/// A tweener that blends one value.
template <class Value>
class ValueTweener : public Tweener {
public:
    Value from;
    Value to;

    void Describe(Fields& fields) override {
        Tweener::Describe(fields);
        fields("from", from)("to", to);
    }

protected:
    explicit ValueTweener(Value rest) : from(rest), to(rest) {}

    virtual void Show(Value value) = 0;

private:
    void Sample(float factor) final { Show(from * (1 - factor) + to * factor); }
};

/// Fades its object's panel, else its widget; an object with neither is given a panel.
class AlphaTweener : public ValueTweener<float> {
public:
    AlphaTweener() : ValueTweener(1) {}

private:
    void Show(float alpha) override;
};

class ScaleTweener : public ValueTweener<Vec3> {
public:
    ScaleTweener() : ValueTweener(Vec3(1)) {}

private:
    void Show(Vec3 scale) override { Owner().SetLocalScale(scale); }
};

/// Moves the local position. An enabled anchor on the same object has the last word.
class PositionTweener : public ValueTweener<Vec3> {
public:
    PositionTweener() : ValueTweener(Vec3(0)) {}

private:
    void Show(Vec3 position) override { Owner().SetLocalPosition(position); }
};

/// Blends local Euler angles as numbers, so 0 to 360 is a whole turn.
class RotationTweener : public ValueTweener<Vec3> {
public:
    RotationTweener() : ValueTweener(Vec3(0)) {}

private:
    void Show(Vec3 degrees) override { Owner().SetLocalEuler(degrees); }
};

} // namespace Zembra::inline Host
