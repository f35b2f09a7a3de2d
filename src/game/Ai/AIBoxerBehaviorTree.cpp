/*
 * Builds a boxer's decision tree once, at the start, and then updates it at intervals of
 * `updateTime`. Conditions placed ahead of actions decide whether a branch may run, and weights
 * share out the random choices. The tree prefers fighting, and falls back on the clinch and then
 * the rage punch.
 */
#include "game/Ai/AIBoxerBehaviorTree.h"

#include "game/Ai/AIBoxerLeaves.h"
#include "game/Data/KorvanSceneParam.h"
#include "game/Utils/R.h"
#include "host/time/Time.h"

namespace Zembra::Korvan {
namespace {

using namespace AIBoxerLeaves;

const Registered<AIBoxerBehaviorTree> registered;

constexpr Strategy highPunches[] = {attack_jab_left,   attack_jab_right,     attack_hook_left,
                                    attack_hook_right, attack_uppercut_left, attack_uppercut_right};
// The two add up to 1, so about 13 punches in 20 go high.
constexpr float highWeight = 0.65f, lowWeight = 0.35f;

// The order of the children is their priority.
NodePtr FirstOf(NodeList children) {
    return std::make_shared<SelectorNode>(std::move(children));
}

NodePtr AnyOf(NodeList children) {
    return std::make_shared<RandomSelectorNode>(std::move(children));
}

// A child runs only after the one before it has succeeded, so a condition put first guards the
// rest.
NodePtr InTurn(NodeList children) {
    return std::make_shared<SequenceNode>(std::move(children));
}

// The weight is stored in the node itself, so a node placed under two parents would carry the same
// weight in both.
NodePtr Weighing(float weight, NodePtr node) {
    node->weight = weight;
    return node;
}

/// A leaf with only a condition, or only an action.
template <class Part, class... Arguments>
NodePtr Leaf(Arguments... arguments) {
    return std::make_shared<ActionNode>(std::make_shared<Part>(arguments...));
}

// The arguments go to the action; the condition is made without any.
template <class Condition, class Action = StrategyTicker, class... Arguments>
NodePtr When(Arguments... arguments) {
    return std::make_shared<ActionNode>(std::make_shared<Condition>(), std::make_shared<Action>(arguments...));
}

/// One of the twelve punches. Those to the body are always queued behind a running action.
template <class HighTicker>
NodePtr AnyPunch() {
    NodeList high, low;
    for (const Strategy punch : highPunches) {
        high.push_back(Leaf<HighTicker>(punch));
        low.push_back(Leaf<NextStrategyTicker>(BoxerUtils::Low(punch)));
    }
    return AnyOf({Weighing(highWeight, AnyOf(high)), Weighing(lowWeight, AnyOf(low))});
}

NodePtr BlockOrDodgeAndCounter() {
    const NodePtr guard = FirstOf({When<BlockNormalEvaluater>(block_normal), When<BlockLeftEvaluater>(block_left),
                                   When<BlockRightEvaluater>(block_right)});
    // The dodge comes before the question of striking back, so a refusal there only leaves out the
    // punch. That punch is queued, so as to follow the dodge.
    const NodePtr dodge =
        FirstOf({When<DodgeLeft01Evaluater>(dodge_left_01), When<DodgeRight01Evaluater>(dodge_right_01),
                 When<DodgeLeft02Evaluater>(dodge_left_02), When<DodgeRight02Evaluater>(dodge_right_02),
                 When<DodgeLeft03Evaluater>(dodge_left_03), When<DodgeRight03Evaluater>(dodge_right_03)});
    return FirstOf({InTurn({Leaf<NeedBlockEvaluater>(), guard}),
                    InTurn({dodge, Leaf<NeedStrikeBack>(), AnyPunch<NextStrategyTicker>()})});
}

} // namespace

void AIBoxerBehaviorTree::OnStart() {
    const auto param = KorvanSceneParam::Get<KorvanPlayingSceneParam>(R::Scene::KorvanPlaying);
    // Must come before the tree is built, because the shirking leaf is given `eventType` by then.
    // Without a scene parameter the default stays.
    if (param && param->playingView == PlayingView::UsePlayer2) eventType = GameEvent::DistancePlayer1;
    rootNode = newSimpleAI();
}

void AIBoxerBehaviorTree::OnUpdate() {
    if (!on) return;
    currentTime += Time::Delta();
    if (currentTime < updateTime) return;
    // The surplus is dropped, not carried over: with an `updateTime` of 0.5 and frames of 0.2,
    // updates fall at 0.6 and 1.2 seconds.
    currentTime = 0;
    update1(AiBoxerInput());
}

// The weights are copied into the nodes here, so a later change of the input does not alter the
// tree's odds.
std::shared_ptr<RootNode> AIBoxerBehaviorTree::newSimpleAI() const {
    const AIBoxerInput& input = aiBoxerInput;
    const NodePtr waitOrPush =
        AnyOf({Weighing(input.waiting, Leaf<WaitingTicker>()), Weighing(input.move(), Leaf<ShirkerTicker>(eventType))});
    const NodePtr response = AnyOf({BlockOrDodgeAndCounter(), InTurn({Leaf<NeedWaitingOrShirk>(), waitOrPush})});
    // Both branches can strike: with the same nodes, but each with a cursor of its own.
    const NodeList strike{Leaf<NeedStrike>(), AnyPunch<StrategyTicker>()};
    // When there is nothing to block or dodge, or the response fails, the defending branch tries a
    // strike instead.
    const NodePtr defence = FirstOf({InTurn({Leaf<NeedBlockOrDodge>(), response}), InTurn(strike)});
    const NodePtr fight = AnyOf({Weighing(input.block, defence), Weighing(input.strike(), InTurn(strike))});
    // The clinch and the rage punch get their turn only when the whole of `fight` fails.
    return std::make_shared<RootNode>(
        NodeList{FirstOf({fight, When<ClinchEvaluater, ClinchTicker>(), When<RagePunchEvaluater, RagePunchTicker>()})});
}

} // namespace Zembra::Korvan
