/*
 * Ties the game's counters to its achievements. Setting a counter stores the number and then
 * checks the achievements listed for it, which read the counter back to decide. Separately, a row
 * of the achievements table is turned into an achievement by its class name, and that object can
 * pay the row's reward.
 */
#include "game/Achievements/KorvanAchievement.h"

#include "game/Achievements/KorvanDailyBonus.h"
#include "game/Data/KorvanSqlite.h"
#include "host/prefs/Prefs.h"

namespace Zembra::Korvan {

void KorvanAchievementEvent::OnReward() {
    if (achievements) KorvanSqlite::GetInstance().Reward(*achievements);
}

} // namespace Zembra::Korvan

namespace Zembra::Korvan::Achievements {

// The counter and the threshold are part of the type, so each achievement below needs no code of
// its own. The number passed to `OnHappen` is ignored in favour of the counter's present value.
template <Counter KorvanAchievement::*counter, int threshold>
struct AtLeast : KorvanAchievementEvent {
    bool OnHappen(int) override { return KorvanAchievement::GetInstance().*counter >= threshold; }
};

// The class names are stored: rows name them, and they key the preferences.
struct JustLoveIt : AtLeast<&KorvanAchievement::oneGameSec, 300> {};
// Both times are in seconds: an hour here, five minutes above.
struct Immersive : AtLeast<&KorvanAchievement::totalGameSec, 3600> {};
// `KorvanDailyBonus::UnlockNext` sets this counter to 1 on the last day.
struct Addictive : AtLeast<&KorvanAchievement::sevenDaysContinuously, 1> {};
struct WelcomeBack : AtLeast<&KorvanAchievement::sevenDaysNot, 1> {};
struct KorvanNovice : AtLeast<&KorvanAchievement::career1, 1> {};
struct KorvanRookie : AtLeast<&KorvanAchievement::career2, 1> {};
struct KorvanApprentice : AtLeast<&KorvanAchievement::career3, 1> {};
struct KorvanMavin : AtLeast<&KorvanAchievement::career4, 1> {};
struct KorvanExpert : AtLeast<&KorvanAchievement::career5, 1> {};
// These five share one counter, so every knock-down checks them all. At 30, the conditions of the
// first two hold and those of the other three do not.
struct KorvanMania : AtLeast<&KorvanAchievement::knockDownOpponent, 10> {};
struct KorvanFever : AtLeast<&KorvanAchievement::knockDownOpponent, 30> {};
struct KorvanCraze : AtLeast<&KorvanAchievement::knockDownOpponent, 50> {};
struct KorvanMadness : AtLeast<&KorvanAchievement::knockDownOpponent, 70> {};
struct KorvanFrenzy : AtLeast<&KorvanAchievement::knockDownOpponent, 100> {};
struct DailyTraining : AtLeast<&KorvanAchievement::dailyTraining, 1> {};
struct TrainingFrenzy : AtLeast<&KorvanAchievement::dailyTraining, 30> {};
struct Customization : AtLeast<&KorvanAchievement::customizationBuy, 1> {};
struct Attribute : AtLeast<&KorvanAchievement::attributeBuy, 1> {};
struct PowerfulSkill : AtLeast<&KorvanAchievement::skillBuy, 1> {};
struct RagePunch : AtLeast<&KorvanAchievement::ragePunchBuy, 1> {};
struct Invincible : AtLeast<&KorvanAchievement::ragePunchUse, 1> {};
struct SpecialBooster : AtLeast<&KorvanAchievement::shopSpecialBuy, 1> {};
struct MoreRings : AtLeast<&KorvanAchievement::shopRingBuy, 1> {};
struct FreeCoins : AtLeast<&KorvanAchievement::freeCoins, 10000> {};

struct DoubleSkills : KorvanAchievementEvent {
    // Wants exactly two: a count of 3 does not meet it.
    bool OnHappen(int) override { return KorvanAchievement::GetInstance().skillCount == 2; }
};

namespace {

// Rows reach these classes by name, so a new achievement belongs in this list as well as in the
// constructor below.
const Registered<JustLoveIt, Immersive, Addictive, WelcomeBack, KorvanNovice, KorvanRookie, KorvanApprentice,
                 KorvanMavin, KorvanExpert, KorvanMania, KorvanFever, KorvanCraze, KorvanMadness, KorvanFrenzy,
                 DailyTraining, TrainingFrenzy, Customization, Attribute, PowerfulSkill, DoubleSkills, RagePunch,
                 Invincible, SpecialBooster, MoreRings, FreeCoins>
    registered;

// Makes a new object for each class named, in that order, as the list that a counter checks.
template <class... Event>
Counter::Events Checks() {
    return {std::make_shared<Event>()...};
}

} // namespace

int Counter::Get() const {
    // A counter with a key reads the preferences each time, and its `value` is not consulted.
    return key ? Prefs::GetInt(key) : value;
}

// The number must be stored before the check, because the achievements read it back. With
// `knockDownOpponent` at 9, `+= 1` stores 10 and then `KorvanMania` finds 10 >= 10. Setting the
// same number again checks again.
void Counter::Set(int newValue) {
    value = newValue;
    if (key) Prefs::SetInt(key, newValue);
    UpdateHandler(newValue);
}

void Counter::UpdateHandler(int newValue) const {
    for (const auto& event : events) event->Check(newValue);
}

// An achievement must be listed under the counter that its condition reads; under another, it
// would be checked at the wrong moments. Nothing is checked here, only once a counter is set.
KorvanAchievement::KorvanAchievement()
    : oneGameSec(Checks<JustLoveIt>()), totalGameSec(Checks<Immersive>()), sevenDaysContinuously(Checks<Addictive>()),
      sevenDaysNot(Checks<WelcomeBack>()), career1(Checks<KorvanNovice>()), career2(Checks<KorvanRookie>()),
      career3(Checks<KorvanApprentice>()), career4(Checks<KorvanMavin>()), career5(Checks<KorvanExpert>()),
      knockDownOpponent(Checks<KorvanMania, KorvanFever, KorvanCraze, KorvanMadness, KorvanFrenzy>()),
      dailyTraining(Checks<DailyTraining, TrainingFrenzy>()), customizationBuy(Checks<Customization>()),
      attributeBuy(Checks<Attribute>()), skillBuy(Checks<PowerfulSkill>()), skillCount(Checks<DoubleSkills>()),
      ragePunchBuy(Checks<RagePunch>()), ragePunchUse(Checks<Invincible>()), shopSpecialBuy(Checks<SpecialBooster>()),
      shopRingBuy(Checks<MoreRings>()), freeCoins(Checks<FreeCoins>()),
      openTimes(Checks<KorvanDailyBonus>(), "Zembra.Korvan.Achievements.KorvanAchievement__openTimes") {}

std::shared_ptr<KorvanAchievementEvent> KorvanAchievement::GetAchievementEvent(std::shared_ptr<AchievementsRow> row) {
    // A row whose `Achieve` is `KorvanFever` asks for `Zembra.Korvan.Achievements.KorvanFever`.
    const auto event = Types::Create<KorvanAchievementEvent>("Zembra.Korvan.Achievements." + row->Achieve);
    if (event) {
        // The row is moved only on this branch, since the other still reads its name.
        event->achievements = std::move(row);
    } else {
        Faults::Record("There is no achievement " + row->Achieve);
    }
    return event;
}

} // namespace Zembra::Korvan::Achievements
