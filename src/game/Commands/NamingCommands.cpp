/*
 * Leads a new player through the choice of a flag and a name, and stores both in the database.
 * `ChooseNation` opens the flag list, `ContinentChange` turns its pages and `NewNation` closes it
 * with or without a choice. The typed name lives in the label: `ChooseName` copies the keyboard's
 * text there, and `InitPlayerInfoDone` reads it back.
 */
#include "game/Commands/NamingCommands.h"

#include "framework/CS/ZembraThreadHandler.h"
#include "framework/Devs/Dev.h"
#include "game/Data/KorvanPref.h"
#include "game/Data/KorvanSqlite.h"
#include "game/Data/PrefKeys.h"
#include "game/UI/Adapter/NationAdapter.h"
#include "game/UI/Handler/UIHandlerBoxer.h"
#include "game/UI/Widgets/UIRes.h"
#include "game/Utils/R.h"

#include <array>

namespace Zembra::Korvan {
namespace {

const Registered<ChooseName> registered;

constexpr const char* namingPanel = R::SceneObject::chooseyourfighterpanel;
constexpr const char* flagPopup = "flagpanel01";
constexpr const char* namePopup = "namepanel01";
constexpr const char* nameLabel = R::SceneObject::name10;
// The order matters: a name's position plus 1 is the number in the key that fetches its nations.
constexpr std::array continents{"Americas", "Europe", "Asia", "Oceania", "Africa"};

// `number` runs from 1 to 5: 3 fetches "Continent_3" and shows "Asia". Beyond that range `at`
// throws.
void ShowContinent(SceneObjectPool& goPool, int number) {
    // Remembered so that `ContinentChange`, a new command for each turn, can go on from here.
    ContinentChange::i = number;
    const Ref<NationAdapter> grid = goPool.FindComponent<NationAdapter>("Choose");
    grid->SetItems(KorvanSqlite::GetInstance().chooseContinent("Continent_" + std::to_string(number)));
    grid->Reset();
    SceneObject::Find("continent")->GetComponent<Label>()->text = continents.at(static_cast<std::size_t>(number - 1));
}

void StoreNation(const std::string& nationId) {
    KorvanSqlite::GetInstance().ChangePlayer([&](const std::shared_ptr<Player>& player) {
        Dev::Log::D("player.Nation :  ", player->Nation, "this.item.NationId: ", nationId);
        player->Nation = nationId;
    });
}

} // namespace

void InitPlayerInfo::Run() {
    uiSwitcher->Show(namingPanel);
    uiSwitcher->HidePopup(flagPopup);
}

void ChooseNation::Run() {
    uiSwitcher->HidePopup(namePopup);
    uiSwitcher->ShowPopup(flagPopup);
    ShowContinent(*goPool, 1);
}

void ContinentChange::Run() {
    constexpr int count = continents.size();
    // Adding `count` keeps the remainder from going negative: back from 1 is (0 - 1 + 5) % 5 + 1 =
    // 5, and on from 5 is (4 + 1 + 5) % 5 + 1 = 1.
    ShowContinent(*goPool, (i - 1 + n + count) % count + 1);
    Dev::Log::D(i);
}

void NewNation::Run() {
    uiSwitcher->HidePopup(flagPopup);
    uiSwitcher->ShowPopup(namePopup);
    if (item) {
        UIRes::Show(*goPool->FindComponent<Sprite>(R::SceneObject::flag01), item->Icon);
        // The id is captured by value, so the job does not depend on this command or its item
        // still existing.
        ZembraThreadHandler::GetInstance().Run([nationId = item->NationId] { StoreNation(nationId); });
        nation = item->NationId;
    }
    // Also without a choice: opening the list has hidden the way on.
    const Ref<SceneObject> title = SceneObject::Find("titlepanelchooseyourfighter");
    for (const char* part : {R::SceneObject::next01, R::SceneObject::next02}) {
        title->FindChild(part)->SetActiveRecursively(true);
    }
}

void ChooseName::Execute(Commander& commander, const std::any& argument) {
    nameText = SceneObject::Find(nameLabel)->GetComponent<Label>();
    nameKey = TextEntry::Open(nameText->text);
    OnExecuteEnd(commander, argument);
}

void ChooseName::OnUpdate() {
    // The keyboard is null before `Execute` and again once it has closed, which makes further
    // updates do nothing.
    if (!nameKey || !nameText) return;
    // Once more after it has closed, for the keys of its last frame.
    nameText->text = nameKey->Text();
    if (!nameKey->IsOpen()) nameKey = nullptr;
}

void InitPlayerInfoDone::Run() {
    name = goPool->FindComponent<Label>(nameLabel)->text;
    KorvanPref::GetInstance().tutorialProfile = true;
    Prefs::SetInt(PrefKeys::newtutorialProfile, 1);
    // `name` is static, so the lambda needs no capture; it must be set from the label before this.
    KorvanSqlite::GetInstance().ChangePlayer([](const std::shared_ptr<Player>& player) { player->Name = name; });
    goPool->FindComponent<UIHandlerBoxer>(UIUtils::UI)->Profile();
}

} // namespace Zembra::Korvan
