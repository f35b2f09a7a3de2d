/*
 * Creates up to two skill handlers for each boxer at the start of the bout, then passes them every
 * game and boxer event, both of which arrive at Offer as one variant. The handlers change
 * multipliers on the boxers' shared models, so OnDestroy sets those back to neutral.
 */
#include "game/Game/SkillController.h"

#include "game/Boxer/BoxerController.h"
#include "game/Data/KorvanSqlite.h"
#include "game/Game/KorvanGameInfo.h"

namespace Zembra::Korvan {
namespace {
const Registered<SkillController> registered;
}

using Skills::SkillHandler;

std::shared_ptr<SkillHandler> SkillController::CreateSkill(const Ref<BoxerController>& boxerController, int slot) {
    const Boxer& row = *boxerController->boxerInfo->boxer;
    // The id from the boxer's row completes a class name, so a skill class must be registered
    // under exactly that name.
    auto handler = Types::Create<SkillHandler>("Zembra.Korvan.Skills." + (slot == 1 ? row.Skill1 : row.Skill2));
    if (!handler) return nullptr;
    KorvanSqlite& database = KorvanSqlite::GetInstance();
    // Both fields must be set before any event is offered, as the handlers' tests and effects
    // dereference them.
    handler->skill = slot == 1 ? database.GetSkill1(row) : database.GetSkill2(row);
    handler->boxerController = boxerController;
    return handler;
}

void SkillController::OnStart() {
    EventManager::GetInstance().Register<GameEvent>({this, &SkillController::Offer});
    EventManager::GetInstance().Register<BoxerEvent>({this, &SkillController::Offer});

    const KorvanGameInfo& gameInfo = KorvanGameInfo::GetInstance();
    for (const Ref<BoxerController>& boxer : {gameInfo.player1BoxerController, gameInfo.player2BoxerController}) {
        // Held here so that the reset in OnDestroy need not go through the controllers.
        models.push_back(boxer->boxerInfo);
        for (const int slot : {1, 2}) {
            Guard("making a skill", [&] {
                if (auto handler = CreateSkill(boxer, slot)) handlers.push_back(std::move(handler));
            });
        }
    }
}

void SkillController::OnDestroy() {
    // The models go on to other screens and other bouts, where no skill of this one may still be in effect.
    for (const std::shared_ptr<BoxerInfo>& model : models) {
        model->powerCoef = model->resistanceCoef = model->speedCoef = 1;
        model->staminaCostCoef = model->healthRecoverCoef = model->getupCoef = 1;
    }
}

void SkillController::Offer(const SkillHandler::Record& record) {
    for (const std::shared_ptr<SkillHandler>& handler : handlers) {
        Guard("skill", [&] {
            // Start must be tested first, because a stop test may accept the same record. Skill_3
            // stops on any health change of its boxer: with A at 0.3, a change to 0.25 starts it
            // and one to 0.4 stops it.
            if (handler->StartEvent(record)) return handler->StartSkill();
            if (handler->StopEvent(record)) handler->StopSkill();
        });
    }
}

} // namespace Zembra::Korvan
