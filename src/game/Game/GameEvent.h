#pragma once

#include "framework/Events/IEvent.h"

#include <chrono>

namespace Zembra::Korvan {

/// A step in the flow of a bout. The bout has no polling loop: its components answer these records.
///
///     GameEvent::Post(GameEvent::GameOver, fallenSide);
struct GameEvent : IEvent {
    enum class GameEventType {
        RoundNextGameSet,
        // The clinch. Success and failure are the player's.
        ClinchRestart,
        ClinchReady,
        ClinchUnready,
        ClinchSuccess,
        ClinchFailed,
        // Getting up. These carry the side that is down.
        Recover,
        RecoverPrepare,
        RecoverStart,
        RecoverSuccess,
        RecoverSuccessBefore3,
        RecoverFailed,
        RecoverTimeup,
        RecoverGuideSuccess,
        RountNext,
        // Which side presses.
        DistancePlayer1,
        DistancePlayer2,
        DistanceDraw,
        DistanceOff,
        StopTap,
        // The player's buttons, and what his boxer reports of them.
        PlayerClinch,
        PlayerBlock,
        PlayerNotBlock,
        PlayerDodgeLeft,
        PlayerDodgeRight,
        PlayerBlockBroken,
        // These five concern either boxer, and carry his side.
        PlayerRagePunchOn,
        PlayerRagePunchStart,
        PlayerRagePunchOff,
        PlayerRagePunchOver,
        PlayerHealthChange,
        Playeridle,
        NextRoundRagePunch,
        // The phases of the bout.
        GameInit,
        GameReset,
        GameReady,
        GameStart,
        GameOver, ///< Carries the side that stayed down, or `noSideFell`.
        GameRest,
        GameResult,
        GameReplay,
        GamePause,
        GameContinue,
        GameToggle,
        GameTimeUp,
        ShowTimePlayer1,
        ShowTimePlayer2,
        RoundStart,
        RoundOver,
        RoundStartPrepare,
        RoundReset,
        TimeSlow,
        TimeNormal,
        // The player's condition, repeated at every change of it.
        PlayerHealthLow,
        PlayerHealthNormal,
        PlayerStaminaLow,
        PlayerStaminaNormal,
        KnockDown,
        OppentClinch,
    };
    using enum GameEventType;

    /// The index of `GameOver` when the last round ends on time.
    static constexpr int noSideFell = -1;

    explicit GameEvent(GameEventType type, int side = 0) : playerIndex(side), eventType(type) {}

    int playerIndex; ///< 1 for the boxer on "player1", 2 for the one on "player2", whoever controls him; else 0.
    GameEventType eventType;

    /// Delivers inside this call.
    static void Post(GameEventType type, int side = 0);
    /// Delivers once `delay` of real time has passed.
    static void Post(GameEventType type, std::chrono::duration<float> delay, int side = 0);
};

} // namespace Zembra::Korvan
