#pragma once

namespace Zembra::inline Games {

/// A game's clock.
class IGameTime {
public:
    virtual ~IGameTime() = default;

    virtual void GameTimeStart() = 0;
    virtual void GameTimeStop() = 0;
    virtual void GameTimePause() = 0;
    virtual void GameTimeContinue() = 0;
    virtual void GameTimeUp() = 0;
    virtual void GameTimeUpdate() = 0;
};

/// Marks the state that the parts of one match share.
class IGameInfo {};

/// The stages of a match, each told by a `T`.
template <class T>
class IGameManager {
public:
    virtual ~IGameManager() = default;

    virtual void GameInit(const T&) = 0;
    virtual void GameReset(const T&) = 0;
    virtual void GameReady(const T&) = 0;
    virtual void GameStart(const T&) = 0;
    virtual void GameOver(const T&) = 0;
    virtual void GameResult(const T&) = 0;
    virtual void GameReplay(const T&) = 0;
    virtual void GamePause(const T&) = 0;
    virtual void GameContinue(const T&) = 0;
    virtual void GameToggle(const T&) = 0;
};

} // namespace Zembra::inline Games
