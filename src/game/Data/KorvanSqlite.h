#pragma once

#include "framework/Datas/Sqlites/Orm/SqliteOrmModel.h"
#include "game/Achievements/KorvanAchievementEvent.h"
#include "game/Data/BoxerInfo.h"
#include "game/Data/BoxerJsonGenerator.h"
#include "game/Data/PropsListener.h"
#include "host/core/Math.h"

namespace Zembra::Korvan {

/// The game database, korvan.db: the content rows, and the player's progress in them. The preferences' file is
/// attached to its connection as `PREFS_SCHEMA`, so that a payment stores both in one transaction (see `Purchase`).
///
/// Every query reads its table afresh and answers new objects; a change is stored only by `Update` or `InsertOrUpdate`.
/// A look-up that finds nothing answers null, unless it says otherwise. After `CloseConnection` the next use opens the
/// file again. Worker jobs may read and write rows once the main thread has made the instance.
class KorvanSqlite final : public SqliteOrmModel {
public:
    static constexpr const char* DB_NAME = "korvan.db";
    static constexpr const char* CURRENCY_COINS = "Coins";
    static constexpr const char* CURRENCY_BUCKS = "Bucks";
    static constexpr const char* PREFS_SCHEMA = "prefs";

    /// The first call opens the file and gives it the tables, and the rows of the content, that it lacks.
    static KorvanSqlite& GetInstance();
    /// The generator, without opening the database.
    static BoxerJsonGenerator& WorkaroundNewGenerator();

    KorvanSqlite();

    /// Why the saved game in `file` must go back to the set of the last start, or nothing when it is sound; `copy` is
    /// that set's saved game, or empty when there is none. What the mender would make up for in the player's own rows
    /// counts too, so that no set is made of a file before it is mended. It reads only: whatever it tries, it undoes.
    /// Runs before the game opens its files (see `SavedSet`). Throws `SqliteException` when it cannot look.
    static std::optional<std::string> FindDamage(const std::string& file, const std::string& copy);

    std::string GetDbName() const override { return DB_NAME; }
    Generator& NewGenerator() override { return WorkaroundNewGenerator(); }

    // Boxers (KorvanSqliteBoxers.cpp)

    /// By `No`.
    Rows<Boxer> GetBoxers();
    std::shared_ptr<Boxer> GetBoxer(int no);
    /// The boxers of these ids, each of the row alone, and then the player. An id without a row adds nothing.
    BoxerInfos GetBoxers(const std::vector<std::string>& ids);

    /// Empty until the player's boxer is first saved; until then the next two answer a new default player.
    Rows<Player> GetPlayers() { return SelectAll<Player>(); }
    std::shared_ptr<Player> GetPlayer();
    std::shared_ptr<BoxerInfo> GetPlayerInfo();
    /// Reads the player's row, changes it and stores it as one step, so that nothing saved meanwhile is lost.
    void ChangePlayer(const std::function<void(const std::shared_ptr<Player>&)>& change);

    /// The saved player, then every boxer by `No`. Afterwards the pending profile is stored: the nation, and with it
    /// the name, that the player has chosen in this run.
    BoxerInfos GetBoxerInfos();
    /// The same without storing anything.
    BoxerInfos GetBoxerInfosWithPlayer();
    /// An unlocked entry of `GetBoxerInfos`, never its last; `OutoFightOppent` when there is none.
    std::shared_ptr<BoxerInfo> RandomBoxer();
    /// The unlocked boxer with the highest `No`; the first when all are locked. Throws without any boxer.
    std::shared_ptr<BoxerInfo> OutoFightOppent();
    static std::shared_ptr<BoxerInfo> GetDebugOppent();

    /// Every boxer once, as a ring that has the saved player after the last of them; these store the pending profile.
    /// The list starts at the last unlocked boxer,
    BoxerInfos GetOpponentInfos();
    /// or at the one before him if there is one,
    BoxerInfos adaptOpponentInfos();
    /// or at the boxer whose `No` is `j`.
    BoxerInfos adaptOpponentInfosNo(int j);

    /// Unlocks boxers by `orderCol`, but only in a list that it drops: nothing is stored.
    void Unlock(int oCol);

    // Items, skills, rings, championships and nations (KorvanSqlite.cpp)

    /// The items of a category, by `No`.
    Rows<Props> GetProps(const PropsType& propsType);
    /// By `orderCol`.
    Rows<Props> GetShopSpectials();
    std::shared_ptr<Props> GetProp(int no);
    /// By its name and that of its category.
    std::shared_ptr<Props> GetProp(const std::string& name, const std::string& typeName);
    std::shared_ptr<Props> GetPropPID(const std::string& propId) { return GetProps(propId); }
    std::shared_ptr<Props> GetProps(const std::string& propId) { return GetProps(propId, SelectAll<Props>()); }
    static std::shared_ptr<Props> GetProps(const std::string& propId, const Rows<Props>& rows);

    Rows<Skill> GetSkills() { return SelectAll<Skill>(); }
    Rows<RagePunch> GetRagePunchs() { return SelectAll<RagePunch>(); }
    /// These three throw `ContentError` when the boxer names a row that does not exist. He need not have a skill.
    std::shared_ptr<Skill> GetSkill1(const Boxer& boxer) { return GetSkill(boxer.Skill1); }
    std::shared_ptr<Skill> GetSkill2(const Boxer& boxer) { return GetSkill(boxer.Skill2); }
    std::shared_ptr<RagePunch> GetRagePunch(const Boxer& boxer);

    /// Gives the player every skill and rage punch.
    void UnlockAllSkill();
    /// Gives the player every item of the customisation.
    void UnlockAllPro();

    Rows<Scene> GetScenes() { return SelectAll<Scene>(); }
    /// By `No`.
    Rows<Career> GetCareers();
    Rows<Nation> chooseContinent(const std::string& continent);

    // Balances, counters and rewards (KorvanSqliteCurrencies.cpp)

    /// A balance has no lower bound, and sums stay within an `int`'s range. Each change posts `CurrencyUpdate`. Without
    /// its row these throw `ContentError`.
    int GetCoins() { return RequireBalance(CURRENCY_COINS)->Count; }
    int GetBucks() { return RequireBalance(CURRENCY_BUCKS)->Count; }
    void SetCoins(int count) { SetBalance(CURRENCY_COINS, count); }
    void SetBucks(int count) { SetBalance(CURRENCY_BUCKS, count); }
    void IncreaseCoins(int n) { SetCoins(SaturatingSum(GetCoins(), n)); }
    void IncreaseBucks(int n) { SetBucks(SaturatingSum(GetBucks(), n)); }
    void DecreaseCoins(int n) { IncreaseCoins(-n); }
    void DecreaseBucks(int n) { IncreaseBucks(-n); }

    /// The counter of an id, of an item's currency, or of the item itself. A missing one is stored with 0.
    std::shared_ptr<Remaining> GetCurrencyRemaining(const std::string& currencyId);
    std::shared_ptr<Remaining> GetCurrencyRemaining(const Props& prop) { return GetCurrencyRemaining(prop.Currency); }
    std::shared_ptr<Remaining> GetCostRemaining(const Props& prop) { return GetCurrencyRemaining(prop); }
    std::shared_ptr<Remaining> GetRemaining(const Props& prop) { return GetCurrencyRemaining(prop.PropID); }
    bool Enough(const Props& prop, int count) { return GetRemaining(prop)->Count >= count; }
    /// These three post nothing.
    void AddToCounter(const std::string& id, int amount);
    void Increase(const Props& prop, int n) { AddToCounter(prop.PropID, n); }
    void Decrease(const Props& prop, int n) { Increase(prop, -n); }

    /// False for an unknown item.
    bool Own(const std::string& propId) { return Own(propId, SelectAll<Props>()); }
    static bool Own(const std::string& propId, const Rows<Props>& rows);

    /// Pays a day's currency or gives its item; for an item already owned, pays the alternative.
    void Reward(const DailyBonus& day);
    void Reward(const AchievementsRow& row) { Earn(row.Reward, row.nReward); }

    /// By `orderCol`, each carrying its row.
    std::vector<std::shared_ptr<KorvanAchievementEvent>> GetAchievements();
    std::shared_ptr<AchievementsRow> GetAchievement(const AbsAchievementEvent& event);

    // Purchases (KorvanSqlitePurchases.cpp)

    /// When the balance covers the price, these pay and store the row as the player's, with whatever `alsoStore`
    /// writes: all or, by throwing, none. Then they tell the listener, if there is one, and post a `StoreEvent`. They
    /// answer whether it was bought.
    bool Buy(Props& prop, PropsListener* listener, const std::function<void()>& alsoStore = nullptr);
    bool Buy(Scene& ring, PropsListener* listener);
    /// Also refreshes the selection screen's lists.
    bool Buy(Boxer& boxer, PropsListener* listener);
    /// Also unlocks the championship's first boxer.
    bool Buy(Career& career, PropsListener* listener);

    // Upgrades of what earlier builds stored (KorvanSqliteMigrations.cpp). They skip what is missing or malformed.

    /// Names the championships, and turns their "|"-separated texts into JSON.
    void changeCareer();
    /// Gives the shop specials their icons.
    void changeSSIcon();
    /// Gives "no hair" and "no moustache" the icon of "no beard".
    void changeProfileIcon();
    /// A renumbering of the boxers from 1, and whether it is still to do. The game does not run it.
    void changeB_UID();
    bool isOverchangeB_UID();

private:
    /// Opens `examined` to look at it, and seeds, mends and attaches nothing.
    explicit KorvanSqlite(const std::string& examined);

    void Init() override;
    /// Without a set of the last start to go back to: finds what SQLite finds sound but is damage all the same (see
    /// `FindDamage`), keeps the file aside as damaged files are, and mends what is wrong where it is. The player is
    /// told once. (KorvanSqliteRepairs.cpp)
    void SetAsideIfDamaged();
    /// Mends what SQLite finds sound but the game cannot use, so that the game goes on, and tells the player:
    /// unreadable counts, achievements of no known kind and championship texts that cannot be read are copied to table
    /// `DamagedRows` and left out or begun afresh; a missing balance starts from 0; a value that cannot be read where
    /// play writes (`PlayedRows`) is kept there too and takes what a new game has, the player's boxer what a new one
    /// has, as he does in a column that names nothing; and when every boxer is locked the first is free again. The
    /// content's own rows are the seed's to mend. (KorvanSqliteRepairs.cpp)
    void MendStoredRows();

    BoxerInfos RotatedOpponents(const Rows<Boxer>& boxers, int start);
    /// The saved player's models, as they were before the pending profile is stored.
    BoxerInfos ReadPlayersThenStorePending(const Rows<Props>& props);
    std::shared_ptr<Skill> GetSkill(const std::string& uid);

    std::shared_ptr<Remaining> RequireBalance(const std::string& currency);
    void SetBalance(const std::string& currency, int count);
    /// False, and nothing, for what is neither coins nor bucks.
    bool Earn(const std::string& currency, int amount);

    /// The notice of this start that the file is damaged and mended where it is, to which the rest of what is mended
    /// belongs.
    std::string damagedNotice;
};

} // namespace Zembra::Korvan
