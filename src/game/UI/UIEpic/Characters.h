#pragma once

#include "game/UI/UIEpic/KorvanUIEpic.h"

namespace Zembra::Korvan {

using CharacterName = KorvanUIEpic::CharacterName;

/// A full screen. Each move runs one effect on its panel; a panel that is covered or left stays active, at alpha 0.
/// Showing a panel activates everything below it, when its effect starts and again when it ends.
class KorvanUIDominator : public AbsUIDominator, public Tracked {
public:
    std::string GetName() const override { return name; }
    const std::string& PanelName() const { return panelName; }

    void Usurp(AbsUIEpic& epic, AbsUIDominator* usurped) override;
    void Usurped(AbsUIEpic& epic, AbsUIDominator* usurper) override;
    void Suppress(AbsUIEpic& epic, AbsUIDominator* suppressed) override;
    void Suppressed(AbsUIEpic& epic, AbsUIDominator* suppresser) override;
    void Assist(AbsUIEpic&, AbsUIMinister*) override {}
    void Retire(AbsUIEpic&, AbsUIMinister*) override {}

    /// False for the shop and the two currency screens.
    static bool NotShops(const AbsUIDominator* screen);

protected:
    KorvanUIDominator(std::string screen, std::string panel) : name(std::move(screen)), panelName(std::move(panel)) {}

    /// Whether there is a screen and it bears that name.
    static bool Is(const AbsUIDominator* screen, std::string_view wanted) {
        return screen && screen->GetName() == wanted;
    }
    /// Whether it bears this screen's name.
    bool Self(const AbsUIDominator* screen) const { return Is(screen, name); }

    /// Whether the scene has this screen's panel, without which its moves would be a fault. Only a screen that some
    /// scenes hold without a panel answers otherwise.
    virtual bool HasPanel() const { return true; }

private:
    static bool Fades(const AbsUIDominator* screen);
    void ShowBy(std::string_view effect);
    void HideBy(std::string_view effect);
    /// These hear the start and the end of the effect. A hidden panel stays as its effect leaves it.
    virtual void OnShowState(UICommandState state);
    virtual void OnHideState(UICommandState) {}

    std::string name;
    std::string panelName;
    Vec2 targetAnchor = KorvanUIEpic::sAnchorOffsetCenter; ///< Where its panel is shown.
};

/// A pop-up over the current screen.
class KorvanUIMinister : public AbsUIMinister, public Tracked {
public:
    std::string GetName() const override { return name; }
    /// The dialog that grows and shrinks, inside the object that is shown and hidden.
    const std::string& PanelName() const { return panelName; }

protected:
    KorvanUIMinister(std::string popup, std::string panel) : name(std::move(popup)), panelName(std::move(panel)) {}

    void DialogIn() const;
    /// Calls `hide` once the dialog has shrunk away.
    void DialogOut(Callback<> hide) const;

private:
    std::string name;
    std::string panelName;
};

/// One of each of the `Characters`, by name.
template <class Table, class... Characters>
Table MakeCharacters() {
    Table table;
    const auto add = [&table](const auto& character) { table.emplace(character->GetName(), character); };
    (add(std::make_shared<Characters>()), ...);
    return table;
}

AbsUIEpic::Oppositions MakeMenuScreens();
AbsUIEpic::Oppositions MakeSelectionScreens();
AbsUIEpic::Oppositions MakeShopScreens();
AbsUIEpic::Ministers MakePopups();

} // namespace Zembra::Korvan
