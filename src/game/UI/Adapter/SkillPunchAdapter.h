#pragma once

#include "framework/Events/IEvent.h"
#include "framework/SceneObjects/SceneObjectPool.h"
#include "host/ui/Sprite.h"

namespace Zembra::Korvan {

/// The equipped rage punch or a skill has changed.
struct SkillPunchEvent : IEvent {};

/// The names of the slots' widgets. Those of the skills speak of rage punches, and the other way round.
namespace AbilitySlot {
inline constexpr const char* ragePunch = "skill01";
inline constexpr const char* skill1 = "ragepunch01";
inline constexpr const char* skill2 = "ragepunch02";
inline constexpr const char* empty1 = "ragepunch+";
inline constexpr const char* empty2 = "ragepunch+1";
inline constexpr const char* locked2 = "ragepunch++";

/// The second skill slot is locked until it is bought.
bool IsSecondLocked();
} // namespace AbilitySlot

/// Shows the player's rage punch and skills in their three slots, or a placeholder for an empty or locked slot.
class SkillPunchAdapter : public Component {
public:
    Ref<Sprite> punchIcon, skill1Icon, skill2Icon;
    Ref<SceneObjectPool> gopool;

    void Describe(Fields& fields) override;

    void UpdateSkillPunch();

private:
    void OnStart() override;
    void OnSkillPunchEvent(const SkillPunchEvent&) { UpdateSkillPunch(); }
};

} // namespace Zembra::Korvan
