#pragma once

#include "game/Commands/MenuCommands.h"
#include "game/Data/KorvanSceneParam.h"

/// The commands of the scene in which the ring and the boxers are chosen. They find its objects in the registry.
namespace Zembra::Korvan {

/// The scene's parameter, until another is stored.
KorvanSelectBoxerParam& SelectionParam();

/// When no energy is left for a bout, opens that pop-up and answers true.
bool OfferEnergyIfSpent(std::string_view popupName);

/// Base of the commands that step forwards, or backwards, through something that wraps.
class StepCommand : public InstantCommand {
public:
    explicit StepCommand(bool forwards) : next(forwards) {}

protected:
    template <class Stepper>
    void Step(Stepper& stepper) const {
        next ? stepper.Next() : stepper.Last();
    }

private:
    bool next;
};

// The ring and the rounds (RingCommands.cpp)

/// Opens the choice of rings.
class SelectScene : public InstantCommand {
public:
    /// Hides what belongs to the choice of boxers but lies outside its panel.
    static void HideBoxerPopups();

private:
    void Run() override;
};

/// Stores the ring on the carousel's page and the rounds for the next bout, and opens the choice of boxers.
class SelectScenePlay : public InstantCommand {
    void Run() override;
};

/// Leaves for the main menu.
class SelectSceneBack : public InstantCommand {
    void Run() override;
};

class SelectSceneNext : public StepCommand {
    using StepCommand::StepCommand;
    void Run() override;
};

class RoundCountNext : public StepCommand {
    using StepCommand::StepCommand;
    void Run() override;
};

class RoundTimeNext : public StepCommand {
    using StepCommand::StepCommand;
    void Run() override;
};

/// These two redraw their carousel after a purchase. The championships' is in the main menu.
class UnlockScene : public InstantCommand {
    void Run() override;
};

class UnlockCareer : public InstantCommand {
    void Run() override;
};

// The boxers (BoxerCommands.cpp)

/// Opens the view of the boxers that fits the scene's type.
class SelectBoxer : public InstantCommand {
    void Run() override;
};

/// Opens the free choice of both boxers.
class SelectBoxerQuickPlay : public InstantCommand {
    void Run() override;
};

/// Shows the player with his next opponent in the championship.
class SelectBoxerCareer : public InstantCommand {
    void Run() override;
};

/// Shows or hides the two models,
class SelectBoxerCameraShow : public FlagCommand {
    using FlagCommand::FlagCommand;
    void Run() override;
};

/// the championship's title and buttons,
class SelectBoxerCareerShow : public FlagCommand {
    using FlagCommand::FlagCommand;
    void Run() override;
};

/// or its standings.
class SelectBoxerRankShow : public FlagCommand {
    using FlagCommand::FlagCommand;
    void Run() override;
};

/// Fades out to the main menu, except in quick play.
class SelectBoxerBack : public InstantCommand {
    void Run() override;
};

/// Starts the bout, for one energy point, or offers a locked boxer for sale.
class SelectBoxerNext : public InstantCommand {
public:
    PlayingView playingView = PlayingView::UsePlayer1;

private:
    void Run() override;
};

/// These two offer that side's boxer for sale, if he is locked.
class UnlockBoxer1 : public InstantCommand {
    void Run() override;
};

class UnlockBoxer2 : public InstantCommand {
    void Run() override;
};

/// Base of the commands that change whom a side shows: its model, its attributes and its lock.
class PlayerChange : public InstantCommand {
protected:
    enum class Side { Player1, Player2 };

    /// Moves the side's list on by `step`, and shows the boxer reached.
    void Change(Side side, int step);

private:
    void SetLockedIcon(const BoxerInfo& boxerInfo, std::string_view iconName);
};

class Player1Left : public PlayerChange {
    void Run() override { Change(Side::Player1, -1); }
};

class Player1Right : public PlayerChange {
    void Run() override { Change(Side::Player1, 1); }
};

class Player2Left : public PlayerChange {
    void Run() override { Change(Side::Player2, -1); }
};

class Player2Right : public PlayerChange {
    void Run() override { Change(Side::Player2, 1); }
};

/// Shows both boxers afresh, after a purchase.
class UnlockPlayer : public PlayerChange {
    void Run() override {
        Change(Side::Player1, 0);
        Change(Side::Player2, 0);
    }
};

} // namespace Zembra::Korvan
