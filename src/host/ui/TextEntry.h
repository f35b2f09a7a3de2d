#pragma once

#include "host/input/Input.h"

#include <memory>

namespace Zembra::inline Host {

/// One line being typed, in a field that the host shows over everything. While it is open the game gets no input.
/// Return, or a tap beside it, confirms it; the back key restores the first text and closes it.
class TextEntry {
public:
    static constexpr int defaultMaxLength = 16;

    /// Opens an entry in place of any other. `maxLength` counts characters.
    static std::shared_ptr<TextEntry> Open(std::string text, int maxLength = defaultMaxLength);
    /// The open entry; else null.
    static std::shared_ptr<TextEntry> Current();

    const std::string& Text() const { return text; }
    bool IsOpen() const { return Current().get() == this; }

    /// Replaces the text, as if it had been typed.
    void SetText(std::string_view typed);
    void Confirm();
    void Hear(const KeyEvent& event);

private:
    void Type(std::string_view typed);

    std::string text;
    std::string firstText;
    int maxLength = 0;
};

} // namespace Zembra::inline Host
