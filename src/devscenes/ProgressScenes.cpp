// These scenes change the saved progress: achievements, a championship and purchases.
#include "framework/Devs/Dev.h"
#include "framework/Devs/DevException.h"
#include "framework/Events/EventManager.h"
#include "game/Achievements/KorvanAchievement.h"
#include "game/Career/CareerManager.h"
#include "game/Data/KorvanSceneParam.h"
#include "game/Data/KorvanSqlite.h"
#include "game/Stores/KorvanStore.h"
#include "game/Stores/StoreItems.h"
#include "game/Utils/R.h"
#include "host/scene/Component.h"
#include "host/ui/DebugGui.h"

namespace Zembra::Korvan::DevScenes {

/// Drives every achievement counter, and logs each achievement that is reached.
class BATest : public Component {
    void OnStart() override {
        EventManager::GetInstance().Register<AbsAchievementEvent>(
            {this, [](const AbsAchievementEvent& event) { Dev::Log::D("OnAchievementEvent:", event.GetKey()); }});

        KorvanAchievement& counters = KorvanAchievement::GetInstance();
        counters.oneGameSec = 300;
        counters.totalGameSec += 3600;
        counters.sevenDaysContinuously += 1;
        counters.sevenDaysNot += 1;
        for (auto* career :
             {&counters.career1, &counters.career2, &counters.career3, &counters.career4, &counters.career5}) {
            *career += 1;
        }
        for (const int knockDowns : {10, 20, 20, 20, 20, 20}) counters.knockDownOpponent += knockDowns;
        for (const int exercises : {1, 30}) counters.dailyTraining += exercises;
        counters.customizationBuy += 1;
        counters.attributeBuy += 1;
        counters.skillBuy += 1;
        counters.skillCount = 2;
        counters.ragePunchBuy += 1;
        counters.ragePunchUse += 1;
        counters.shopSpecialBuy += 1;
        counters.shopRingBuy += 1;
        counters.freeCoins += 10000;
    }
};

/// Each press of its button plays one day of a championship, with a draw for the player.
class CareerTest : public Component {
    static constexpr Rect button{100, 100, 200, 200};

    void OnCreate() override {
        career.emplace(KorvanSceneParam::Get<KorvanSelectBoxerParam>(R::Scene::KorvanSelectBoxer)->career);
    }

    void OnDebugGui() override {
        if (!career || !DebugGui::Button(button, "Career Test")) return;
        const int opponentIndex = career->NextOpponentIndex();
        Dev::Log::D("debug opponentIndex:", opponentIndex);
        career->Fight(career->PlayerIndex(), opponentIndex, CareerManager::MatchResult::Draw, 1, 1);
        career->Loop();
        career->Update();
    }

    std::optional<CareerManager> career;
};

/// Buys two specials at the prices of two arbitrary rows. Without both rows it is a fault, and nothing is bought.
class StoreTest : public Component {
    static constexpr std::size_t doubleRewardsRow = 10, gymVipRow = 11;

    template <class Item>
    static void Buy(const std::shared_ptr<Props>& row) {
        const auto item = std::make_shared<Item>();
        item->SetProps(row);
        item->Buy(KorvanStore::GetInstance());
    }

    void OnStart() override {
        Dev::Log::D("StoreTest");
        const Rows<Props> rows = KorvanSqlite::GetInstance().SelectAll<Props>();
        if (rows.size() <= gymVipRow) throw DevException(fmt::format("there are only {} Props rows", rows.size()));
        Buy<DoubleRewards>(rows[doubleRewardsRow]);
        Buy<GymVIPA>(rows[gymVipRow]);
    }
};

namespace {
const Registered<BATest, CareerTest, StoreTest> registered;
}

} // namespace Zembra::Korvan::DevScenes
