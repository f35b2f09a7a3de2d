/*
 * Routes widget actions to the effects registered for their names, and turns the back key and a
 * loss of focus into a pause or a quit pop-up. WidgetRows objects enter their rows in a shared map
 * when built and take them out when destroyed; OnHandleAction looks a widget up there, runs its
 * effect and returns the row's own answer. At start, CheckScene compares the tables for the
 * current scene with the objects it holds. Both ways of pausing pass CanPause before they reach
 * PauseBout.
 */
#include "game/UI/Handler/KorvanUIHandler.h"

#include "framework/Devs/Dev.h"
#include "game/Commands/PopupCommands.h"
#include "game/Game/GameEvent.h"
#include "game/Platform/Platform.h"
#include "game/UI/Handler/LockedHandlers.h"
#include "game/UI/Handler/UIHandlerPausePanel.h"
#include "game/UI/Loading/KorvanScenes.h"
#include "game/Utils/R.h"
#include "host/core/Faults.h"
#include "host/core/Scoped.h"
#include "host/input/Input.h"
#include "host/time/Time.h"

#include <fmt/core.h>

#include <algorithm>
#include <set>

namespace Zembra::Korvan {
namespace {

const Registered<KorvanUIHandler> registered;

constexpr double backKeyPause = 0.5;

/// Real time of the last back key that counted in the main menu. Real time starts again with each engine, and so
/// does this.
struct LastBackKey {
    double time = 0;
};

std::map<std::string_view, WidgetRows::Row>& RowsByName() {
    // A local static is built on first use, so a table with static lifetime can register in
    // whatever order the source files are initialised. As it is complete before that table's
    // constructor ends, it also outlives the table. The keys are views and own no text, so the
    // names must last as long as their rows.
    static std::map<std::string_view, WidgetRows::Row> rows;
    return rows;
}

std::vector<const WidgetRows*>& Tables() {
    static std::vector<const WidgetRows*> tables;
    return tables;
}

/// The last part of a source file's path.
std::string_view FileName(std::string_view path) {
    return path.substr(path.find_last_of("/\\") + 1);
}

/// The nation list's own rows ("Nation007") have no slash, and so keep their names.
std::string_view Normalised(std::string_view widget) {
    // Widgets with "Nation/" in their names share the single row "NewNation".
    return widget.find("Nation/") == std::string_view::npos ? widget : "NewNation";
}

/// A bout can be paused for as long as its pause button would work.
bool CanPause() {
    if (SceneLoader::CurrentName() != R::Scene::KorvanPlaying) return false;
    // The scene is tested first, so the search for the button is made only during a bout. A
    // missing button means no pause.
    const Ref<SceneObject> button = SceneObject::Find(R::SceneObject::pause01);
    return button && button->GetComponent<HitArea>()->IsEnabled();
}

} // namespace

WidgetRows::WidgetRows(std::initializer_list<std::string_view> scenes, std::initializer_list<Row> rows,
                       std::source_location where)
    : scenes(scenes), file(FileName(where.file_name())) {
    for (const Row& row : rows) {
        for (const std::string_view name : row.names) {
            rowNames.push_back(name);
            // The first table to claim a name keeps it, as emplace does not overwrite. Only names
            // that were really entered go into added, so that the destructor cannot remove another
            // table's row; rowNames takes duplicates too, for CheckScene.
            if (RowsByName().emplace(name, row).second) added.push_back(name);
        }
    }
    Tables().push_back(this);
}

WidgetRows::~WidgetRows() {
    for (const std::string_view name : added) RowsByName().erase(name);
    std::erase(Tables(), this);
}

void WidgetRows::CheckScene() {
    const std::string& scene = SceneLoader::CurrentName();
    std::set<std::string, std::less<>> held;
    // Inactive objects are included, because a panel that is still hidden at start is no missing
    // widget.
    for (const Ref<SceneObject>& root : SceneObject::Roots())
        root->ForEachInSubtree(Include::Inactive, [&held](const SceneObject& each) { held.insert(each.Name()); });
    for (const WidgetRows* table : Tables()) {
        if (std::ranges::find(table->scenes, scene) == table->scenes.end()) continue;
        for (const std::string_view name : table->rowNames) {
            // The comparison is exact, and a missing name is recorded without stopping the check,
            // so one pass reports them all.
            if (held.contains(name)) continue;
            Faults::Record(fmt::format("scene {} has no widget \"{}\" that its row of WidgetRows in {} names", scene,
                                       name, table->file));
        }
    }
}

bool KorvanUIHandler::OnHandleAction(UIAction, const std::string&, UIEvent& uiEvent) {
    // A widget without a row returns false and runs nothing. For one with a row, the effect runs
    // first, and the row's handled flag then tells the caller whether the action is done with.
    const auto found = RowsByName().find(Normalised(uiEvent.Name()));
    if (found == RowsByName().end()) return false;
    found->second.effect.run(uiEvent);
    return found->second.handled;
}

void KorvanUIHandler::Usurp(const std::string& screen) {
    Dev::Log::D("KorvanUIHandler:", screen);
    KorvanUIEpic::GetInstance()->Usurp(screen);
}

void KorvanUIHandler::SceneLocked(std::shared_ptr<Scene> ring) {
    EventManager::GetInstance().Post<UIHandlerLockedScene::LockedSceneEvent>({{}, std::move(ring)});
}

void KorvanUIHandler::gotoselectsence() {
    KorvanScenes::LoadAs<KorvanSelectBoxerParam>(R::Scene::KorvanSelectBoxer, SceneType::QuickPlay,
                                                 UIActionHandler::GetInstance());
}

Ref<SceneObject> KorvanUIHandler::UnderRoot(std::string_view name) {
    const Ref<SceneObject> root = SceneObject::Find("UI Root (2D)/Camera/Anchor");
    return root ? root->FindChild(name) : nullptr;
}

SceneObject& KorvanUIHandler::Needed(const Ref<SceneObject>& found, std::string_view name) {
    if (found) return *found;
    // The error names the scene and the object, which a null reference would not tell.
    throw std::runtime_error(
        fmt::format("scene {} has no object \"{}\" for the button", SceneLoader::CurrentName(), name));
}

void KorvanUIHandler::OnStart() {
    WidgetRows::CheckScene();
}

void KorvanUIHandler::OnUpdate() {
    if (!Input::KeyWentDown(Input::backKey)) return;
    if (SceneLoader::CurrentName() == R::Scene::KorvanMainMenu) ToggleQuitPopup();
    // CanPause is true only in the playing scene, so one key press does not normally open both the
    // quit pop-up and the pause panel.
    if (!CanPause()) return;
    PauseBout();
    Platform::ShowAdsBanner();
}

void KorvanUIHandler::OnFocus(bool focused) {
    // Gaining focus does nothing, so a bout paused by leaving is not resumed on return.
    if (focused || !CanPause()) return;
    Dev::Log::D("游戏暂停");
    PauseBout();
}

void KorvanUIHandler::PauseBout() {
    UIHandlerPausePanel::HideFlames();
    GameEvent::Post(GameEvent::GamePause);
    uiSwitcher->Show(R::SceneObject::pausedpanel);
}

void KorvanUIHandler::ToggleQuitPopup() {
    double& time = Scoped<LastBackKey>().time;
    // Presses too close together are dropped, and a dropped one does not move the stored time.
    // After a press at 10.0, one at 10.3 is ignored, while one at 10.6 counts, being 0.6 after the
    // last that counted.
    if (Time::RealNow() - time <= backKeyPause) return;
    time = Time::RealNow();
    // The flag is read once, before the command runs, so that the pop-up and the platform's call
    // go the same way even if the flag changes in between.
    const bool show = !Platform::isshowExitSmall;
    Commander::GetInstance().Execute<QuitShow>(show);
    show ? Platform::ShowExitSmall() : Platform::HideSmall();
}

} // namespace Zembra::Korvan
