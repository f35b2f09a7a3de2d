#include "framework/Devs/Dev.h"
#include "game/Boxer/BoxerController.h"
#include "game/Game/Agenda.h"
#include "game/Game/Skills/SkillHandler.h"
#include "host/core/Random.h"

namespace Zembra::Korvan::Skills {

using Type = GameEvent::GameEventType;

/// A skill that sets one multiplier of its boxer's model, and sets it back to 1 when it stops. Of two that share a
/// multiplier, the last to start or stop wins.
template <float BoxerInfo::*multiplier>
class MultiplierSkill : public SkillHandler {
public:
    void StartSkill() override { Model().*multiplier = Value(); }
    void StopSkill() override { Model().*multiplier = 1; }

protected:
    virtual float Value() const { return 1 + skill->A; }

    BoxerInfo& Model() const { return *boxerController->boxerInfo; }

    static bool Is(const Record& record, Type type) {
        const auto* event = std::get_if<GameEvent>(&record);
        return event && event->eventType == type;
    }
    bool IsOwn(const Record& record, Type type) const {
        return Is(record, type) && std::get<GameEvent>(record).playerIndex == boxerController->playerIndex;
    }
    bool IsOwn(const Record& record, BoxerEvent::State state) const {
        const auto* event = std::get_if<BoxerEvent>(&record);
        return event && event->state == state && event->aggressor == boxerController;
    }
};

/// One that lasts from one phase of the bout to another: by default the whole of it.
template <float BoxerInfo::*multiplier, Type from = Type::GameStart, Type until = Type::GameOver>
class PhaseSkill : public MultiplierSkill<multiplier> {
    bool StartEvent(const SkillHandler::Record& record) const override { return this->Is(record, from); }
    bool StopEvent(const SkillHandler::Record& record) const override { return this->Is(record, until); }
};

/// Each action has the chance A of adding B to his power, until he is hit.
class Skill_1 : public MultiplierSkill<&BoxerInfo::powerCoef> {
    void StartSkill() override {
        if (Random::Value() <= skill->A) MultiplierSkill::StartSkill();
    }
    float Value() const override { return 1 + skill->B; }
    bool StartEvent(const Record& record) const override { return IsOwn(record, BoxerEvent::State::Launch); }
    bool StopEvent(const Record& record) const override { return IsOwn(record, BoxerEvent::State::LandedPost); }
};

/// More power from asking for a rage punch until one is granted.
class Skill_2 : public MultiplierSkill<&BoxerInfo::powerCoef> {
    bool StartEvent(const Record& record) const override { return IsOwn(record, GameEvent::PlayerRagePunchStart); }
    bool StopEvent(const Record& record) const override { return IsOwn(record, GameEvent::PlayerRagePunchOff); }
};

/// B more power while his health is at most the share A.
class Skill_3 : public MultiplierSkill<&BoxerInfo::powerCoef> {
    float Value() const override { return 1 + skill->B; }
    bool StartEvent(const Record& record) const override {
        return IsOwn(record, GameEvent::PlayerHealthChange) && Model().HealthPercent() <= skill->A;
    }
    bool StopEvent(const Record& record) const override { return IsOwn(record, GameEvent::PlayerHealthChange); }
};

class Skill_4 : public PhaseSkill<&BoxerInfo::resistanceCoef> {};

/// Nothing hurts him early in a round. The time counts from the walk-in's end.
class Skill_5 : public MultiplierSkill<&BoxerInfo::resistanceCoef> {
    static constexpr float untouchable = 10000;
    static constexpr float extraSeconds = 3;

    void StartSkill() override {
        Dev::Log::D("Skill_5 StartSkill");
        MultiplierSkill::StartSkill();
        agenda.Clear();
        agenda.After(skill->A + extraSeconds, [this] { StopSkill(); });
    }
    void StopSkill() override {
        Dev::Log::D("Skill_5 StopSkill");
        MultiplierSkill::StopSkill();
    }
    float Value() const override { return untouchable; }
    bool StartEvent(const Record& record) const override { return Is(record, GameEvent::RoundStart); }
    bool StopEvent(const Record&) const override { return false; }

    Agenda agenda;
};

class Skill_6 : public PhaseSkill<&BoxerInfo::speedCoef> {};

class Skill_7 : public PhaseSkill<&BoxerInfo::staminaCostCoef> {
    float Value() const override { return 1 - skill->A; }
};

class Skill_8 : public PhaseSkill<&BoxerInfo::healthRecoverCoef> {
    float Value() const override { return skill->A; }
};

/// More health back between rounds.
class Skill_9 : public PhaseSkill<&BoxerInfo::healthRecoverCoef, Type::RoundOver, Type::RoundStart> {};

class Skill_10 : public PhaseSkill<&BoxerInfo::getupCoef> {
    float Value() const override { return 1 - skill->A; }
};

namespace {
const Registered<Skill_1, Skill_2, Skill_3, Skill_4, Skill_5, Skill_6, Skill_7, Skill_8, Skill_9, Skill_10> registered;
}

} // namespace Zembra::Korvan::Skills
