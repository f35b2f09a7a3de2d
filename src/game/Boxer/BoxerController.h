#pragma once

#include "game/Animation/BoxerAnimationListener.h"
#include "game/Boxer/BoxerEvent.h"
#include "game/Collision/CollisionTrigger.h"
#include "game/Data/BoxerInfo.h"

#include <map>
#include <optional>

namespace Zembra::Korvan {

/// A boxer in the ring: the one way in which an action code becomes his action, and what a punch does to him.
/// Times are game time. Without a `boxerInfo` he spars: nothing costs him stamina or health.
class BoxerController : public Component {
public:
    Ref<SceneObject> head;
    bool isEnable = true;       ///< Whether he acts and feels punches.
    bool isOppentPunch = false; ///< The opponent's rage punch holds him, and his requests are dropped.
    Ref<BoxerController> opponent;
    std::shared_ptr<BoxerInfo> boxerInfo;
    std::map<Strategy, double> lastStrategyTimes; ///< When each action last started.
    Strategy lastAttackStrategy = Strategy::idle_stand;
    Strategy lastStrategy = Strategy::idle_stand;
    double lastStrategyTime = 0; ///< 0 until his first action.
    int playerIndex = 0;         ///< His side, 1 or 2.
    bool attackValid = false;    ///< Whether he had any stamina left to pay for his last punch.
    float attackPercent = 1;     ///< The share of his last punch that he could pay for, which scales its damage.
    bool dizzing = false;
    float recoverScale = 2;    ///< Drawn at each knock-down; the computer gets up from 2.
    bool nextRecover = false;  ///< The next punch that lands knocks him down, for the tutorial.
    bool ragePunching = false; ///< His rage punch is running.

    void Describe(Fields& fields) override { fields("opponent", opponent)("playerIndex", playerIndex); }

    /// Fills his health and makes him the only listener of his `boxerInfo`.
    void Init();
    bool IsEnable() const { return isEnable; }
    /// Disabling him also makes `idle_normal` his last action.
    void SetIsEnable(bool value);
    /// While set, a request that finds him busy is queued behind the running clip. Every punch sets it.
    bool DoNextStrategy() const { return doNextStrategy; }
    virtual void SetDoNextStrategy(bool value) { doNextStrategy = value; }

    /// Asks for an action, which starts now, is queued or is dropped.
    void DoStrategy(Strategy code);
    /// Whether an action may start now. A refusal may queue it.
    bool CanDoStrategy(Strategy code);
    /// Starts an action, however busy he is, unless he is disabled.
    virtual void DoStrategy(Ref<BoxerController> target, Strategy code);
    void idle() { DoStrategy(Strategy::idle_normal); }
    /// These three choose their clip by the punch that is coming.
    virtual void DodgeLeft();
    virtual void DodgeRight();
    void Block();
    void DodgeRevoke() { idle(); }
    /// Grabs the opponent. The caller tests whether he may.
    void Clinch();
    /// For that long he refuses everything but a knock-down.
    void Dizzness(float seconds);
    /// Throws the punches at an opponent who cannot answer, then runs `rageEffect` unless they were blocked.
    void RagePunch(Callback<> rageEffect, std::vector<Strategy> strategies);
    /// Drops his queued requests, his rage punch and his dizziness, for when the fight is broken off.
    void Interrupt();

    bool IsBlock() const { return BoxerUtils::IsBlock(lastStrategy); }
    bool IsPlaying(Strategy code) const;
    /// The seconds left of his last action's clip.
    float LastLeft() const;
    /// Whether he can pay for half of that punch.
    bool IsStaminaEnough(Strategy code) const;
    /// Whether his row names the skill ("Skill_7") and the scene is the bout's: skills work nowhere else.
    bool HasSkill(std::string_view skill) const;
    static bool IsBoutScene();
    /// For how many more seconds of this round `Skill_5` wards off all damage, rounded up.
    int ShieldSecondsLeft() const;
    /// Whether his health is so low that `Skill_3` makes him hit harder.
    bool IsDesperate() const;
    /// One physics step of regeneration.
    void UpdateInfo();

    /// His punch has reached the opponent.
    void NotifyLanded();
    /// The opponent's punch has reached him.
    void NotifyOpponentLanded();
    /// The reaction, the records and the damage of an ordinary punch.
    void NormalReact(Ref<BoxerController> attacker, Strategy code);
    /// The damage and the rage that one punch brings him.
    void AcceptOpponentDoStrategy(Ref<BoxerController> attacker, Strategy code);
    /// Draws whether a punch rocks his whole body.
    static bool BlockBroken();

protected:
    void OnStart() override;
    virtual void OnBoxerEvent(BoxerInfo::BoxerEvent event);
    virtual void OnBoxerEvent(const BoxerEvent&) {}
    /// Whether the opponent's last action is a punch that started less than that long ago.
    bool IsPunchComing(float withinSeconds) const;

    bool doNextStrategy = false;

private:
    void OnBoxerAnimationEvent(const BoxerAnimationListener::BoxerAnimationEvent& event);
    void OnCollisionEvent(const CollisionTrigger::CollisionEvent& event);

    float StaminaCost(Strategy code) const;
    void PayForPunch(Strategy code);
    Routine DoLater(Strategy code, float seconds);
    Routine Dizzy(float seconds);
    void KnockDown();

    /// The clip that shows an action: his own take, where one stands in for it.
    Strategy Shown(Strategy code) const { return take && take->action == code ? take->clip : code; }

    Routine RunRagePunch(Callback<> rageEffect, std::vector<Strategy> strategies);
    void EndRagePunch();
    void ReactToRagePunch();
    Routine ShakeOffRagePunch(float seconds);
    void PlayReaction(Strategy punch);
    float SkillDamageFactor(const BoxerController& attacker) const;

    /// A clip of its own that shows the next start of one action, such as a rage punch's blow, which stays that
    /// action in every rule. Any other action drops it.
    struct Take {
        Strategy action, clip;
    };
    std::optional<Take> take;
};

/// A boxer of the tutorial's bout, who acts only when a step tells him to, and does not regenerate.
class TutorialBoxerController : public BoxerController {};

} // namespace Zembra::Korvan
