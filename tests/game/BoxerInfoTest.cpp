/*
 * Drives one debug player through health, stamina, anger, gear and prices, and compares the
 * recorded events and numbers with fixed expectations. The fixture subscribes to the model with a
 * scene object as the owner of the subscription, so events raised by a setter collect in a vector
 * while that object lives. Rest and price also depend on shared singletons, the round manager and
 * the preferences, which the tests set before they ask.
 */
#include "game/Data/BoxerInfo.h"
#include "game/Data/KorvanPref.h"
#include "game/Data/KorvanSceneParam.h"
#include "game/Game/RoundManager.h"
#include "support/EngineTest.h"

namespace Zembra::Korvan {
namespace {

using namespace ::testing;
using Event = BoxerInfo::BoxerEvent;
using enum Event;

class BoxerModel : public EngineTest {
protected:
    BoxerModel() {
        // Reset comes before the subscription, so whatever it raises stays out of the recorded
        // events.
        info->Reset();
        info->onBoxerEvent.Add({&*listener, [this](Event event) { events.push_back(event); }});
    }

    static std::shared_ptr<Props> Item(const std::string& type, const std::string& id, float bonus) {
        auto prop = std::make_shared<Props>();
        prop->SubPropType = type;
        prop->PropID = id;
        // Power and Stamina get the same bonus, so a test can check the sum of the gear through
        // either.
        prop->Power = prop->Stamina = bonus;
        return prop;
    }

    std::shared_ptr<BoxerInfo> info = KorvanSceneParam::GetDebugPlayer();
    Ref<SceneObject> listener = SceneObject::Create("listener");
    std::vector<Event> events;
};

TEST_F(BoxerModel, EveryChangeOfHealthRaisesTheEventsOfItsLevel) {
    // The order within a row matters. 500 is held to 100, 30 already counts as low, 20 makes the
    // clinch ready, and at 0.1 Dead replaces the level event and comes first.
    const std::pair<float, std::vector<Event>> cases[] = {{500, {ClinchUnready, HealthNormal, HealthChange}},
                                                          {31, {ClinchUnready, HealthNormal, HealthChange}},
                                                          {30, {ClinchUnready, HealthLow, HealthChange}},
                                                          {20, {ClinchReady, HealthLow, HealthChange}},
                                                          {0.1f, {Dead, ClinchUnready, HealthChange}}};
    for (const auto& [health, expected] : cases) {
        events.clear();
        info->SetCurrentHealth(health);
        EXPECT_EQ(events, expected) << health;
        EXPECT_LE(info->CurrentHealth(), 100);
    }
    // The last case set 0.1, which is stored as a plain 0.
    EXPECT_EQ(info->CurrentHealth(), 0);
}

TEST_F(BoxerModel, HeRegeneratesOnlyWhileHeIsOnHisFeet) {
    const auto regenerateForASecond = [&] {
        for (int i = 0; i < 60; ++i) {
            RunFrames();
            info->RecoverHealth();
            info->RecoverStamina();
        }
    };
    // -5 is held to 0, and a second of regeneration must not lift a boxer who is down.
    info->SetCurrentHealth(-5);
    regenerateForASecond();
    EXPECT_EQ(info->CurrentHealth(), 0);

    info->RecoverSuccess();
    regenerateForASecond();
    EXPECT_NEAR(info->CurrentHealth(), 50.25f, 0.01f);
    EXPECT_NEAR(info->CurrentStamina(), 75, 0.01f);
}

TEST_F(BoxerModel, EachRestRestoresATenthLessThanTheOneBefore) {
    info->SetCurrentHealth(10);
    // The gains are 30, 27 and 24.3, each nine tenths of the one before. The fourth would be 21.87
    // and reach 113.17, so it stops at 100.
    for (const auto& [round, health] : {std::pair{0, 40.0f}, {1, 67.0f}, {2, 91.3f}, {3, 100.0f}}) {
        RoundManager::GetInstance().currentRound = round;
        info->NextRound();
        EXPECT_NEAR(info->CurrentHealth(), health, 0.01f) << round;
    }
}

TEST_F(BoxerModel, ADestroyedListenerHearsNothing) {
    info->SetAnger(1.5f);
    EXPECT_EQ(info->Anger(), 1);
    // Musth was raised while the listener lived. The events of the knockout that follows must not
    // reach the vector.
    listener->Destroy();
    RunFrames();
    info->SetCurrentHealth(0);
    EXPECT_THAT(events, ElementsAre(Musth));
}

TEST_F(BoxerModel, WhatHeWearsAddsUpAndANewItemReplacesTheOneInItsSlot) {
    BoxerInfo dressed(info->boxer, {Item("5_Gloves", "Gloves_01", 5), Item("7_Shoes", "Shoes_01", 2),
                                    Item("7_Shoes", "Shoes_02", 90)});
    // Of two items for one slot in the constructor's list the first counts: 100 + 5 + 2 is 107,
    // doubled 214. Shoes_02 with its 90 is left out.
    dressed.powerCoef = 2;
    EXPECT_EQ(dressed.Power(), 214);

    dressed.SetProp(Item("5_Gloves", "Gloves_09", 48));
    // SetProp does replace: 100 + 48 + 2. The power coefficient has no part in stamina.
    EXPECT_EQ(dressed.Stamina(), 150);
    // Asked of info, not of dressed: the new gloves show through the boxer that both use.
    EXPECT_EQ(info->GlovesTexture(), "Textures/Gloves/Gloves_09_D");
    EXPECT_THROW(dressed.SetProp(Item("5_Shop-Special", "ShopSpecial_01", 0)), ContentError);

    dressed.onBoxerEvent.Add([this](Event event) { events.push_back(event); });
    // With 150 stamina a limit of 30 percent would be 45 and make 31 low as well. It stays at the
    // limit of a boxer without gear.
    dressed.SetCurrentStamina(31);
    dressed.SetCurrentStamina(29);
    EXPECT_THAT(events, ElementsAre(StaminaNormal, StaminaLow)) << "gear does not move the threshold";

    EXPECT_EQ(dressed.OnlyStamina(), 150);
    // For a boxer who belongs to a championship the 50 from the gear drop out of this number.
    dressed.boxer->Career = "Career_1";
    EXPECT_EQ(dressed.OnlyStamina(), 100);
}

TEST_F(BoxerModel, APointCostsMoreAndMoreCoinsAndThenBucks) {
    // From 110 on the currency changes. The discount applies to -1 like to a price: half of it
    // comes out as 0.
    const std::tuple<float, float, const char*, int> cases[] = {
        {100, 1, "Coins", 50},   {103, 0.5f, "Coins", 100}, {109.5f, 1, "Coins", 500}, {110, 1, "Bucks", 2},
        {110, 0.5f, "Bucks", 1}, {999, 1, "Bucks", -1},     {999, 0.5f, "Bucks", 0}};
    for (const auto& [speed, discount, currency, price] : cases) {
        info->boxer->Speed = speed;
        KorvanPref::GetInstance().coefTrainingCost = discount;
        EXPECT_EQ(info->GetUpdateCurrency(BoxerInfo::AttributeType::Speed), currency) << speed;
        EXPECT_EQ(info->GetUpdateCount(BoxerInfo::AttributeType::Speed), price) << speed;
    }
}

} // namespace
} // namespace Zembra::Korvan
