/*
 * Buys rows of the database and items of the store and checks money, ownership and the order of
 * notices. The fixture is itself the listener for both, and its callbacks and the StoreEvent
 * listener write to one trace, so a single comparison shows who was told first. Priced prepares a
 * purchase, and Restart reopens the stored data to tell what was written from what was only in
 * memory. After a restart the singletons are new ones, so db and store must not be used any more.
 */
#include "framework/Stores/StoreEvent.h"
#include "game/Achievements/KorvanAchievement.h"
#include "game/Data/KorvanPref.h"
#include "game/Data/KorvanSqlite.h"
#include "game/Data/Purchase.h"
#include "game/Data/RowLists.h"
#include "game/Stores/KorvanStore.h"
#include "game/UI/Selector/UIPlayerSelector.h"
#include "host/core/Files.h"

#include "support/SceneChange.h"
#include <filesystem>

namespace Zembra::Korvan {
namespace {

class Purchases : public SceneChangeTest, public PropsListener, public StoreListener {
protected:
    Purchases() {
        EventManager::GetInstance().Register<StoreEvent>(
            [this](const StoreEvent& event) { trace += EnumName(event.storeEventType) + event.value + " "; });
    }

    void OnBuySuccess() override { trace += "bought "; }
    void OnBuyFail() override { trace += "refused "; }
    void OnBuy(BuyStatus status) override { trace += EnumName(status) + " "; }
    void OnUse(UseStatus) override {}

    /// Prices the row at 10 and leaves the player with that many bucks.
    template <class Row>
    Row& Priced(Row& row, int bucks) {
        row.Currency = "Bucks";
        row.NumCurrency = 10;
        db.SetBucks(bucks);
        // Cleared last, so that whatever setting the balance reports is not taken for part of the
        // purchase.
        trace.clear();
        return row;
    }

    KorvanSqlite& db = KorvanSqlite::GetInstance();
    KorvanStore& store = KorvanStore::GetInstance();
    std::string trace;
};

TEST_F(Purchases, TheExactPriceBuysAndOneLessChangesNothing) {
    const std::shared_ptr<Props> gloves = db.GetProps("Gloves_07");
    EXPECT_FALSE(db.Buy(Priced(*gloves, 9), this));
    // With 9 bucks against a price of 10 the listener hears before the event goes out, and the
    // balance stays as it was.
    EXPECT_EQ(trace, "refused CurrencyNotEnoughBucks ");
    EXPECT_EQ(db.GetBucks(), 9);
    EXPECT_FALSE(gloves->Own || db.Own("Gloves_07"));

    EXPECT_TRUE(db.Buy(Priced(*gloves, 10), this));
    EXPECT_EQ(trace, "bought CurrencyUpdate ");
    EXPECT_EQ(db.GetBucks(), 0);
    EXPECT_TRUE(gloves->Own && db.Own("Gloves_07"));
}

TEST_F(Purchases, TheStoreCountsASkillOnlyWhenItIsPaid) {
    const std::shared_ptr<Skill> skill = FindRow(db.GetSkills(), &Skill::Own, false);
    store.Buy(Priced(*skill, 9), this);
    EXPECT_EQ(trace, "Fail_NotEnough CurrencyNotEnoughBucks ");
    // 12 bucks less the price of 10 leave 2. The store tells its listener of success only after
    // the balance has been reported.
    store.Buy(Priced(*skill, 12), this);
    EXPECT_EQ(trace, "CurrencyUpdate Success ");
    EXPECT_EQ(db.GetBucks(), 2);
    EXPECT_TRUE(FindRow(db.GetSkills(), &Skill::UID, skill->UID)->Own);
    EXPECT_EQ(KorvanAchievement::GetInstance().skillBuy.Get(), 1);
}

TEST_F(Purchases, APurchaseThatCannotBeStoredTakesNoMoney) {
    const std::shared_ptr<Scene> ring = db.GetScenes().back();
    db.DropTable(*ring);
    // The database passes the failure on as an exception, while the store below turns it into Fail
    // and the one fault counted at the end. Priced runs once, so the trace covers both tries.
    EXPECT_ANY_THROW(db.Buy(Priced(*ring, 10), this));
    store.Buy(*ring, this);
    EXPECT_EQ(trace, "CurrencyUpdate CurrencyUpdate Fail ") << "each refusal has the balances shown again";
    EXPECT_EQ(db.GetBucks(), 10);
    EXPECT_TRUE(ring->Locked);
    EXPECT_EQ(TakeFaults().size(), 1U);
}

TEST_F(Purchases, AChampionshipComesWithItsFirstBoxerIfHeExists) {
    // One of the two championships now has no first boxer to unlock, and both must still be sold,
    // here without a listener.
    db.Delete(db.GetBoxer(32));
    for (const int no : {3, 4}) {
        EXPECT_TRUE(db.Buy(Priced(*FindRow(db.GetCareers(), &Career::No, no), 10), nullptr));
        EXPECT_EQ(FindRow(db.GetCareers(), &Career::No, no)->State, "Available");
    }
    EXPECT_TRUE(db.GetBoxer(12)->Locked);
    EXPECT_FALSE(db.GetBoxer(22)->Locked);
}

TEST_F(Purchases, ABoughtBoxerIsUnlockedInWhicheverSelectorIsThere) {
    const Ref<UIPlayerSelector> opponents = NewWith<UIPlayerSelector>("UIPlayer2");
    EXPECT_TRUE(db.Buy(Priced(*db.GetBoxer(5), 10), this));
    EXPECT_FALSE(db.GetBoxer(5)->Locked);
    for (const auto& info : opponents->Items()) {
        const int no = info->boxer->No;
        // Boxer 2 is expected to be open without being bought, 5 because of the purchase, and the
        // rest locked.
        EXPECT_EQ(info->boxer->Locked, no != 2 && no != 5) << no;
    }
}

TEST_F(Purchases, ASpecialAndItsPaymentAreStoredTogetherOrNotAtAll) {
    // A folder in place of a journal keeps that file from being written.
    for (const char* blocked : {"korvan.db-journal", "prefs.db-journal", ""}) {
        SCOPED_TRACE(blocked);
        const std::string journal = dataFolder.Path() + "/" + blocked;
        const std::shared_ptr<Props> special = KorvanSqlite::GetInstance().GetProps("ShopSpecial_04");
        special->NumCurrency = 10;
        KorvanSqlite::GetInstance().SetBucks(10);
        trace.clear();
        if (*blocked) std::filesystem::create_directory(journal);
        KorvanStore::GetInstance().Buy(*special, this);
        // Removed before the restart, so that the reopened data finds its journal's place free.
        if (*blocked) std::filesystem::remove(journal);
        Restart();
        const bool isBought = !*blocked;
        EXPECT_THAT(trace, ::testing::EndsWith(isBought ? "Success " : "Fail "));
        EXPECT_EQ(KorvanSqlite::GetInstance().GetBucks(), isBought ? 0 : 10);
        EXPECT_EQ(KorvanPref::GetInstance().coefPlayReward.Get(), isBought ? 2 : 1);
        EXPECT_EQ(KorvanSqlite::GetInstance().Own("ShopSpecial_04"), isBought);
        // Drops the faults of a failed purchase, which this test does not look at.
        TakeFaults();
    }
}

TEST_F(Purchases, APaymentMayHoldAnotherButNoPlainTransactionMayHoldOne) {
    // A plain transaction's commit would come after the payment's preferences had been counted as stored.
    EXPECT_THROW(db.Transact([&] { Purchase::Settle(db, [] {}); }), std::logic_error);
    const auto nested = [](bool fails) {
        KorvanSqlite& database = KorvanSqlite::GetInstance(); // A restart makes another.
        Purchase::Settle(database, [&] {
            Prefs::SetInt("outer", 1);
            // The inner failure is caught inside the outer payment, which can then still be
            // stored: outer is kept while inner and the coins are undone.
            try {
                Purchase::Settle(database, [&] {
                    Prefs::SetInt("inner", 1);
                    database.SetCoins(1);
                    if (fails) throw std::runtime_error("refused");
                });
            } catch (const std::runtime_error&) {
            }
        });
    };
    // The failing payment goes first, because inner would already be stored after one that
    // succeeds.
    nested(true);
    Restart();
    EXPECT_EQ(Prefs::GetInt("outer"), 1);
    EXPECT_FALSE(Prefs::Has("inner"));
    EXPECT_NE(KorvanSqlite::GetInstance().GetCoins(), 1);
    nested(false);
    Restart();
    EXPECT_EQ(Prefs::GetInt("inner"), 1);
    EXPECT_EQ(KorvanSqlite::GetInstance().GetCoins(), 1);
}

TEST_F(Purchases, EverySpecialIsAnItemThatIsBoughtOnce) {
    for (const std::shared_ptr<Props>& special : db.GetShopSpectials()) {
        const std::shared_ptr<StoreItem> item = KorvanStore::NewStoreItem(special);
        // 25 bucks would pay twice, so the second try is refused for ownership and not for the
        // balance, which stays at 15.
        Priced(*special, 25);
        item->Buy(this, store);
        item->Buy(this, store);
        EXPECT_EQ(trace, "Success Fail_Bought ") << special->Name;
        EXPECT_EQ(db.GetBucks(), 15);
    }
    const KorvanPref& pref = KorvanPref::GetInstance();
    EXPECT_EQ(pref.coefPlayReward.Get(), 2);
    EXPECT_EQ(pref.coefTrainingTimes.Get(), 2);
    EXPECT_EQ(pref.coefTrainingCost.Get(), 0.5f);
    EXPECT_THROW(KorvanStore::NewStoreItem(db.GetProps("Gloves_07")), ContentError);
}

} // namespace
} // namespace Zembra::Korvan
