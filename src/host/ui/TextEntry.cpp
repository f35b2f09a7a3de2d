/*
 * Edits the one open line of text, which is held in a scoped slot; being open means being in that
 * slot. Keys reach the text through Hear, and both Hear and SetText add characters through Type,
 * which keeps the length limit.
 */
#include "host/ui/TextEntry.h"

#include "host/core/Scoped.h"
#include "host/ui/TextLayout.h"

namespace Zembra::inline Host {
namespace {

struct OpenEntry {
    std::shared_ptr<TextEntry> entry;
};

bool ContinuesCharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0U) == 0x80U;
}

} // namespace

// An entry that was open loses the slot but keeps its text. The first text is not cut to
// `maxLength`.
std::shared_ptr<TextEntry> TextEntry::Open(std::string text, int maxLength) {
    auto entry = std::make_shared<TextEntry>();
    entry->firstText = text;
    entry->text = std::move(text);
    entry->maxLength = maxLength;
    return Scoped<OpenEntry>().entry = entry;
}

std::shared_ptr<TextEntry> TextEntry::Current() {
    return Scoped<OpenEntry>().entry;
}

void TextEntry::SetText(std::string_view typed) {
    text.clear();
    Type(typed);
}

void TextEntry::Confirm() {
    // An entry that has been replaced must not close its successor.
    if (IsOpen()) Scoped<OpenEntry>().entry = nullptr;
}

void TextEntry::Hear(const KeyEvent& event) {
    if (!IsOpen() || event.kind == KeyEvent::Kind::Up) return;
    if (event.kind == KeyEvent::Kind::Text) {
        Type(event.value);
    } else if (event.value == "Backspace") {
        while (!text.empty() && ContinuesCharacter(text.back())) text.pop_back();
        // The loop has removed the continuation bytes; this takes the leading one, so "é" goes as
        // a whole.
        if (!text.empty()) text.pop_back();
    } else if (event.value == "Return" || event.value == "Keypad Enter") {
        Confirm();
    } else if (event.value == Input::backKey) {
        text = firstText;
        Confirm();
    }
}

void TextEntry::Type(std::string_view typed) {
    auto length = std::ssize(DecodeUtf8(text));
    for (const char byte : typed) {
        if (static_cast<unsigned char>(byte) < ' ') continue;
        // Only a character's first byte is counted, so the limit never splits one.
        if (!ContinuesCharacter(byte) && ++length > maxLength) return;
        text += byte;
    }
}

} // namespace Zembra::inline Host
