#pragma once

#include "host/ui/Sprite.h"
#include "host/ui/Tweener.h"

/// The game's own tweeners. Each does nothing while its object lacks the component that it drives.
namespace Zembra::Korvan {

/// Cross-fades two groups of sprites, to and fro.
class TweenAlphas : public ValueTweener<float> {
public:
    std::vector<Ref<Sprite>> alpha1; ///< These get the blended alpha,
    std::vector<Ref<Sprite>> alpha2; ///< and these the rest.

    TweenAlphas();

    float Offset() const { return alpha; }
    void Describe(Fields& fields) override;

private:
    void Show(float value) override;

    float alpha = 1;
};

/// Moves the relative offset of its object's `Anchor`.
class TweenAnchor : public ValueTweener<Vec2> {
public:
    TweenAnchor() : ValueTweener(Vec2(0)) {}

    Vec2 Offset() const;

private:
    void Show(Vec2 offset) override;
};

/// Changes the relative size of its object's `Stretch`.
class TweenStretch : public ValueTweener<Vec2> {
public:
    TweenStretch() : ValueTweener(Vec2(0)) {}

    Vec2 Offset() const;

private:
    void Show(Vec2 size) override;
};

/// Changes the `BlurEffect` of its camera.
class TweenBlurEffect : public Tweener {
public:
    int fromIterations = 0;
    int toIterations = 0;
    float fromBlurSpread = 0;
    float toBlurSpread = 0;

    void Describe(Fields& fields) override;

private:
    void Sample(float factor) override;
};

} // namespace Zembra::Korvan
