// The shop and the two currency screens.

#include "game/UI/UIEpic/Characters.h"

namespace Zembra::Korvan {
namespace {

/// Going back from any of the three leads to the screen from which the first of them was entered.
class ShopGroupCharac : public KorvanUIDominator {
protected:
    using KorvanUIDominator::KorvanUIDominator;

    // Must run on entry, once Predecessor is set. Say the shop was entered from screen H: entering
    // bucks from it finds the shop as Predecessor and replaces it by H. Moving on to coins finds
    // bucks, whose Predecessor is already H. One step is enough because each of the three screens
    // does this in its own Usurp.
    void SkipShopPredecessor() {
        if (!NotShops(Predecessor)) Predecessor = Predecessor->Predecessor;
    }

    void PutInPlace() const { KorvanUIEpic::OffsetActive(PanelName(), true, KorvanUIEpic::sAnchorOffsetCenter); }
};

class ShopCharac : public ShopGroupCharac {
public:
    ShopCharac() : ShopGroupCharac(CharacterName::Shop, "shopspecialpanel") {}

    // The four transitions replace the base versions instead of extending them, since the two
    // lists must get the same effects as the panel.
    void Usurp(AbsUIEpic&, AbsUIDominator*) override {
        SkipShopPredecessor();
        FadeIn();
    }

    void Usurped(AbsUIEpic&, AbsUIDominator*) override { RunOnAll(UIEffects::fadeOut); }

    void Suppress(AbsUIEpic&, AbsUIDominator* suppressed) override {
        // Coming back from a currency screen is a move inside the group, so the panel is centred
        // and faded in. From elsewhere it is first set to the off-screen offset, and oldPanelIn
        // then runs on it from there.
        if (!NotShops(suppressed)) return FadeIn();
        KorvanUIEpic::OffsetActive(PanelName(), true, KorvanUIEpic::sAnchorOffsetInvisible);
        KorvanUIEpic::RunUICommand(PanelName(), UIEffects::oldPanelIn);
    }

    void Suppressed(AbsUIEpic&, AbsUIDominator*) override { RunOnAll(UIEffects::fadeOut); }

private:
    void FadeIn() const {
        PutInPlace();
        RunOnAll(UIEffects::fadeIn);
    }

    // The two lists are addressed by names of their own, so the effect on the panel is repeated
    // for each of them.
    void RunOnAll(std::string_view effect) const {
        KorvanUIEpic::RunUICommand(PanelName(), effect);
        for (const char* list : {"specialdrag", "ringdrag"}) KorvanUIEpic::RunUICommand(list, effect);
    }
};

/// Both currencies share one panel, so a move between them runs no effect.
class CurrencyCharac : public ShopGroupCharac {
public:
    // Each of the four transitions asks whether the other screen is outside the group. If so, the
    // base class runs its usual transition; if not, ArriveFrom or LeaveFor decides whether the
    // shared panel needs an effect.
    void Usurp(AbsUIEpic& epic, AbsUIDominator* usurped) override {
        SkipShopPredecessor();
        NotShops(usurped) ? KorvanUIDominator::Usurp(epic, usurped) : ArriveFrom(usurped);
    }

    void Usurped(AbsUIEpic& epic, AbsUIDominator* usurper) override {
        NotShops(usurper) ? KorvanUIDominator::Usurped(epic, usurper) : LeaveFor(usurper);
    }

    void Suppress(AbsUIEpic& epic, AbsUIDominator* suppressed) override {
        NotShops(suppressed) ? KorvanUIDominator::Suppress(epic, suppressed) : ArriveFrom(suppressed);
    }

    void Suppressed(AbsUIEpic& epic, AbsUIDominator* suppresser) override {
        NotShops(suppresser) ? KorvanUIDominator::Suppressed(epic, suppresser) : LeaveFor(suppresser);
    }

protected:
    explicit CurrencyCharac(const char* screen) : ShopGroupCharac(screen, "buckspanel") {}

private:
    void ArriveFrom(const AbsUIDominator* other) const {
        // From the shop the panel has to be placed and faded in. From the other currency it is
        // already showing: on bucks to coins, LeaveFor did not fade it out, so nothing is done
        // here either.
        if (!Is(other, CharacterName::Shop)) return;
        PutInPlace();
        KorvanUIEpic::RunUICommand(PanelName(), UIEffects::fadeIn);
    }

    // The counterpart of ArriveFrom; the two tests must stay alike. If this one faded the panel
    // out on a move between currencies, ArriveFrom would not bring it back.
    void LeaveFor(const AbsUIDominator* other) const {
        if (Is(other, CharacterName::Shop)) KorvanUIEpic::RunUICommand(PanelName(), UIEffects::fadeOut);
    }
};

// The two currency screens differ in nothing but the screen name; panel and transitions come from
// the base.
struct CurrencyBucksCharac : CurrencyCharac {
    CurrencyBucksCharac() : CurrencyCharac(CharacterName::CurrencyBucks) {}
};

struct CurrencyCoinsCharac : CurrencyCharac {
    CurrencyCoinsCharac() : CurrencyCharac(CharacterName::CurrencyCoins) {}
};

} // namespace

AbsUIEpic::Oppositions MakeShopScreens() {
    return MakeCharacters<AbsUIEpic::Oppositions, ShopCharac, CurrencyBucksCharac, CurrencyCoinsCharac>();
}

} // namespace Zembra::Korvan
