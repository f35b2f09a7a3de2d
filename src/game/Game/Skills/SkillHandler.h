#pragma once

#include "game/Boxer/BoxerEvent.h"
#include "game/Game/GameEvent.h"
#include "game/Json/Records.h"

#include <variant>

namespace Zembra::Korvan::Skills {

/// One passive skill of one boxer during a bout. Its class is named like the `UID` of its row. It is offered every
/// record: one that passes the start test starts the effect, and otherwise one that passes the stop test stops it.
class SkillHandler : public Reflected {
public:
    using Record = std::variant<GameEvent, BoxerEvent>;

    std::shared_ptr<Skill> skill;
    Ref<BoxerController> boxerController;

    virtual void StartSkill() = 0;
    virtual void StopSkill() = 0;
    virtual bool StartEvent(const Record& record) const = 0;
    virtual bool StopEvent(const Record& record) const = 0;
};

} // namespace Zembra::Korvan::Skills
