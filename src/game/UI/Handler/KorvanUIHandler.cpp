#include "game/UI/Handler/KorvanUIHandler.h"

#include "framework/Devs/Dev.h"
#include "game/Commands/PopupCommands.h"
#include "game/Platform/Platform.h"
#include "game/UI/Loading/KorvanScenes.h"
#include "host/input/Input.h"
#include "host/time/Time.h"

namespace Zembra::Korvan {
namespace {

const Registered<KorvanUIHandler> registered;

constexpr double backKeyPause = 0.5;

std::map<std::string_view, WidgetRows::Row>& RowsByName() {
    static std::map<std::string_view, WidgetRows::Row> rows;
    return rows;
}

/// The nation list's own rows ("Nation007") have no slash, and so keep their names.
std::string_view Normalised(std::string_view widget) {
    return widget.find("Nation/") == std::string_view::npos ? widget : "NewNation";
}

} // namespace

WidgetRows::WidgetRows(std::initializer_list<Row> rows) {
    for (const Row& row : rows) {
        for (const std::string_view name : row.names) RowsByName().emplace(name, row);
    }
}

bool KorvanUIHandler::OnHandleAction(UIAction, const std::string&, UIEvent& uiEvent) {
    const auto found = RowsByName().find(Normalised(uiEvent.Name()));
    if (found == RowsByName().end()) return false;
    found->second.effect.run(uiEvent);
    return found->second.handled;
}

void KorvanUIHandler::Usurp(const std::string& screen) {
    Dev::Log::D("KorvanUIHandler:", screen);
    KorvanUIEpic::GetInstance()->Usurp(screen);
}

void KorvanUIHandler::gotoselectsence() {
    KorvanScenes::LoadAs<KorvanSelectBoxerParam>(R::Scene::KorvanSelectBoxer, SceneType::QuickPlay,
                                                 UIActionHandler::GetInstance());
}

Ref<SceneObject> KorvanUIHandler::UnderRoot(std::string_view name) {
    const Ref<SceneObject> root = SceneObject::Find("UI Root (2D)/Camera/Anchor");
    return root ? root->FindChild(name) : nullptr;
}

void KorvanUIHandler::OnUpdate() {
    if (!Input::KeyWentDown(Input::backKey)) return;
    if (SceneLoader::CurrentName() == R::Scene::KorvanMainMenu) ToggleQuitPopup();
}

void KorvanUIHandler::OnFocus(bool) {}

void KorvanUIHandler::ToggleQuitPopup() {
    if (Time::RealNow() - time <= backKeyPause) return;
    time = Time::RealNow();
    const bool show = !Platform::isshowExitSmall;
    Commander::GetInstance().Execute<QuitShow>(show);
    show ? Platform::ShowExitSmall() : Platform::HideSmall();
}

} // namespace Zembra::Korvan
