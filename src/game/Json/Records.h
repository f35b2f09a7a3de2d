#pragma once

#include "host/reflect/Types.h"

/// The rows of the game database, seeded from content/Jsons. The names, order and types that each `Describe` lists are
/// a stored format. A `UID` is its table's key; an `Icon` is a sprite path; a price is `NumCurrency` of `Currency`,
/// which is "Coins" or "Bucks".
namespace Zembra::Excel::Json {

/// The columns that most keyed rows begin with.
struct KeyedRow : Reflected {
    std::string UID;
    std::string ObjectType;
    int No = 0;
    /// Orders the shop's specials alone. Other lists show rows in the order of their lines; boxers, championships and
    /// a category's items by `No`.
    int orderCol = 0;
    std::string Name;
};

/// The five attributes: a boxer's own, or what an item adds to them.
struct AttributeColumns {
    float Power = 0;
    float Resistance = 0;
    float Speed = 0;
    float Stamina = 0;
    float Health = 0;
};

struct PriceColumns {
    std::string Currency;
    int NumCurrency = 0;
};

/// The columns that `Boxer` and `Players` share.
struct BoxerColumns : KeyedRow, AttributeColumns, PriceColumns {
    std::string Nation;         ///< A `NationId`.
    std::string Career;         ///< The `UID` of his championship; empty or "0.0" without one.
    std::string PowerPunch;     ///< The `UID` of a `RagePunch`.
    std::string Skill1, Skill2; ///< The `UID` of a `Skill`; empty or "0.0" for none.

    /// The `PropID` worn in each slot.
    std::string Body, Face, Hair, Moustache, Beard, Gloves, Trunks, Shoes, MouthGuard, HandWrap, GroinProtecter;
    std::string TattoShoulder, TattoFront, TattoBack, Belt, HairColor;

    int Win = 0;
    int Lose = 0;
    int Draw = 0;
    int KO = 0;
    bool Locked = false;
};

struct Boxer : BoxerColumns {
    float DEF_AI = 0;   ///< How readily the computer defends with him, 0 to 1.
    float ATK_AI = 0;   ///< How readily it attacks, 0 to 1.
    int AwardCoins = 0; ///< The prize for beating him.

    void Describe(Fields& fields) override;
};

/// An older form of the player's boxer, which nothing reads.
struct Players : BoxerColumns {
    int lvl = 0;
    int exp = 0;

    void Describe(Fields& fields) override;
};

/// An item of the profile or of the shop.
struct Props : KeyedRow, AttributeColumns, PriceColumns {
    std::string PropType;    ///< "1_Customization" for what is worn.
    std::string SubPropType; ///< The `Type` of its `PropsType`; what follows the "_" names the slot.
    std::string PropID;
    std::string Description;
    std::string Icon;

    /// Carried by the row only: no rule reads these multipliers.
    float AttackCoef_Jab = 0, AttackCoef_Hook = 0, AttackCoef_Uppercut = 0, AttackCoef_PowerPunch = 0;
    float HealthCoef = 0, PunchStaminaCoef = 0, StaminaCoef = 0, RageCoef = 0;

    int Num = 0;
    bool Own = false;

    void Describe(Fields& fields) override;
};

/// A category of items.
struct PropsType : Reflected {
    std::string Name;
    std::string Icon;
    std::string Description;
    std::string Type;

    void Describe(Fields& fields) override;
};

/// The columns that `Skill` and `RagePunch` share. The `UID` names the class that plays it.
struct AbilityColumns : KeyedRow, PriceColumns {
    std::string Description;
    float A = 0; ///< The size of the effect.
    bool Own = false;
    std::string Icon;
};

struct Skill : AbilityColumns {
    float B = 0; ///< The effect's second parameter.

    void Describe(Fields& fields) override;
};

struct RagePunch : AbilityColumns {
    void Describe(Fields& fields) override;
};

/// A ring.
struct Scene : KeyedRow, PriceColumns {
    std::string Description;
    std::string Icon;
    std::string Path; ///< Its template below Scene/Auditorium, without "_high".
    bool Locked = false;

    void Describe(Fields& fields) override;
};

/// A championship.
struct Career : KeyedRow, PriceColumns {
    std::string Scene;
    std::string Icon;       ///< Three sprite paths joined by ",": the title, the icon, and the icon once it is won.
    std::string Boxers;     ///< The competitors' `UID`s joined by ",".
    std::string State;      ///< The name of a `CareerManager::CareerState`.
    std::string MatchState; ///< The results as JSON; empty before the first bout.
    std::string Competitor; ///< The standings as JSON; empty before the first bout.

    void Describe(Fields& fields) override;
};

/// A counter: the balance "Coins" or "Bucks", or the state of a shop item under its `PropID`.
struct Remaining : Reflected {
    std::string UID;
    int Count = 0;

    void Describe(Fields& fields) override;
};

/// A pack of currency.
struct PackColumns : Reflected {
    int NO = 0;
    float PriceDollars = 0;
    int Count = 0;
    std::string Icon;
    bool AdFree = false;

    void Describe(Fields& fields) override;
};

struct Coins : PackColumns {};
struct Bucks : PackColumns {};

/// A day of the daily bonus. A reward is "Coins", "Bucks" or a `PropID`; the other one is paid for an item already
/// owned.
struct DailyBonus : Reflected {
    int Day = 0;
    std::string Reward;
    int nReward = 0;
    std::string RewardIcon;
    std::string AlterReward;
    int nAlterReward = 0;
    std::string AlterRewardIcon;

    void Describe(Fields& fields) override;
};

struct Achievements : Reflected {
    int NO = 0;
    int orderCol = 0; ///< The order of the list.
    std::string Name;
    std::string Description;
    std::string Reward; ///< "Coins" or "Bucks".
    int nReward = 0;
    std::string Achieve; ///< The name of its class.
    std::string Icon;

    void Describe(Fields& fields) override;
};

struct Nation : Reflected {
    std::string NationId; ///< A number, "_" and the name: "6_Canada".
    std::string Name;
    std::string Icon;
    std::string Continent;

    void Describe(Fields& fields) override;
};

/// A page of the help.
struct Help : Reflected {
    int NO = 0;
    std::string Text;
    std::string Icon;

    void Describe(Fields& fields) override;
};

/// A named number, which nothing reads.
struct Global : Reflected {
    std::string Name;
    float Value = 0;

    void Describe(Fields& fields) override;
};

} // namespace Zembra::Excel::Json

namespace Zembra::Korvan {

using Excel::Json::Boxer, Excel::Json::Bucks, Excel::Json::Career, Excel::Json::Coins, Excel::Json::DailyBonus;
using Excel::Json::Help, Excel::Json::Nation, Excel::Json::Props, Excel::Json::PropsType, Excel::Json::RagePunch;
using Excel::Json::Remaining, Excel::Json::Scene, Excel::Json::Skill;
/// Here `Achievements` is the namespace of the achievement classes.
using AchievementsRow = Excel::Json::Achievements;

/// The player's own boxer: the one row of table `Player`, whose key is the empty text.
struct Player : Boxer {};

/// Whether a column that may name a skill or a championship names one.
inline bool NamesRow(const std::string& column) {
    return !column.empty() && column != "0.0";
}

} // namespace Zembra::Korvan
