/*
 * Builds the scene's table of screens, picks the first one from the scene's name and parameter,
 * and guards the moves between them. Panels are moved and animated by two static helpers that look
 * objects up in `SceneObjectPool`, so they need no instance and work while the first screen is
 * still being entered. A failed lookup in them is recorded as a fault and the work skipped.
 * Creation keeps an order: the base sets up the flow, the panels are checked, and then the
 * instance is published.
 */
#include "game/UI/UIEpic/KorvanUIEpic.h"

#include "framework/Devs/Dev.h"
#include "framework/SceneObjects/SceneObjectPool.h"
#include "game/Data/KorvanSceneParam.h"
#include "game/UI/UIEpic/Characters.h"
#include "game/UI/Widgets/UICommand/UIEffect.h"
#include "game/Utils/R.h"
#include "host/core/Faults.h"
#include "host/ui/Anchor.h"

namespace Zembra::Korvan {
namespace {

const Registered<KorvanUIEpic> registered;

const char* FirstScreenName() {
    // Only the selection scene has several ways in: there QuickPlay starts at `SelectScene` and
    // both career types at `SelectBoxerCareer`, while a type without a case falls back to
    // `MainMenu`.
    if (SceneLoader::CurrentName() != R::Scene::KorvanSelectBoxer) return CharacterName::MainMenu;
    switch (KorvanSceneParam::Get<KorvanSelectBoxerParam>(R::Scene::KorvanSelectBoxer)->sceneType) {
    case SceneType::Career:
    case SceneType::CareerLoop: Dev::Log::D("Career"); return CharacterName::SelectBoxerCareer;
    case SceneType::FinalStats: return CharacterName::SelectBoxerFinalStats;
    case SceneType::QuickPlay: return CharacterName::SelectScene;
    default: return CharacterName::MainMenu;
    }
}

/// A name that the screen flow asks for and the scene lacks is a fault of the scene's layout, or of the
/// `MakeCharacters` lists that name the screens and pop-ups.
void Lacks(std::string_view what, std::string_view name, std::string_view purpose) {
    Faults::Record(fmt::format("scene {} has no {} \"{}\" {}", SceneLoader::CurrentName(), what, name, purpose));
}

/// Whether the registry lists a live object of that name, without asking the scene for one.
bool IsListed(const SceneObjectPool& pool, std::string_view name) {
    return std::ranges::any_of(pool.sceneObjects,
                               [name](const Ref<SceneObject>& each) { return each && each->Name() == name; });
}

/// A screen's panel that starts inactive can be found only through the registry, so a layout that leaves it out
/// is told as it loads, not when the screen is first asked for.
void CheckPanels(const AbsUIEpic::Oppositions& screens) {
    const SceneObjectPool& pool = SceneObjectPool::GetInstance();
    for (const auto& [name, screen] : screens) {
        // The cast is unchecked, so every screen put in the table must derive from
        // `KorvanUIDominator`.
        const std::string& panel = static_cast<const KorvanUIDominator&>(*screen).PanelName();
        for (const Ref<SceneObject>& root : SceneObject::Roots()) {
            const Ref<SceneObject> found = root->Name() == panel ? root : root->FindDescendant(panel);
            // Reports only a panel that this root holds inactive and unlisted. One found under no
            // root passes in silence, as a scene may hold a screen without its panel.
            if (!found || found->IsActive() || IsListed(pool, panel)) continue;
            Lacks("listed panel", panel,
                  fmt::format("of the screen {}: it starts inactive, so _SceneObjectPool must list it", name));
            break;
        }
    }
}

} // namespace

Vec2 KorvanUIEpic::OffsetActive(std::string_view goName, bool active, Vec2 offset) {
    const Ref<Anchor> anchor = SceneObjectPool::GetInstance().FindComponent<Anchor>(goName);
    if (!anchor) {
        Lacks("object", goName, "to show or hide (list it in _SceneObjectPool when it starts inactive)");
        return sAnchorOffsetCenter;
    }
    // The offset changes before the subtree is activated, so a panel comes up already in its new
    // place. The caller gets the old offset back.
    const Vec2 before = std::exchange(anchor->relativeOffset, offset);
    anchor->Owner().SetActiveRecursively(active);
    return before;
}

void KorvanUIEpic::RunUICommand(const std::string& goName, std::string_view commandGoName,
                                UICommander::OnState onState) {
    // Both lookups come before `Execute`, so after a fault `onState` is never called, and a `hide`
    // given to `DialogOut` does not run either.
    const Ref<AbsUICommand> effect = UIEffect::GetInstance().Find(commandGoName);
    if (!effect) return Lacks("effect", commandGoName, "among the children of UI/UIEffect");
    if (!SceneObjectPool::GetInstance().Find(goName)) {
        return Lacks(
            "object", goName,
            fmt::format("for the effect {} (list it in _SceneObjectPool when it starts inactive)", commandGoName));
    }
    UICommander::GetInstance().Execute(goName, effect, std::move(onState));
}

AbsUIDominator* KorvanUIEpic::FindDominator(const std::string& name) const {
    AbsUIDominator* screen = AbsUIEpic::FindDominator(name);
    if (!screen) Lacks("screen", name, "in its screen flow (made by the MakeCharacters lists)");
    return screen;
}

AbsUIMinister* KorvanUIEpic::FindMinister(const std::string& name) const {
    AbsUIMinister* popup = AbsUIEpic::FindMinister(name);
    if (!popup) Lacks("pop-up", name, "in its screen flow (made by MakePopups)");
    return popup;
}

void KorvanUIEpic::Usurp(AbsUIDominator* usurper, AbsUIDominator* usurped) {
    // MainMenu to Shop passes by the first test and Shop to CurrencyCoins by the second; Shop to
    // Options fails both. A null `usurped` passes too, as `NotShops` is true for it.
    if (KorvanUIDominator::NotShops(usurped) || !KorvanUIDominator::NotShops(usurper))
        AbsUIEpic::Usurp(usurper, usurped);
}

void KorvanUIEpic::Suppress(AbsUIDominator* suppresser, AbsUIDominator* suppressed) {
    if (suppresser) AbsUIEpic::Suppress(suppresser, suppressed);
}

void KorvanUIEpic::OnCreate() {
    AbsUIEpic::OnCreate();
    // Reads the table of screens, so it has to follow the base's creation.
    CheckPanels(oppositions);
    sInstance = this;
}

AbsUIDominator* KorvanUIEpic::GenOriginator() {
    return FindDominator(FirstScreenName());
}

AbsUIEpic::Oppositions KorvanUIEpic::GenOppositions() {
    Oppositions screens = MakeMenuScreens();
    // When a name occurs twice, `merge` keeps the entry already in `screens`, so names must differ
    // across the three lists.
    screens.merge(MakeSelectionScreens());
    screens.merge(MakeShopScreens());
    return screens;
}

AbsUIEpic::Ministers KorvanUIEpic::GenMinisters() {
    return MakePopups();
}

} // namespace Zembra::Korvan
