#pragma once

#include "framework/UI/AbsUIEpic.h"
#include "framework/UI/UICommander.h"

namespace Zembra::Korvan {

/// The screen flow of a menu scene: one full screen at a time, and at most a pop-up over it. It enters the first
/// screen as it is created, so a layout places it after everything that the screens use.
///
///     KorvanUIEpic::GetInstance()->Usurp(KorvanUIEpic::CharacterName::Shop);
class KorvanUIEpic : public AbsUIEpic {
public:
    struct CharacterName {
        static constexpr const char* MainMenu = "MainMenu";
        static constexpr const char* CareerMap = "CareerMap";
        static constexpr const char* Options = "Options";
        static constexpr const char* Shop = "Shop";
        static constexpr const char* CurrencyCoins = "CurrencyCoins";
        static constexpr const char* CurrencyBucks = "CurrencyBucks";
        static constexpr const char* SelectScene = "SelectScene";
        static constexpr const char* SelectBoxerQuickPlay = "SelectBoxerQuickPlay";
        static constexpr const char* SelectBoxerCareer = "SelectBoxerCareer";
        static constexpr const char* SelectBoxerRank = "SelectBoxerRank";
        static constexpr const char* SelectBoxerFinalStats = "SelectBoxerFinalStats";
        static constexpr const char* Achieve = "Achieve";
        static constexpr const char* DailyBonus = "DailyBonus";
    };

    /// Relative offsets of a panel's anchor.
    static constexpr Vec2 sAnchorOffsetInvisible{-1, -1};
    static constexpr Vec2 sAnchorOffsetCenter{0.5f, 0.5f};

    /// Absent in a scene without a screen flow, and while the first screen is being entered.
    static Ref<KorvanUIEpic> GetInstance() { return sInstance; }

    /// Moves a registered object's anchor, sets all of its subtree active or inactive, and answers the offset that it
    /// had. A missing object answers the centre, changes nothing and is a fault that names it and the scene.
    static Vec2 OffsetActive(std::string_view goName, bool active, Vec2 offset);
    /// Runs the effect `commandGoName` of `UIEffect` on a registered object. A missing object or effect runs nothing
    /// and is a fault that names it and the scene.
    static void RunUICommand(const std::string& goName, std::string_view commandGoName,
                             UICommander::OnState onState = nullptr);

    /// A name that no screen or pop-up bears is a fault: each of `CharacterName` needs a class in one of the
    /// `MakeCharacters` lists, `MakeMenuScreens`, `MakeSelectionScreens`, `MakeShopScreens` and `MakePopups`, in the
    /// files of those names in this folder (`MenuScreens.cpp`, say). It still stands for no screen.
    AbsUIDominator* FindDominator(const std::string& name) const override;
    AbsUIMinister* FindMinister(const std::string& name) const override;

    using AbsUIEpic::Usurp;
    /// Does nothing where another kind of screen would cover the shop's, which cannot be returned to from there. Only a
    /// second finger, still on the screen that the shop has covered, can ask for that.
    void Usurp(AbsUIDominator* usurper, AbsUIDominator* usurped) override;

    using AbsUIEpic::Suppress;
    /// Does nothing where there is no screen to go back to.
    void Suppress(AbsUIDominator* suppresser, AbsUIDominator* suppressed) override;

protected:
    void OnCreate() override;

    AbsUIDominator* GenOriginator() override;
    Oppositions GenOppositions() override;
    Ministers GenMinisters() override;

private:
    static inline Ref<KorvanUIEpic> sInstance;
};

/// The children of the template "UI/UIEffect".
namespace UIEffects {

inline constexpr const char* fadeIn = "fadeIn";
inline constexpr const char* fadeOut = "fadeOut";
inline constexpr const char* newPanelIn = "newPanelIn";
inline constexpr const char* newPanelOut = "newPanelOut";
inline constexpr const char* oldPanelIn = "oldPanelIn";
inline constexpr const char* oldPanelOut = "oldPanelOut";
inline constexpr const char* dialogIn = "dialogIn";
inline constexpr const char* dialogOut = "dialogOut";
inline constexpr const char* blackIn = "blackIn";

} // namespace UIEffects
} // namespace Zembra::Korvan
