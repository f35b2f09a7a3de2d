// What the widgets of the naming screen do.

#include "framework/Devs/Dev.h"
#include "game/Commands/NamingCommands.h"
#include "game/UI/Handler/KorvanUIHandler.h"
#include "game/Utils/R.h"

namespace Zembra::Korvan {
namespace {

void OpenFlags() {
    Commander::GetInstance().Execute<ChooseNation>();
    for (const char* name : {R::SceneObject::next01, R::SceneObject::next02}) {
        // Find() sees active objects only, so a button that is absent or already hidden is
        // skipped, and opening the flags twice does no harm.
        if (const Ref<SceneObject> part = SceneObject::Find(name)) part->SetActive(false);
    }
}

void CloseFlags() {
    Dev::Log::D("54353454354554354353");
    Commander::GetInstance().Execute<NewNation>();
}

void ConfirmName() {
    const char* name = R::SceneObject::name10;
    // Called only for its throw: the next line dereferences the label without asking, and this
    // names the object if it is missing.
    KorvanUIHandler::Needed(SceneObjectPool::GetInstance().Find(name), name);
    // Only an empty text stops here; a single space counts as a name.
    if (SceneObjectPool::GetInstance().FindComponent<Label>(name)->text.empty()) return;
    Commander::GetInstance().Execute<InitPlayerInfoDone>();
}

const WidgetRows rows{
    {R::Scene::KorvanBoxer},
    {
        {{R::SceneObject::flag01}, OpenFlags},
        {{"NewNation"}, CloseFlags},
        {{"nameframe100"}, Runs<ChooseName>()},
        {{R::SceneObject::next02}, ConfirmName},
    },
};

} // namespace
} // namespace Zembra::Korvan
