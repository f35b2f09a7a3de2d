#include "game/Global/GlobalManager.h"

#include "framework/Devs/Dev.h"
#include "framework/Times/DatePrefs.h"
#include "game/Achievements/KorvanAchievement.h"
#include "game/Data/KorvanPref.h"
#include "game/Data/KorvanSceneParam.h"
#include "game/Data/KorvanSqlite.h"
#include "game/Data/PrefKeys.h"
#include "game/Platform/Platform.h"
#include "game/Stores/SpecialEffects.h"
#include "game/Tutorials/TourSteps.h"
#include "host/time/Time.h"

namespace Zembra::Korvan {
namespace {

const Registered<GlobalManager> registered;

constexpr int secUpdate = 10;
constexpr double longAbsenceDays = 7;

/// What a special does is kept in the preferences, which may have been lost since it was bought.
void RestoreSpecials() {
    for (const std::shared_ptr<Props>& special : KorvanSqlite::GetInstance().GetShopSpectials()) {
        if (special->Own) ApplySpecial(*special);
    }
}

/// Whether the boxer has more of an attribute than a new one: only the gym panel's trainings and exercises give more,
/// and its tour lets no press through until it is over.
bool HasTrained(const Player& player) {
    const std::shared_ptr<Player> fresh = KorvanSceneParam::NewPlayerRow();
    constexpr float Player::*attributes[] = {&Player::Power, &Player::Resistance, &Player::Speed, &Player::Stamina,
                                             &Player::Health};
    return std::ranges::any_of(attributes,
                               [&](float Player::*attribute) { return player.*attribute > *fresh.*attribute; });
}

/// The lessons lead up to naming the boxer, which stores his row, and the tutorial's gift is on offer only before it: a
/// saved game with that row has done them and taken the gift, whatever the preferences have lost since. A boxer who
/// has trained has been through the gym panel's tour too. Nothing in the saved game proves the customisation's tour,
/// which may be left by "next" at any step, nor an exercise's instruction, whose gains a paid training gives as well:
/// those are taught again.
void RestoreLessons() {
    if (Prefs::GetInt(PrefKeys::isoverride) != 0) return;
    const Rows<Player> players = KorvanSqlite::GetInstance().GetPlayers();
    if (players.empty()) return;
    for (const char* done : {PrefKeys::newtutorialPlaying, PrefKeys::T_HpSt, PrefKeys::T_Punch,
                             PrefKeys::newtutorialProfile, PrefKeys::tutorialGiftTaken}) {
        Prefs::SetInt(done, 1);
    }
    if (!HasTrained(*players.front())) return;
    using namespace Tutorials;
    for (const std::type_info* step :
         {&typeid(GymFirst), &typeid(DailyTraining), &typeid(ImproveYou), &typeid(Tutorials::RagePunch),
          &typeid(PassiveSkils), &typeid(NeedVip), &typeid(GymEnd)}) {
        Prefs::SetInt(AbsTutorial::KeyOf(*step), 1);
    }
    Prefs::SetInt(PrefKeys::TapHere, 1); // The main menu's hint to the gym.
}

/// Runs on a fresh install too, and after the preferences were damaged.
void UpgradeOnce() {
    if (Prefs::GetInt(PrefKeys::isoverride) != 0) return;
    Dev::Log::D("change!!");
    Prefs::SetInt(PrefKeys::isoverride, 1);
    for (const auto upgrade :
         {&KorvanSqlite::changeCareer, &KorvanSqlite::changeSSIcon, &KorvanSqlite::changeProfileIcon}) {
        Guard("data upgrade", [&] { (KorvanSqlite::GetInstance().*upgrade)(); });
    }
    Guard("specials", RestoreSpecials);
    KorvanPref& pref = KorvanPref::GetInstance();
    pref.energyCurrent = pref.energyMax;
    pref.RefillGym();
}

void CarryOverTutorialFlags() {
    const int playing = Prefs::GetInt(PrefKeys::tutorialPlaying);
    const int profile = Prefs::GetInt(PrefKeys::tutorialProfile);
    Dev::Log::D("----------");
    Dev::Log::D("tutorialPlaying : ", playing);
    Dev::Log::D("tutorialProfile : ", profile);
    if (playing == 1) {
        Prefs::SetInt(PrefKeys::newtutorialPlaying, 1);
        Prefs::SetInt(PrefKeys::T_Punch, 1);
    }
    if (profile == 1) Prefs::SetInt(PrefKeys::newtutorialProfile, 1);
}

void CountLaunch() {
    KorvanAchievement& counters = KorvanAchievement::GetInstance();
    counters.openTimes += 1;
    Dev::Log::D("openTimes: ", counters.openTimes.Get());

    const DateTime now = DateTime::Now();
    if ((now - DatePrefs::Get(PrefKeys::welecomeback, now)).TotalDays() >= longAbsenceDays) counters.sevenDaysNot = 1;
    DatePrefs::Set(PrefKeys::welecomeback, now);
}

} // namespace

void GlobalManager::OnBecomeInstance() {
    // Before the loading screen chooses where the player begins.
    Guard("lessons", RestoreLessons);
}

void GlobalManager::OnStart() {
    Dev::Log::D("GlobalManager");
    UpgradeOnce();
    CarryOverTutorialFlags();
    if (Prefs::GetInt(PrefKeys::newtutorialPlaying) == 1) Platform::ShowSmall();
    CountLaunch();
}

void GlobalManager::OnUpdate() {
    if (Time::Now() - lastUpdate <= secUpdate) return;
    lastUpdate = Time::Now();
    KorvanAchievement& counters = KorvanAchievement::GetInstance();
    counters.oneGameSec += secUpdate;
    counters.totalGameSec += secUpdate;
}

} // namespace Zembra::Korvan
