/*
 * Writes a practised player's progress straight into the settings and the database, then drives
 * the menus to his next bout. Save has to come before the game opens. ReachMenu then closes the
 * pop-ups that would be in the way of EnterCareerBout, which starts at the main menu.
 */
#include "players/Veteran.h"

#include "game/Career/CareerAdvance.h"
#include "game/Data/KorvanSqlite.h"
#include "game/Data/PrefKeys.h"
#include "game/Utils/R.h"
#include "host/prefs/Prefs.h"
#include "players/Contender.h"

namespace Zembra::Korvan::Veteran {
namespace {

constexpr int coins = 30'000, bucks = 600;
constexpr float power = 75, health = 75;
/// The menu takes presses this long before the daily bonus opens.
constexpr double restOfIntroSeconds = 2.5;

} // namespace

void Save(int careerWins) {
    using namespace PrefKeys;
    Seat::SkipTutorials();
    for (const Key done : {TapFight, TapHere, profilenextbtn, tutorialGiftTaken}) Prefs::SetInt(done, 1);

    KorvanSqlite& database = KorvanSqlite::GetInstance();
    database.Transact([&] {
        database.SetCoins(coins);
        database.SetBucks(bucks);
        database.ChangePlayer([](const std::shared_ptr<Player>& player) {
            player->Name = "Veteran";
            player->Power = power;
            player->Health = health;
        });
        // Integer division picks the career: were `winsForTitle` 4, wins 0 to 3 would go to index
        // 0 and win 4 to index 1. Too many wins make `at` throw.
        for (int win = 0; win < careerWins; ++win)
            AdvanceCareer(database.GetCareers().at(win / CareerRecord::winsForTitle), true);
    });
}

void ReachMenu(Seat& seat) {
    seat.WaitForScene(R::Scene::KorvanMainMenu);
    // The bonus may already be open when the menu is first looked at, so either button will do.
    // The step that follows gives a late pop-up time to open before it is looked for.
    seat.WaitUntil("the menu", [] { return Seat::CanPress("btn_mm_career") || Seat::CanPress("close_dailybonus"); });
    seat.game->Step(restOfIntroSeconds);
    for (const char* button : {"close_dailybonus", "close_limited"}) {
        if (Seat::CanPress(button)) seat.Press(button);
    }
}

void EnterCareerBout(Seat& seat) {
    for (const char* button : {"btn_mm_career", "career_next"}) seat.Press(button);
    seat.WaitForScene(R::Scene::KorvanSelectBoxer);
    seat.game->Step(Seat::settlingSeconds);
    if (Seat::CanPress("ranknext")) seat.Press("ranknext");
    seat.Click("fight01");
    seat.WaitForScene(R::Scene::KorvanPlaying);
}

void FightInCareer(Seat& seat) {
    EnterCareerBout(seat);
    Fighter(seat, Styles::regular, 1).Fight();
}

} // namespace Zembra::Korvan::Veteran
