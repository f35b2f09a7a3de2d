/*
 * Sets up a bout by filling the playing scene's parameters before that scene is loaded, lets the
 * fighter finish it and sums the results in a Tally, whose own count of bouts ends the loop.
 */
#include "players/StagedBouts.h"

#include "game/Data/KorvanSceneParam.h"
#include "game/Data/KorvanSqlite.h"
#include "game/Utils/R.h"
#include "host/scene/SceneLoader.h"

namespace Zembra::Korvan {

void Tally::Add(const BoutResult& result) {
    ++bouts;
    wins += result.won;
    decisions += result.wentTheDistance;
    seconds += result.seconds;
    if (result.won) healthLeft += result.healthLeft;
}

std::string Tally::ToString() const {
    // Health is summed over wins alone, so it is divided by wins: 0.5 and 0.7 left give 60%. The
    // divisor of at least 1 prints zeros when there was no bout or no win.
    return fmt::format("won {} of {}, {} lost on time, {:.0f} s a bout, {:.0f}% health left after a win", wins, bouts,
                       decisions, seconds / std::max(bouts, 1), 100 * healthLeft / std::max(wins, 1));
}

Tally StageBouts(Seat& seat, Fighter& fighter, int opponentNo, int bouts) {
    KorvanSqlite& database = KorvanSqlite::GetInstance();
    Tally tally;
    while (tally.bouts < bouts) {
        const std::shared_ptr<Boxer> opponent = database.GetBoxer(opponentNo);
        if (!opponent) throw std::runtime_error(fmt::format("There is no boxer {}.", opponentNo));
        const auto bout = KorvanSceneParam::Get<KorvanPlayingSceneParam>(R::Scene::KorvanPlaying);
        bout->player1Info = database.GetPlayerInfo();
        bout->player2Info = std::make_shared<BoxerInfo>(opponent);
        bout->scene = database.GetScenes().front();
        SceneLoader::Load(R::Scene::KorvanPlaying);
        seat.WaitForScene(R::Scene::KorvanPlaying);
        tally.Add(fighter.Fight());
    }
    return tally;
}

} // namespace Zembra::Korvan
