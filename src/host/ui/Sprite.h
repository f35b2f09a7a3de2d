#pragma once

#include "host/ui/Atlas.h"
#include "host/ui/Widget.h"

namespace Zembra::inline Host {

class Texture;

/// A widget that shows an image. Where `size` gives one side only, the other keeps the image's proportions.
class ImageWidget : public Widget {
public:
    /// What becomes of an image whose proportions are not the widget's: distorted, shown whole, or cropped.
    enum class Fit { Stretch, Contain, Cover };

    Fit fit = Fit::Stretch;
    bool flipX = false;
    bool flipY = false;

    Vec2 ActualSize() const override;
    void Describe(Fields& fields) override;

protected:
    /// Zero without an image.
    virtual Vec2 NaturalSize() const = 0;
    /// Where the whole image goes; a flipped side is negative.
    Rect ImageRect() const;
};

/// A sprite of an atlas; sliced when the atlas gives it borders. Without a sprite it draws nothing.
class Sprite : public ImageWidget {
public:
    /// The way in which the shown part grows. The round ones start at twelve o'clock.
    enum class FillDirection { Right, Left, Up, Down, Clockwise, CounterClockwise };

    float fillAmount = 1; ///< The share that is shown, 0..1.
    FillDirection fillDirection = FillDirection::Right;

    /// By path, "UI/Public_02.equipped_01"; "" shows none. A missing one is a fault and shows none.
    void SetSprite(const std::string& path);
    /// Keeps the sprite's name, which need not be in the new atlas: set the atlas first, then the name.
    void SetAtlas(std::shared_ptr<Atlas> atlas);
    /// Another sprite of its atlas; "" shows none. A missing one is a fault and shows none.
    void SetSpriteName(std::string name);

    const std::shared_ptr<Atlas>& GetAtlas() const { return choice.atlas; }
    const std::string& SpriteName() const { return choice.name; }
    bool HasSprite() const { return choice.sprite != nullptr; }

    void Paint(Painter& painter) const override;
    void Describe(Fields& fields) override;

private:
    Vec2 NaturalSize() const override { return choice.sprite ? choice.sprite->size : Vec2(0); }
    Rect ShownRect() const;

    SpriteChoice choice;
};

/// A whole texture or render target, one unit to a pixel by nature. Without a texture it draws nothing.
class Picture : public ImageWidget {
public:
    std::shared_ptr<Texture> texture;

    void Paint(Painter& painter) const override;
    void Describe(Fields& fields) override;

private:
    Vec2 NaturalSize() const override;
};

} // namespace Zembra::inline Host
