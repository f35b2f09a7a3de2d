#include "game/UI/UIEpic/KorvanUIEpic.h"

#include "framework/Devs/Dev.h"
#include "framework/SceneObjects/SceneObjectPool.h"
#include "game/Data/KorvanSceneParam.h"
#include "game/UI/UIEpic/Characters.h"
#include "game/UI/Widgets/UICommand/UIEffect.h"
#include "game/Utils/R.h"
#include "host/ui/Anchor.h"

namespace Zembra::Korvan {
namespace {

const Registered<KorvanUIEpic> registered;

const char* FirstScreenName() {
    if (SceneLoader::CurrentName() != R::Scene::KorvanSelectBoxer) return CharacterName::MainMenu;
    switch (KorvanSceneParam::Get<KorvanSelectBoxerParam>(R::Scene::KorvanSelectBoxer)->sceneType) {
    case SceneType::Career:
    case SceneType::CareerLoop: Dev::Log::D("Career"); return CharacterName::SelectBoxerCareer;
    case SceneType::FinalStats: return CharacterName::SelectBoxerFinalStats;
    case SceneType::QuickPlay: return CharacterName::SelectScene;
    default: return CharacterName::MainMenu;
    }
}

} // namespace

Vec2 KorvanUIEpic::OffsetActive(std::string_view goName, bool active, Vec2 offset) {
    const Ref<Anchor> anchor = SceneObjectPool::GetInstance().FindComponent<Anchor>(goName);
    if (!anchor) return sAnchorOffsetCenter;
    const Vec2 before = std::exchange(anchor->relativeOffset, offset);
    anchor->Owner().SetActiveRecursively(active);
    return before;
}

void KorvanUIEpic::RunUICommand(const std::string& goName, std::string_view commandGoName,
                                UICommander::OnState onState) {
    UICommander::GetInstance().Execute(goName, UIEffect::GetInstance().Find(commandGoName), std::move(onState));
}

void KorvanUIEpic::Usurp(AbsUIDominator* usurper, AbsUIDominator* usurped) {
    if (KorvanUIDominator::NotShops(usurped) || !KorvanUIDominator::NotShops(usurper))
        AbsUIEpic::Usurp(usurper, usurped);
}

void KorvanUIEpic::Suppress(AbsUIDominator* suppresser, AbsUIDominator* suppressed) {
    if (suppresser) AbsUIEpic::Suppress(suppresser, suppressed);
}

void KorvanUIEpic::OnCreate() {
    AbsUIEpic::OnCreate();
    sInstance = this;
}

AbsUIDominator* KorvanUIEpic::GenOriginator() {
    return FindDominator(FirstScreenName());
}

AbsUIEpic::Oppositions KorvanUIEpic::GenOppositions() {
    Oppositions screens = MakeMenuScreens();
    screens.merge(MakeSelectionScreens());
    screens.merge(MakeShopScreens());
    return screens;
}

AbsUIEpic::Ministers KorvanUIEpic::GenMinisters() {
    return MakePopups();
}

} // namespace Zembra::Korvan
