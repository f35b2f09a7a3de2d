/*
 * Tells the database layer which columns each row has, in what order and under what numbers. Each
 * `Describe` passes its fields through a `Sheet`, which adds a running column number, and helper
 * methods list the blocks that several tables share. The order of the calls is therefore the
 * column order, and a column put in the middle renumbers those after it.
 */
#include "game/Json/Records.h"

#include "framework/Datas/Sqlites/Orm/Attributes/Attributes.h"
#include "host/reflect/Fields.h"

namespace Zembra::Excel::Json {
namespace {

// `Coins` and `Bucks` take their columns from `PackColumns`, and `Korvan::Player` takes its from
// `Boxer`; each is still registered as a type of its own.
const Registered<Achievements, Boxer, Bucks, Career, Coins, DailyBonus, Global, Help, Nation, Players, Props, PropsType,
                 RagePunch, Remaining, Scene, Skill, Korvan::Player>
    registered;

/// Lists a row's columns, numbering them as the authoring sheet does.
class Sheet {
public:
    // A table counts from 0 or 1, as its caller says. Statements that belong to one table must
    // share one `Sheet`, since a second would start counting afresh.
    Sheet(Fields& list, int firstIndex) : fields(list), index(firstIndex) {}

    template <class T, class... Attributes>
    Sheet& operator()(std::string_view name, T& value, Attributes... attributes) {
        // The number is used and then raised, so from 1 the columns of `Identity` get 1, 2 and 3.
        fields(name, value, ExcelColumnAttribute{index++}, attributes...);
        return *this;
    }

    // The one place that marks a primary key. Tables that use neither this nor `Identity`, such as
    // `DailyBonus`, declare none.
    Sheet& Key(std::string& uid) { return (*this)("UID", uid, ColumnAttribute{.IsPrimaryKey = true}); }
    Sheet& Identity(KeyedRow& row) { return Key(row.UID)("ObjectType", row.ObjectType)("No", row.No); }
    // Separate from `Identity` because `Props` lists three columns between the two.
    Sheet& Title(KeyedRow& row) { return (*this)("orderCol", row.orderCol)("Name", row.Name); }
    Sheet& Price(PriceColumns& row) { return (*this)("Currency", row.Currency)("NumCurrency", row.NumCurrency); }

    Sheet& FiveAttributes(AttributeColumns& row) {
        (*this)("Power", row.Power)("Resistance", row.Resistance)("Speed", row.Speed);
        return (*this)("Stamina", row.Stamina)("Health", row.Health);
    }

    // Takes 31 numbers: 1 to 31 in `Boxer`, but 3 to 33 in `Players`, where `lvl` and `exp` come
    // first.
    Sheet& Fighter(BoxerColumns& row) {
        Identity(row).Title(row)("Nation", row.Nation)("Career", row.Career).FiveAttributes(row);
        (*this)("PowerPunch", row.PowerPunch)("Skill1", row.Skill1)("Skill2", row.Skill2);
        (*this)("Body", row.Body)("Face", row.Face)("Hair", row.Hair)("Moustache", row.Moustache)("Beard", row.Beard);
        (*this)("Gloves", row.Gloves)("Trunks", row.Trunks)("Shoes", row.Shoes)("MouthGuard", row.MouthGuard);
        (*this)("HandWrap", row.HandWrap)("GroinProtecter", row.GroinProtecter)("TattoShoulder", row.TattoShoulder);
        (*this)("TattoFront", row.TattoFront)("TattoBack", row.TattoBack);
        return (*this)("Belt", row.Belt)("HairColor", row.HairColor);
    }

    // Kept apart from `Fighter` because `Boxer` puts its two AI columns between them. `Win` is
    // number 34 in both tables, as each has two columns of its own before it.
    Sheet& Standing(BoxerColumns& row) {
        return (*this)("Win", row.Win)("Lose", row.Lose)("Draw", row.Draw)("KO", row.KO)("Locked", row.Locked);
    }

    // Ends at `A`, so that `Skill` can put `B` before the offer: `Currency` is 9 there and 8 in
    // `RagePunch`.
    Sheet& Effect(AbilityColumns& row) { return Identity(row).Title(row)("Description", row.Description)("A", row.A); }
    Sheet& Offer(AbilityColumns& row) { return Price(row)("Own", row.Own)("Icon", row.Icon); }

private:
    Fields& fields;
    int index;
};

} // namespace

void Boxer::Describe(Fields& fields) {
    Sheet sheet(fields, 1);
    sheet.Fighter (*this)("DEF_AI", DEF_AI)("ATK_AI", ATK_AI);
    sheet.Standing(*this).Price (*this)("AwardCoins", AwardCoins);
}

void Players::Describe(Fields& fields) {
    Sheet(fields, 1)("lvl", lvl)("exp", exp).Fighter(*this).Standing(*this).Price(*this);
}

void Props::Describe(Fields& fields) {
    Sheet sheet(fields, 1);
    sheet.Identity (*this)("PropType", PropType)("SubPropType", SubPropType)("PropID", PropID);
    // After the three type columns `orderCol` is 7 and `Name` 8, where `Boxer` has them at 4 and
    // 5.
    sheet.Title (*this)("Description", Description)("Icon", Icon).FiveAttributes(*this);
    sheet("AttackCoef_Jab", AttackCoef_Jab)("AttackCoef_Hook", AttackCoef_Hook);
    sheet("AttackCoef_Uppercut", AttackCoef_Uppercut)("AttackCoef_PowerPunch", AttackCoef_PowerPunch);
    sheet("HealthCoef", HealthCoef)("PunchStaminaCoef", PunchStaminaCoef)("StaminaCoef", StaminaCoef);
    sheet("RageCoef", RageCoef)("Num", Num).Price (*this)("Own", Own);
}

void PropsType::Describe(Fields& fields) {
    Sheet(fields, 0)("Name", Name)("Icon", Icon)("Description", Description)("Type", Type);
}

void Skill::Describe(Fields& fields) {
    Sheet(fields, 1).Effect (*this)("B", B).Offer(*this);
}

void RagePunch::Describe(Fields& fields) {
    Sheet(fields, 1).Effect(*this).Offer(*this);
}

void Scene::Describe(Fields& fields) {
    Sheet sheet(fields, 1);
    sheet.Identity(*this).Title (*this)("Description", Description)("Icon", Icon);
    sheet("Path", Path)("Locked", Locked).Price(*this);
}

void Career::Describe(Fields& fields) {
    Sheet sheet(fields, 1);
    sheet.Identity(*this).Title (*this)("Scene", Scene)("Icon", Icon)("Boxers", Boxers)("State", State);
    sheet.Price (*this)("MatchState", MatchState)("Competitor", Competitor);
}

void Remaining::Describe(Fields& fields) {
    Sheet(fields, 0).Key(UID)("Count", Count);
}

// Serves `Coins` and `Bucks` alike, so a change here alters both tables.
void PackColumns::Describe(Fields& fields) {
    Sheet(fields, 0)("NO", NO)("PriceDollars", PriceDollars)("Count", Count)("Icon", Icon)("AdFree", AdFree);
}

void DailyBonus::Describe(Fields& fields) {
    Sheet sheet(fields, 0);
    sheet("Day", Day)("Reward", Reward)("nReward", nReward)("RewardIcon", RewardIcon);
    sheet("AlterReward", AlterReward)("nAlterReward", nAlterReward)("AlterRewardIcon", AlterRewardIcon);
}

// Counts from 1 though it lists no `UID`: `NO` is 1 here, but 0 in `Help`.
void Achievements::Describe(Fields& fields) {
    Sheet sheet(fields, 1);
    sheet("NO", NO)("orderCol", orderCol)("Name", Name)("Description", Description);
    sheet("Reward", Reward)("nReward", nReward)("Achieve", Achieve)("Icon", Icon);
}

void Nation::Describe(Fields& fields) {
    Sheet(fields, 0)("NationId", NationId)("Name", Name)("Icon", Icon)("Continent", Continent);
}

void Help::Describe(Fields& fields) {
    Sheet(fields, 0)("NO", NO)("Text", Text)("Icon", Icon);
}

void Global::Describe(Fields& fields) {
    Sheet(fields, 1)("Name", Name)("Value", Value);
}

} // namespace Zembra::Excel::Json
