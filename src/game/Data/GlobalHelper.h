#pragma once

/// The game's balance numbers.
namespace Zembra::Korvan::GlobalHelper {

// Bout coefficients. Only the two rates of regeneration, as shares of the maximum for each second, are in use.
inline constexpr float COEF_ATTACK_JAB = 0.4f;
inline constexpr float COEF_ATTACK_HOOK = 0.7f;
inline constexpr float COEF_ATTACK_UPPERCUT = 1;
inline constexpr float COEF_ATTACK_POWER_PUNCH = 2;
inline constexpr float COEF_DEFENCE_DEFENDED = 0.6f;
inline constexpr float COEF_DEFENCE_UNDEFENDED = 0.1f;
inline constexpr float COEF_STAMINA = 0.3f;
inline constexpr float COEF_ANGER = 0.1f;
inline constexpr float COEF_RECOVER_STAMINA = 0.25f;
inline constexpr float COEF_RECOVER_HEALTH = 0.0025f;
inline constexpr float COEF_LOW_HEALTH = 0.8f;

// The names that callers read them by.
inline constexpr float coefAttackJab = COEF_ATTACK_JAB;
inline constexpr float coefAttackHook = COEF_ATTACK_HOOK;
inline constexpr float coefAttackUppercut = COEF_ATTACK_UPPERCUT;
inline constexpr float coefAttackPowerPunch = COEF_ATTACK_POWER_PUNCH;
inline constexpr float coefDefenceDefended = COEF_DEFENCE_DEFENDED;
inline constexpr float coefDefenceUndefended = COEF_DEFENCE_UNDEFENDED;
inline constexpr float coefStamina = COEF_STAMINA;
inline constexpr float coefAnger = COEF_ANGER;
inline constexpr float coefRecoverStamina = COEF_RECOVER_STAMINA;
inline constexpr float coefRecoverHealth = COEF_RECOVER_HEALTH;

// The clinch's tap bar.
inline constexpr float ClinchDecPerSec = 10;
inline constexpr float ClinchDecPlus = 1.5f;
inline constexpr float ClinchTimeStep = 5;
inline constexpr float ClinchBarMax = 100;
inline constexpr float ClinchBarDefault = 50;
inline constexpr float ClinchIncPerTap = 3;
inline constexpr float ClinchDecay = 0.8f;

// The tap bar for getting up, and the computer boxer's get-up.
inline constexpr float KDRecoverBarMax = 100;
inline constexpr float KDRecoverDecPerSec = 5;
inline constexpr float KDRecoverIncPerTap = 2;
inline constexpr float KDRecoverDecay = 0.7f;
inline constexpr float KDRecoverAICoef = 6;

// The shares of full health at which a clinch is offered and at which the warning shows.
inline constexpr float ClinchHP = 0.2f;
inline constexpr float LowHPWarning = 0.3f;

// What a punch costs, and how hard each kind hits.
inline constexpr float PunchStaminaCoef = 0.5f;
inline constexpr float AttackCoef_Jab = 0.4f;
inline constexpr float AttackCoef_Hook = 0.8f;
inline constexpr float AttackCoef_Uppercut = 1.2f;
inline constexpr float AttackCoef_PowerPunch = 2.4f;

// How much of the defender's resistance counts, without and with a block.
inline constexpr float DefenceCoef_Failed = 0.025f;
inline constexpr float DefenceCoef_OK = 0.15f;

// The rage that a landed punch brings.
inline constexpr float MaxRage = 40;
inline constexpr float MinRage = 5;
inline constexpr float RageCoef = 200;
inline constexpr float FullRageValue = 100;

// Factors on every boxer's attributes.
inline constexpr float ResistanceCorrectCoef = 1;
inline constexpr float StaminaCorrectCoef = 1;

// The shares of full health restored by a clinch and between rounds; the latter shrinks with each round.
inline constexpr float ClinchHPRatio = 0.3f;
inline constexpr float RoundRecoverHPRatio = 0.3f;
inline constexpr float RoundRecoverDecay = 0.9f;

// The computer boxer's wish to clinch.
inline constexpr float ClinchAICoef = 2;
inline constexpr float ClinchAIDecay = 0.8f;

// Where the attributes start, and their caps.
inline constexpr float PowerInit = 100;
inline constexpr float ResistanceInit = 100;
inline constexpr float SpeedInit = 100;
inline constexpr float StaminInit = 100;
inline constexpr float HealthInit = 100;
inline constexpr float MaxPower = 999;
inline constexpr float MaxResistance = 999;
inline constexpr float MaxSpeed = 999;
inline constexpr float MaxStamina = 999;
inline constexpr float MaxHealth = 999;

// The price of a bought attribute point: coins at first, then bucks.
inline constexpr float MinPointsDiffForBucks = 10;
inline constexpr float MaxTrainingBucks = 2;
inline constexpr float UnitTrainingBucks = 2;
inline constexpr float MaxTrainingCoins = 500;
inline constexpr float UnitTrainingCoins = 50;

// The heavy bag. Times are in seconds.
inline constexpr float HBTime = 30;
inline constexpr float HBRandCoef = 0.1f;
inline constexpr float HBMaxInterval = 2.3f;
inline constexpr float HBTimeDecay = 0.1f;
inline constexpr float HBMinInterval = 1;
inline constexpr float HBV0 = 0.3f;
inline constexpr float HBVInc = 0.05f;
inline constexpr float HBVmax = 0.5f;
inline constexpr float HBPerfectTime = 0.3f;
inline constexpr float HBPerfectGridInc = 2;
inline constexpr float HBGoodTime = 0.6f;
inline constexpr float HBGoodGridInc = 1;

// The reflex bag.
inline constexpr float RBTime = 30;
inline constexpr float RBRandCoef = 0.1f;
inline constexpr float RBMaxInterval = 2.3f;
inline constexpr float RBTimeDecay = 0.1f;
inline constexpr float RBMinInterval = 1;
inline constexpr float RBV0 = 0.3f;
inline constexpr float RBVInc = 0.05f;
inline constexpr float RBVmax = 0.5f;
inline constexpr float RBPerfectTime = 0.2f;
inline constexpr float RBGoodTime = 0.5f;
inline constexpr float RBMaxGrid = 18;
inline constexpr float RBPerfectGridInc = 2;
inline constexpr float RBGoodGridInc = 1;
inline constexpr float RBSpeedInc = 1;

// The deep squat.
inline constexpr float DSTime = 30;
inline constexpr float DSPerfectPercent = 0.9f;
inline constexpr float DSGoodPercent = 0.7f;
inline constexpr float DSMaxGrid = 18;
inline constexpr float DSPerfectGridInc = 2;
inline constexpr float DSGoodGridInc = 1;
inline constexpr float DSResistanceInc = 1;
inline constexpr float DSHealthInc = 1;
inline constexpr float DSBarMax = 100;
inline constexpr float DSTapInc = 3;
inline constexpr float DSBarDecPerSec = 12;
inline constexpr float DSLineIncPerSecMin = 50;
inline constexpr float DSLineVIncPerSec = 0.25f;
inline constexpr float DSLineIncPerSecMax = 100;

} // namespace Zembra::Korvan::GlobalHelper
