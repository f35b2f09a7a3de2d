/*
 * Copies the data of the bout into labels and sprites. `BoutAdapter` takes both boxers' infos from
 * the scene parameter at the start, and the adapters built on it draw from them. The fight panel
 * and the round statistics are written anew in every frame, the latter with figures from
 * `RoundManager`, while the portraits are composed once.
 */
#include "game/Hud/BoutAdapters.h"

#include "framework/CS/Invariant.h"
#include "game/Boxer/RenderBoxer.h"
#include "game/Data/KorvanSceneParam.h"
#include "game/Game/RoundManager.h"
#include "game/Hud/PlayingCommands.h"
#include "game/Utils/R.h"
#include "game/Utils/StringUtils.h"

namespace Zembra::Korvan {
namespace {

const Registered<PlayingPanelAdapter, BoxerIconAdapter, RoundStatsAdapter> registered;

// Writes the figure to one label and empties the other, so a figure that stops being the lower one
// leaves no old text behind. Without a `lowLabel`, the plain label takes lower figures too.
void ShowFigure(const std::string& figure, bool isLower, const Ref<Label>& label, const Ref<Label>& lowLabel) {
    const bool showLow = isLower && lowLabel;
    label->text = showLow ? "" : figure;
    if (lowLabel) lowLabel->text = showLow ? figure : "";
}

} // namespace

void BoutAdapter::OnStart() {
    const auto param = KorvanSceneParam::Get<KorvanPlayingSceneParam>(R::Scene::KorvanPlaying);
    player1Info = param->player1Info;
    player2Info = param->player2Info;
}

void PlayingPanelAdapter::BoxerInfoUI::Describe(Fields& fields) {
    fields("uiPlayerName", uiPlayerName)("uiPlayerHealth", uiPlayerHealth);
    fields("uiPlayerStamina", uiPlayerStamina)("uiPlayerAnger", uiPlayerAnger);
}

void PlayingPanelAdapter::BoxerInfoUI::Show(const BoxerInfo& info) const {
    uiPlayerName->text = info.Name();
    uiPlayerHealth->fillAmount = info.HealthPercent();
    uiPlayerAnger->fillAmount = info.anger;
    uiPlayerStamina->fillAmount = info.StaminaPercent();
}

void PlayingPanelAdapter::OnStart() {
    BoutAdapter::OnStart();
    Commander::GetInstance().Execute<BloodShow>(false);
    // The panel stays away until `GameInfoAdapter` executes the same command with true, at the
    // latest step of the round's start or after an interruption.
    Commander::GetInstance().Execute<PlayingFight>(false);
}

void PlayingPanelAdapter::OnUpdate() {
    if (!player1Info || !player2Info) return; // The database could not be read.
    player1UI.Show(*player1Info);
    player2UI.Show(*player2Info);
}

void BoxerIconAdapter::BoxerIconUI::Show(const Boxer& boxer) const {
    // The parts are joined first and then put in lower case: a body "A" with a face "B" asks for
    // the sprite "a-b".
    head->SetSpriteName(Invariant::ToLower(boxer.Body + "-" + boxer.Face));
    hair->SetSpriteName(Invariant::ToLower(boxer.Hair));
    beard->SetSpriteName(Invariant::ToLower(boxer.Beard));
    moustache->SetSpriteName(Invariant::ToLower(boxer.Moustache));
    hair->color = beard->color = moustache->color = StringUtils::ToColor(RenderBoxer::HairColorOf(boxer));
}

void BoxerIconAdapter::OnStart() {
    BoutAdapter::OnStart();
    player1UI.Show(*player1Info->boxer);
    player2UI.Show(*player2Info->boxer);
}

void RoundStatsAdapter::RoundStatsViewHolder::Describe(Fields& fields) {
    fields("name", name)("thrown", thrown)("landed", landed)("percent", percent);
    fields("thrownLow", thrownLow)("landedLow", landedLow)("percentLow", percentLow)("ko", ko)("nation", nation);
}

void RoundStatsAdapter::SetView(const RoundStatsViewHolder& viewHolder, const PlayerStats* stats,
                                const PlayerStats* opponentStats, const BoxerInfo* playerInfo) {
    if (!stats || !playerInfo) return;
    // Without an opponent the boxer is compared with himself. No figure is then lower, so all of
    // them go to the plain labels.
    const PlayerStats& other = opponentStats ? *opponentStats : *stats;

    viewHolder.name->text = playerInfo->Name();
    if (viewHolder.nation) viewHolder.nation->SetSpriteName(playerInfo->Nation());
    // The comparison is strict: with 12 punches against 15 only the 12 goes to its low label, and
    // with equal numbers both sides use the plain one.
    ShowFigure(std::to_string(stats->thrown), stats->thrown < other.thrown, viewHolder.thrown, viewHolder.thrownLow);
    ShowFigure(std::to_string(stats->landed), stats->landed < other.landed, viewHolder.landed, viewHolder.landedLow);
    ShowFigure(StringUtils::ToPercent(stats->PCT()), stats->PCT() < other.PCT(), viewHolder.percent,
               viewHolder.percentLow);
    if (viewHolder.ko) viewHolder.ko->text = playerInfo->Stat();
}

void RoundStatsAdapter::OnUpdate() {
    RoundManager& rounds = RoundManager::GetInstance();
    const PlayerStats* first = rounds.Player1Stats();
    const PlayerStats* second = rounds.Player2Stats();
    // The statistics change places in the second call, so that each side is measured against the
    // other. An info that is missing arrives as a null pointer, which `SetView` passes over.
    SetView(player1Stats, first, second, player1Info.get());
    SetView(player2Stats, second, first, player2Info.get());
}

} // namespace Zembra::Korvan
