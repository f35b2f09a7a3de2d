/*
 * Decodes a text into letters, breaks them into lines and places the glyphs in the box. Letters
 * are measured once, in font sizes, so the constructor can try smaller fonts by breaking the same
 * letters anew. Positions in interface units come only at the end, when the font size is settled.
 */
#include "host/ui/TextLayout.h"

#include <algorithm>
#include <bit>
#include <limits>

namespace Zembra::inline Host {
namespace {

constexpr float shrinkStep = 0.96f;
constexpr float smallestFontSize = 5;
constexpr float unlimited = std::numeric_limits<float>::infinity();

/// A character with its measures, in font sizes.
struct Letter {
    const Font* font;
    char32_t character;
    float advance;
};

// Covers the letters from `first` up to but not including `end`; blanks at its end count in
// neither `end` nor `width`.
struct Line {
    std::size_t first = 0, end = 0;
    float width = 0; ///< In font sizes.
};

/// Knows the Latin letters of western and central Europe.
char32_t ToUpper(char32_t c) {
    constexpr char32_t caseDistance = U'a' - U'A';
    if ((c >= U'a' && c <= U'z') || (c >= U'à' && c <= U'þ' && c != U'÷')) return c - caseDistance;
    // Its neighbour is the dotted capital, which the rule of pairs below would pick.
    if (c == U'ı') return U'I';
    // Capital and small letter alternate here, but which of them is odd changes between stretches:
    // č is U+010D and goes to U+010C, ź is U+017A and goes to U+0179.
    const bool oddIsSmall = (c >= U'Ā' && c <= U'ķ') || (c >= U'Ŋ' && c <= U'ŷ');
    const bool evenIsSmall = (c >= U'Ĺ' && c <= U'ň') || (c >= U'Ź' && c <= U'ž');
    return (c % 2 == 1 ? oddIsSmall : evenIsSmall) ? c - 1 : c;
}

std::vector<Letter> Measure(const TextSetting& setting, const Font& font) {
    std::vector<Letter> letters;
    const auto add = [&](char32_t character) {
        const Font& chosen = font.Has(character) ? font : *Font::Default();
        // Kerning needs both letters from one font. It goes to the earlier letter's advance, which
        // moves the pen for this one.
        if (!letters.empty() && letters.back().font == &chosen) {
            letters.back().advance += chosen.Kerning(letters.back().character, character);
        }
        letters.push_back({&chosen, character, chosen.Advance(character) + setting.letterSpacing});
    };
    for (const char32_t character : DecodeUtf8(setting.text)) {
        // Our fonts have no full-width forms: the plain one and a blank take the same room.
        if (character >= U'！' && character <= U'～') {
            add(character - U'！' + U'!');
            // The blank also lets a line break after the character.
            add(U' ');
        } else if (character >= U' ' || character == U'\n') {
            add(setting.upperCase ? ToUpper(character) : character);
        }
    }
    return letters;
}

/// A word that is wider than `widest` keeps a line to itself.
std::vector<Line> BreakLines(const std::vector<Letter>& letters, float widest) {
    // Even an empty text has one line, which ExtentOf relies on.
    std::vector<Line> lines(1);
    float pen = 0;
    for (std::size_t i = 0; i < letters.size();) {
        if (letters[i].character == U'\n') {
            ++i;
            lines.push_back({i, i});
            pen = 0;
        } else if (letters[i].character == U' ') {
            // Moves the pen only; the width grows when a word follows.
            pen += letters[i++].advance;
        } else {
            const std::size_t first = i;
            float word = 0;
            for (; i < letters.size() && letters[i].character > U' '; ++i) word += letters[i].advance;
            // With `widest` 10, words of 6 and 5 and a blank of 0.5 reach 11.5, so the second
            // starts a new line. The test of the width keeps the first word from leaving an empty
            // line behind.
            if (lines.back().width > 0 && pen + word > widest) {
                lines.push_back({first, first});
                pen = 0;
            }
            pen += word;
            lines.back().end = i;
            lines.back().width = pen;
        }
    }
    return lines;
}

/// In font sizes.
Vec2 ExtentOf(const std::vector<Line>& lines, float lineSpacing) {
    // Three lines at a spacing of 1.2 are 3.4 high.
    return {std::ranges::max(lines, {}, &Line::width).width, 1 + lineSpacing * static_cast<float>(lines.size() - 1)};
}

} // namespace

// `fontSize` is read from `setting`, not from the moved `wanted`, so `setting` must stay declared
// before it.
TextLayout::TextLayout(TextSetting wanted) : setting(std::move(wanted)), fontSize(setting.fontSize) {
    const Font& font = setting.font ? *setting.font : *Font::Default();
    const std::vector<Letter> letters = Measure(setting, font);
    const Vec2 limit{setting.box.x > 0 ? setting.box.x : unlimited, setting.box.y > 0 ? setting.box.y : unlimited};

    std::vector<Line> lines;
    Vec2 extent;
    for (;; fontSize *= shrinkStep) {
        // A width of 200 holds 10 font sizes at 20 and about 10.4 at 19.2, so each step may break
        // the lines differently.
        lines = BreakLines(letters, setting.wrap ? limit.x / fontSize : unlimited);
        extent = ExtentOf(lines, setting.lineSpacing) * fontSize;
        // At the smallest size the text is taken even if it overflows the box.
        if ((extent.x <= limit.x && extent.y <= limit.y) || fontSize <= smallestFontSize) break;
    }
    size = {setting.box.x > 0 ? setting.box.x : extent.x, setting.box.y > 0 ? setting.box.y : extent.y};

    const float top = (size.y - extent.y) * setting.align.y + extent.y;
    // Puts the middle of the capitals half a font size below the top: with capitals 0.7 high the
    // baseline lies 0.85 down.
    Vec2 pen{0, top - fontSize * (1 + font.CapitalHeight()) / 2};
    for (const Line& line : lines) {
        pen.x = (size.x - line.width * fontSize) * setting.align.x;
        for (std::size_t i = line.first; i < line.end; ++i) {
            if (letters[i].character != U' ') glyphs.push_back({letters[i].font, letters[i].character, pen});
            pen.x += letters[i].advance * fontSize;
        }
        pen.y -= setting.lineSpacing * fontSize;
    }
}

std::u32string DecodeUtf8(std::string_view text) {
    constexpr char32_t replacement = 0xFFFD;
    const auto leadingOnes = [&](std::size_t at) { return std::countl_one(static_cast<unsigned char>(text[at])); };

    std::u32string characters;
    for (std::size_t i = 0; i < text.size();) {
        // 0 marks ASCII, 1 a continuation byte, 2 to 4 the first byte of a sequence that long.
        const int length = leadingOnes(i);
        char32_t character = static_cast<unsigned char>(text[i++]) & (0x7FU >> length);
        int read = 1;
        // Stops before a byte that does not continue the sequence, so a broken character does not
        // swallow the next one. For C3 A9 it joins 3 and 0x29 to U+00E9.
        for (; read < length && i < text.size() && leadingOnes(i) == 1; ++read) {
            character = character << 6U | (static_cast<unsigned char>(text[i++]) & 0x3FU);
        }
        const bool isSound = length == 0 || (length >= 2 && length <= 4 && read == length);
        characters += isSound ? character : replacement;
    }
    return characters;
}

} // namespace Zembra::inline Host
