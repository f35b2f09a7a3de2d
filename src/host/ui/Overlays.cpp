/*
 * Keeps a card, a toast and a notice in one shared state, counts them down in real time and paints
 * them together with the text entry. The Show functions fill the state, Step moves it on and
 * fetches waiting notices, and Paint and Texts read it in the same order. Only the card and the
 * text entry are modal.
 */
#include "host/ui/Overlays.h"

#include "host/core/Notices.h"
#include "host/core/Scoped.h"
#include "host/core/Screen.h"
#include "host/time/Time.h"
#include "host/ui/Painter.h"
#include "host/ui/TextEntry.h"
#include "host/ui/TextLayout.h"

#include <cmath>

namespace Zembra::inline Host::Overlays {
namespace {

constexpr float toastSeconds = 2;
constexpr float noticeSeconds = 8;
constexpr float fadeSeconds = 0.25f;

constexpr Color shade{0.02f, 0.02f, 0.03f, 0.8f};
constexpr Color charcoal{0.10f, 0.11f, 0.13f, 1};
constexpr Color slate{0.22f, 0.23f, 0.27f, 1};
constexpr Color red{0.85f, 0.16f, 0.18f, 1};
constexpr Color offWhite{0.96f, 0.94f, 0.90f, 1};
constexpr Color grey{0.68f, 0.69f, 0.72f, 1};

/// A text that is shown for a time.
struct Timed {
    std::string text;
    float secondsLeft = 0;

    bool IsShown() const { return secondsLeft > 0; }
    // Replaces the colour's alpha: full until the last quarter of a second, then falling to 0, so
    // 0.5 with 0.125 seconds left.
    Color Faded(Color color) const { return color.WithAlpha(Clamp01(secondsLeft / fadeSeconds)); }
};

struct Card : Timed {
    std::string title;
    float seconds = 0;
    Callback<> closed;
};

// A card is absent when closed, since its callback must run once. The other two merely run out of
// time.
struct State {
    std::optional<Card> card;
    Timed toast;
    Timed notice;
};

void CloseCard() {
    // The card leaves the state before its callback runs. The callback therefore finds no card up,
    // and may show another without closing this one again.
    if (const std::optional<Card> card = std::exchange(Scoped<State>().card, std::nullopt)) Guard("card", card->closed);
}

/// By its offset from the middle of the screen.
Rect Centered(float y, Vec2 size) {
    return RectAround(Screen::Size() / 2.0f + Vec2(0, y), size);
}

Rect EntryBox() {
    return Centered(36, {480, 148});
}

void PaintDialog(Painter& painter, const Rect& box) {
    painter.Fill(RectBetween({0, 0}, Screen::Size()), shade);
    painter.Fill(box, charcoal);
    // The stripe lies along the top edge, as y grows upwards.
    painter.Fill({box.x, box.Max().y - 5, box.width, 5}, red);
}

void PaintCard(Painter& painter, const Card& card) {
    const std::shared_ptr<Font> titleFont = Resources::Require<Font>("Fonts/title");
    // Rounded up, so 2.3 seconds left read as 3 and the last second as 1.
    const std::string count = std::to_string(std::lround(std::ceil(card.secondsLeft)));
    PaintDialog(painter, Centered(0, {480, 280}));
    painter.DrawText({card.title, titleFont, 52}, Centered(88, {432, 56}), offWhite);
    painter.DrawText({card.text}, Centered(30, {432, 52}), grey);
    painter.DrawText({count, titleFont, 80}, Centered(-46, {432, 80}), offWhite);

    Rect bar = Centered(-108, {432, 8});
    painter.Fill(bar, slate);
    // The bar grows as time passes: with 2 of 5 seconds left it is 0.6 of 432 wide, or 259.2.
    bar.width *= Clamp01(1 - card.secondsLeft / card.seconds);
    painter.Fill(bar, red);
}

void PaintEntry(Painter& painter, const TextEntry& entry) {
    const Rect field = Centered(54, {432, 56});
    PaintDialog(painter, EntryBox());
    painter.Fill(field, offWhite);
    painter.DrawText({"Enter to confirm, Esc to cancel", nullptr, 17}, Centered(-6, {432, 24}), grey);

    const TextLayout layout({.text = entry.Text(), .fontSize = 30});
    // The box has exactly the layout's size, so its lower left corner is where the text starts and
    // its right edge is where the caret belongs.
    const Rect line = RectAround(field.Center(), layout.size);
    painter.DrawText(layout, line.Min(), charcoal, charcoal);
    // The caret blinks: it is shown for the first 0.6 of each second.
    if (std::fmod(Time::RealNow(), 1) < 0.6) painter.Fill({line.Max().x + 2, line.y, 2, line.height}, red);
}

void PaintToast(Painter& painter, const Timed& toast) {
    const TextLayout layout({toast.text});
    const Rect line = RectAround({Screen::Width() / 2, 72}, layout.size);
    // One unit larger on each side than the next fill, which leaves a thin slate border.
    painter.Fill(Grown(line, {25, 13}), toast.Faded(slate));
    painter.Fill(Grown(line, {24, 12}), toast.Faded(charcoal));
    painter.DrawText(layout, line.Min(), toast.Faded(offWhite), toast.Faded(offWhite));
}

void PaintNotice(Painter& painter, const Timed& notice) {
    const Rect banner{0, Screen::Height() - 64, Screen::Width(), 64};
    painter.Fill(banner, notice.Faded(red));
    painter.DrawText({notice.text, nullptr, 19}, Grown(banner, {-24, -8}), notice.Faded(Colors::white));
}

} // namespace

void ShowCard(std::string title, std::string text, float seconds, Callback<> closed) {
    // Must come before the assignment, or it would close the new card at once. The old card's
    // callback thus runs first.
    CloseCard();
    Scoped<State>().card = Card{{std::move(text), seconds}, std::move(title), seconds, std::move(closed)};
}

bool IsCardShown() {
    return Scoped<State>().card.has_value();
}

void ShowToast(std::string text) {
    Scoped<State>().toast = {std::move(text), toastSeconds};
}

std::vector<std::string> Texts() {
    const State& state = Scoped<State>();
    std::vector<std::string> texts;
    if (const auto entry = TextEntry::Current()) texts.push_back(entry->Text());
    if (state.card) texts.insert(texts.end(), {state.card->title, state.card->text});
    if (state.toast.IsShown()) texts.push_back(state.toast.text);
    if (state.notice.IsShown()) texts.push_back(state.notice.text);
    return texts;
}

bool IsModal() {
    return IsCardShown() || TextEntry::Current();
}

void Step() {
    State& state = Scoped<State>();
    if (const auto entry = TextEntry::Current()) {
        for (const KeyEvent& event : Input::Keys()) entry->Hear(event);
        for (const FingerEvent& event : Input::Fingers()) {
            // A press outside the box confirms the entry as it stands; one inside does nothing
            // here.
            if (event.phase == FingerEvent::Phase::Down && !EntryBox().Contains(event.position)) entry->Confirm();
        }
    }
    // Time is taken off within the condition, and only from a card that is up. A card shown by the
    // callback keeps its full time until the next step.
    if (state.card && (state.card->secondsLeft -= Time::RealDelta()) <= 0) CloseCard();
    // These counts run on below 0, which IsShown reads as hidden.
    state.toast.secondsLeft -= Time::RealDelta();
    state.notice.secondsLeft -= Time::RealDelta();

    // Notices take turns: the next one is fetched only when the last has had its 8 seconds, and
    // waits in the queue until then.
    if (state.notice.IsShown()) return;
    if (std::optional<std::string> next = Notices::Next()) state.notice = {std::move(*next), noticeSeconds};
}

void Paint(Painter& painter) {
    const State& state = Scoped<State>();
    // Later ones cover earlier ones, so a notice stays readable above a card.
    if (const auto entry = TextEntry::Current()) PaintEntry(painter, *entry);
    if (state.card) PaintCard(painter, *state.card);
    if (state.toast.IsShown()) PaintToast(painter, state.toast);
    if (state.notice.IsShown()) PaintNotice(painter, state.notice);
}

} // namespace Zembra::inline Host::Overlays
