#pragma once

#include "framework/Datas/Sqlites/Orm/IOrm.h"
#include "game/Json/Records.h"
#include "host/core/Signal.h"

#include <map>

namespace Zembra::Korvan {

/// A boxer at run time: his row, what he wears, and what changes during a bout. It never writes to the database.
class BoxerInfo : public Reflected {
public:
    /// Every change of health or stamina raises the events of the state it leaves, also when they were raised before.
    enum class BoxerEvent {
        HealthChange,
        Dead,
        Musth, ///< The rage gauge is full.
        ClinchReady,
        ClinchUnready,
        HealthLow,
        HealthNormal,
        StaminaLow,
        StaminaNormal
    };

    enum class AttributeType { Power, Resistance, Speed, Stamina, Health };

    /// The slots, each named like its column of `Boxer`.
    struct BoxerProp {
        static constexpr const char *Body = "Body", *Face = "Face", *Hair = "Hair", *HairColor = "HairColor";
        static constexpr const char *Moustache = "Moustache", *Beard = "Beard", *Gloves = "Gloves", *Trunks = "Trunks";
        static constexpr const char *Shoes = "Shoes", *MouthGuard = "MouthGuard", *HandWrap = "HandWrap";
        static constexpr const char *GroinProtecter = "GroinProtecter", *TattoShoulder = "TattoShoulder";
        static constexpr const char *TattoFront = "TattoFront", *TattoBack = "TattoBack", *Belt = "Belt";
        static constexpr const char* all[] = {
            Body,  Face,       Hair,     HairColor,      Moustache,     Beard,      Gloves,    Trunks,
            Shoes, MouthGuard, HandWrap, GroinProtecter, TattoShoulder, TattoFront, TattoBack, Belt};
    };

    /// The row alone: what he wears adds nothing. Health and stamina are 0 until `Reset`.
    explicit BoxerInfo(std::shared_ptr<Boxer> row);
    /// With the bonuses of those `props` that he wears.
    BoxerInfo(std::shared_ptr<Boxer> row, const Rows<Props>& props);
    /// Shares the row and what is worn. The listeners, the counts and the stamina-cost, get-up and rage multipliers
    /// start afresh.
    BoxerInfo(const BoxerInfo& other);
    BoxerInfo& operator=(const BoxerInfo&) = delete;

    std::shared_ptr<Boxer> boxer; ///< Never null.
    float anger = 0;              ///< The rage gauge; 1 is full.
    float currentHealth = 0;
    float currentStamina = 0;
    bool canRecover = true;

    /// The multipliers that skills change.
    float powerCoef = 1, resistanceCoef = 1, speedCoef = 1, staminaCostCoef = 1;
    float staminaRecoverCoef = 1, healthRecoverCoef = 1, getupCoef = 1, rageCoef = 1;

    int clinchCount = 0;
    int knockDownCount = 0;
    Signal<BoxerEvent> onBoxerEvent;

    /// The attributes in effect: the row's, with bonuses and multipliers.
    float Power() const;
    float Resistance() const;
    float Speed() const;
    float Stamina() const;
    float Health() const;

    /// What the selection lists show: for a championship's boxer, the bare row.
    float OnlyPower() const { return Listed(boxer->Power, Power()); }
    float OnlyResistance() const { return Listed(boxer->Resistance, Resistance()); }
    float OnlySpeed() const { return Listed(boxer->Speed, Speed()); }
    float OnlyStamina() const { return Listed(boxer->Stamina, Stamina()); }
    float OnlyHealth() const { return Listed(boxer->Health, Health()); }

    /// The bonuses of what he wears.
    float ExtraPower() const { return extra.Power; }
    float ExtraResistance() const { return extra.Resistance; }
    float ExtraSpeed() const { return extra.Speed; }
    float ExtraStamina() const { return extra.Stamina; }
    float ExtraHealth() const { return extra.Health; }

    /// These two clamp to the range from 0 to the maximum, and raise events.
    void SetCurrentHealth(float value);
    void SetCurrentStamina(float value);
    float CurrentHealth() const { return currentHealth; }
    float CurrentStamina() const { return currentStamina; }

    /// Shares of the maximum; 1 when that is 0. Setting one caps it at 1 and raises nothing.
    float HealthPercent() const;
    float StaminaPercent() const;
    void SetHealthPercent(float share);
    void SetStaminaPercent(float share);

    float Anger() const { return anger; }
    /// Caps it at 1, then checks it.
    void SetAnger(float value);
    /// Raises `Musth` when the gauge is full.
    void CheckAnger();

    /// One step of regeneration, while `canRecover`.
    void RecoverHealth();
    void RecoverStamina();
    /// Ready for a bout. The multipliers stay.
    void Reset();
    /// Back on his feet, with half his health and stamina.
    void RecoverSuccess();
    /// The rest after the bout's current round.
    void NextRound();

    /// The slot of an item: "Hair" for the category "2_Hair". Throws when it names none.
    static std::string FieldName(const Props& prop);
    /// Puts the item on, in the shared row; saving that is up to the caller.
    void SetProp(const std::shared_ptr<Props>& prop);
    bool Equiped(const Props& prop) const;
    bool Equiped(const Skill& skill) const { return boxer->Skill1 == skill.UID || boxer->Skill2 == skill.UID; }
    bool Equiped(const RagePunch& ragePunch) const { return boxer->PowerPunch == ragePunch.UID; }
    /// Sums the bonuses again.
    void CalcProps();

    /// The price of the attribute's next point, in "Coins" or "Bucks"; 0 or less at the cap.
    std::string GetUpdateCurrency(AttributeType attribute) const;
    int GetUpdateCount(AttributeType attribute) const;

    const std::string& Name() const { return boxer->Name; }
    /// The name of his flag's sprite: "UnitedStates".
    std::string Nation() const;
    /// Wins, draws, losses and knock-outs: "3-1-0-2KO".
    std::string Stat() const;

    /// The resource paths of his look.
    static std::string LowPath();
    std::string BodyTexture() const;
    std::string TrunkTexture() const;
    std::string ShoesTexture() const;
    std::string GlovesTexture() const;
    std::string TattoFrontTexture() const;
    std::string TattoBackTexture() const;
    std::string TattoShoulderTexture() const;
    std::string FaceTexture() const;
    std::string FacePath() const;
    std::string HairPath() const;
    std::string MoustachePath() const;
    std::string BeardPath() const;

    void Describe(Fields& fields) override;
    std::string ToString() const;

private:
    using PropsBySlot = std::map<std::string, std::shared_ptr<Props>>;

    float Listed(float bare, float inEffect) const { return NamesRow(boxer->Career) ? bare : inEffect; }
    void CheckHealth();
    void CheckStamina();

    std::shared_ptr<PropsBySlot> propsDict = std::make_shared<PropsBySlot>();
    Excel::Json::AttributeColumns extra;
};

using BoxerInfos = std::vector<std::shared_ptr<BoxerInfo>>;

} // namespace Zembra::Korvan
