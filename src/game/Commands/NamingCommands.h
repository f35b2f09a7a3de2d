#pragma once

#include "game/Commands/PopupCommands.h"
#include "game/Json/Records.h"
#include "host/ui/Label.h"
#include "host/ui/TextEntry.h"

/// The commands of the screen on which a new player chooses a name and a nation.
namespace Zembra::Korvan {

/// Shows that screen, with its flag list closed.
class InitPlayerInfo : public InstantCommand {
    void Run() override;
};

/// Opens the flag list on the first continent.
class ChooseNation : public InstantCommand {
    void Run() override;
};

/// Turns the flag list to the next continent, or to the previous one; both ways go round.
class ContinentChange : public InstantCommand {
public:
    static inline int i = 1; ///< The continent shown, counted from 1.

    explicit ContinentChange(bool right) : n(right ? 1 : -1) {}

private:
    void Run() override;

    int n;
};

/// Closes the flag list and, given a nation, makes it the player's.
class NewNation : public InstantCommand {
public:
    /// The `NationId` chosen in this run, if any. The database stores it again whenever it lists the boxers.
    static inline std::string nation;

    explicit NewNation(std::shared_ptr<Nation> chosen = nullptr) : item(std::move(chosen)) {}

private:
    void Run() override;

    std::shared_ptr<Nation> item;
};

/// Opens the keyboard on the name, and shows what is typed until it closes.
class ChooseName : public KorvanUpdateCommand {
public:
    void Execute(Commander& commander, const std::any& argument) override;

private:
    void OnUpdate() override;

    Ref<Label> nameText;
    std::shared_ptr<TextEntry> nameKey;
};

/// Stores the name and goes on to the customisation.
class InitPlayerInfoDone : public InstantCommand {
public:
    static inline std::string name; ///< The one confirmed in this run, if any; stored again with `NewNation::nation`.

private:
    void Run() override;
};

} // namespace Zembra::Korvan
