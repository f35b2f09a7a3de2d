#pragma once

#include "framework/Events/Commander.h"
#include "framework/Events/EventManager.h"
#include "game/Json/Records.h"
#include "game/UI/Handler/UIHandler.h"
#include "game/UI/UIEpic/KorvanUIEpic.h"

#include <source_location>

namespace Zembra::Korvan {

/// The main screen handler of the menus and the bout: it turns the name of a clicked widget into what that widget
/// does, by the tables of `WidgetRows`. It also answers the back key, and pauses a bout that loses the focus.
class KorvanUIHandler : public UIHandler {
public:
    /// News of the energy. Nothing in the game posts it.
    struct EnergyEvent : IEvent {
        static constexpr const char *UPDATE = "update", *NOT = "not";
        std::string type;
    };

    static inline bool careeFlag = false; ///< The career map was entered, so player 1's boxer cannot be changed.
    static inline bool ranknext = false;  ///< The standings' button was pressed; their script clears it.
    /// Opening the shop has hidden the final statistics, or the standings, and leaving it must bring them back.
    static inline bool finalstatspanelFlag = false;
    static inline bool ranandseleFlag = false;

    /// False for a name that no row lists.
    bool OnHandleAction(UIAction uiAction, const std::string& actionValue, UIEvent& uiEvent) override;
    void OnFocus(bool focused) override;

    /// The moves of the scene's screen flow.
    static void Usurp(const std::string& screen);
    static void Suppress() { KorvanUIEpic::GetInstance()->Suppress(); }
    static void Suppress(const std::string& screen) { KorvanUIEpic::GetInstance()->Suppress(screen); }
    static void Assist(const std::string& popup) { KorvanUIEpic::GetInstance()->Assist(popup); }
    static void Retire(const std::string& popup) { KorvanUIEpic::GetInstance()->Retire(popup); }

    /// Offers a locked ring for sale.
    static void SceneLocked(std::shared_ptr<Scene> ring);
    /// Opens the choice of a ring for a quick bout.
    static void gotoselectsence();

    /// A child of "UI Root (2D)/Camera/Anchor", active or not; absent when there is none.
    static Ref<SceneObject> UnderRoot(std::string_view name);

    /// What a row uses without asking whether the scene has it: `found`, else a throw, and so a fault, that names
    /// the object and the scene.
    static SceneObject& Needed(const Ref<SceneObject>& found, std::string_view name);
    /// The active object of that name.
    static SceneObject& Needed(std::string_view name) { return Needed(SceneObject::Find(name), name); }

private:
    void OnStart() override;
    void OnUpdate() override;
    static void ToggleQuitPopup();
    void PauseBout();
};

/// Adds rows to the handler's table. Each subject keeps its own in the unnamed namespace of its file, after the scenes
/// that hold its widgets:
///
///     const WidgetRows rows{
///         {R::Scene::KorvanMainMenu},
///         {
///             {{"btn_help"}, Runs<HelpShow>(true)},
///             {{"rate01", "rateframe01"}, Platform::Rating},
///             {{"btn11ss"}, [](UIEvent& widget) { LeaveShop(widget); }},
///         },
///     };
///
/// As each of those scenes starts, a name of a row that none of its objects bears, active or not, is a fault that
/// names it, the row's file and the scene: a row or a widget renamed alone would leave the button doing nothing.
class WidgetRows {
public:
    /// A function of the clicked widget, or of nothing.
    struct Effect {
        template <std::invocable<UIEvent&> Function>
        Effect(Function function) : run(std::move(function)) {}
        template <std::invocable<> Function>
        Effect(Function function) : run([function](UIEvent&) { function(); }) {}

        std::function<void(UIEvent&)> run;
    };

    struct Row {
        std::vector<std::string_view> names;
        Effect effect;
        bool handled = true; ///< False lets the widget's own action follow.
    };

    WidgetRows(std::initializer_list<std::string_view> scenes, std::initializer_list<Row> rows,
               std::source_location where = std::source_location::current());
    /// Takes its rows out of the handler's table.
    ~WidgetRows();
    WidgetRows(const WidgetRows&) = delete;
    WidgetRows& operator=(const WidgetRows&) = delete;

    /// Records the fault for each name that the rows of the current scene give and none of its objects bears.
    static void CheckScene();

private:
    std::vector<std::string_view> scenes;
    std::vector<std::string_view> rowNames;
    std::vector<std::string_view> added; ///< The names whose row in the handler's table is its own.
    std::string_view file;
};

/// The effect that runs a new `Command` with these options.
template <class Command, class... Options>
auto Runs(Options... options) {
    return [=] { Commander::GetInstance().Execute<Command>(options...); };
}

} // namespace Zembra::Korvan
