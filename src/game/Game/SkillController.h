#pragma once

#include "game/Data/BoxerInfo.h"
#include "game/Game/Skills/SkillHandler.h"
#include "host/scene/Component.h"

namespace Zembra::Korvan {

/// Gives both boxers their passive skills for the bout.
///
/// It must start after `GameManager`, which makes the boxers' controllers, and before `RagePunchController`, so that
/// the skills hear a rage punch's Start ahead of the Off that is posted inside it.
class SkillController : public Component {
public:
    /// The handler of slot 1 or 2; null for an empty slot, or an id that names no skill class.
    static std::shared_ptr<Skills::SkillHandler> CreateSkill(const Ref<BoxerController>& boxerController, int slot);

private:
    void OnStart() override;
    void OnDestroy() override;
    void Offer(const Skills::SkillHandler::Record& record);

    /// Of the filled slots: player 1's, then player 2's.
    std::vector<std::shared_ptr<Skills::SkillHandler>> handlers;
    std::vector<std::shared_ptr<BoxerInfo>> models;
};

} // namespace Zembra::Korvan
