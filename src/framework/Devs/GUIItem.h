#pragma once

#include "framework/CS/SceneSingleton.h"
#include "framework/Devs/Dev.h"

namespace Zembra {

/// Something that a developer puts on the screen.
class GUIItem : public Component {
public:
    /// The screen's size is in real pixels.
    virtual void Draw(int screenWidth, int screenHeight) = 0;
};

/// The scene's debug text. It is kept for a debugger or a dump to read, and not displayed.
class GUITextItem : public SceneSingleton<GUITextItem, GUIItem> {
public:
    static constexpr const char* holderName = Dev::DEV;

    std::string text;

    void Describe(Fields& fields) override { fields("text", text); }
    void Draw(int, int) override {}
};

} // namespace Zembra
