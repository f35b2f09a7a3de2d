/*
 * Turns the career carousel by its arrows and answers "career_next" by trying to enter the career
 * that the adapter shows. An available career travels in the scene parameter to the boxer
 * selection. A locked one is announced by LockedCareerEvent, and the player stays on the map.
 */
#include "game/UI/Handler/UIHandlerCareer.h"

#include "framework/Events/EventManager.h"
#include "game/Career/CareerRow.h"
#include "game/Platform/Platform.h"
#include "game/UI/Handler/KorvanUIHandler.h"
#include "game/UI/Handler/LockedHandlers.h"
#include "game/UI/Loading/KorvanScenes.h"
#include "game/Utils/R.h"
#include "host/core/Log.h"

namespace Zembra::Korvan {
namespace {
const Registered<UIHandlerCareer> registered;
}

bool UIHandlerCareer::OnHandleAction(UIAction, const std::string&, UIEvent& uiEvent) {
    const std::string& widget = uiEvent.Name();
    if (widget == R::SceneObject::arrows01 || widget == R::SceneObject::arrows02) {
        CareerNext();
    } else if (widget == R::SceneObject::inv_arrows03 || widget == R::SceneObject::inv_arrows04) {
        CareerLast();
    } else {
        // Enter runs for this one widget only, and its refusal becomes the result of the click.
        return widget == "career_next" && Enter(careerAdapter->Shown());
    }
    return true;
}

bool UIHandlerCareer::Enter(const std::shared_ptr<Career>& career) {
    Platform::HideAdsBanner();
    if (!career) return false;
    // The advertising banner, hidden on entry, returns here because the player is staying on this
    // screen.
    if (!IsInState(*career, CareerManager::CareerState::Available)) {
        Platform::ShowAdsBanner();
        HostLog::Write(career->Name);
        HostLog::Write(careerAdapter->Current()->Name);
        EventManager::GetInstance().Post<UIHandlerLockedCareer::LockedCareerEvent>({{}, career});
        return false;
    }

    const auto param = std::make_shared<KorvanSelectBoxerParam>();
    param->career = career;
    // The selection scene serves several modes, and this value marks the visit as a career one.
    param->sceneType = SceneType::Career;
    KorvanScenes::Load(R::Scene::KorvanSelectBoxer, param, *this);
    uiSwitcher->Show("loadingpanel");
    KorvanUIHandler::careeFlag = false;
    return true;
}

} // namespace Zembra::Korvan
