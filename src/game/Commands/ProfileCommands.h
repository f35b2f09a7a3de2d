#pragma once

#include "game/Commands/PopupCommands.h"
#include "game/Data/BoxerInfo.h"

/// The commands of the customisation, and of the rage-punch and skill carousels.
namespace Zembra::Korvan {

/// Dresses the named model as a boxer.
class InitBoxerInfo : public InstantCommand {
public:
    InitBoxerInfo(std::string modelName, std::shared_ptr<BoxerInfo> info)
        : name(std::move(modelName)), boxerInfo(std::move(info)) {}

private:
    void Run() override;

    std::string name;
    std::shared_ptr<BoxerInfo> boxerInfo;
};

/// Turns the carousel of an open pop-up by one page.
class AbilityTurn : public InstantCommand {
public:
    static constexpr const char* punchPanel = "punchpanel";
    static constexpr const char* skillPanel = "skillpanel";

protected:
    AbilityTurn(const char* panelName, bool forward) : panel(panelName), next(forward) {}

private:
    void Run() override;

    const char* panel;
    bool next;
};

struct PunchNext : AbilityTurn {
    PunchNext() : AbilityTurn(punchPanel, true) {}
};
struct PunchLast : AbilityTurn {
    PunchLast() : AbilityTurn(punchPanel, false) {}
};
struct SkillNext : AbilityTurn {
    SkillNext() : AbilityTurn(skillPanel, true) {}
};
struct SkillLast : AbilityTurn {
    SkillLast() : AbilityTurn(skillPanel, false) {}
};

/// Fills the carousel of categories, and turns it to the first.
class ProfileInit : public InstantCommand {
    void Run() override;
};

/// These turn it to the belts, to the next category and to the previous one.
class Profilebelt : public InstantCommand {
    void Run() override;
};

class ProfileNext : public InstantCommand {
    void Run() override;
};

class ProfileLast : public InstantCommand {
    void Run() override;
};

/// Opens a category: lists its items, which a worker reads, and frames the part of the boxer that they change.
/// The index may lie up to one list's length outside the list.
class ProfileChoose : public KorvanCommand {
public:
    explicit ProfileChoose(int categoryIndex) : index(categoryIndex) {}

    void Execute(Commander& commander, const std::any& argument) override;

private:
    void Show(const PropsType& category, Rows<Props> props);

    int index;
};

} // namespace Zembra::Korvan
