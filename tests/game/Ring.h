/*
 * Sets up a bout between two boxers and records what they do. Enter writes and loads the scene,
 * adds both controllers, links them and starts listening, and must run before red, blue or Gap are
 * used. From then on the events of both boxers gather in actions and events in the order they
 * arrive, and Started and Taken pick one boxer's share out of actions.
 */
#pragma once

#include "game/Boxer/BoxerClinch.h"
#include "game/Boxer/BoxerController.h"
#include "game/Boxer/BoxerDistance.h"
#include "game/Data/KorvanSceneParam.h"
#include "game/Game/KorvanGameInfo.h"
#include "host/scene/SceneLoader.h"
#include "host/time/Time.h"
#include "support/EngineTest.h"

namespace Zembra::Korvan {

/// Two real boxers at fighting distance in a bare bout scene. Every attribute of both is 100, and they have no skills.
class Ring : public EngineTest {
protected:
    // A test may pass its own controller types. Init runs before opponent is set on either of
    // them, so they cannot rely on that link there.
    template <class Red = BoxerController, class Blue = BoxerController>
    void Enter() {
        WriteContent("Scenes/KorvanPlaying.json", R"({"objects": [
            {"name": "player1", "template": "Boxer/Fighter", "position": [-0.6, 1.05, 0], "rotation": [0, 90, 0]},
            {"name": "player2", "template": "Boxer/Fighter", "position": [0.6, 1.05, 0], "rotation": [0, 270, 0],
             "layer": "Player2"},
            {"name": "_Game", "components": {"BoxerDistance": {}, "BoxerClinch": {}, "BoxerRecover": {},
                                             "ragepunchtime": {}}}]})");
        SceneLoader::LoadNow("KorvanPlaying");
        KorvanGameInfo& gameInfo = KorvanGameInfo::GetInstance();
        gameInfo.player1BoxerController = red = AddBoxer<Red>(1);
        gameInfo.player2BoxerController = blue = AddBoxer<Blue>(2);
        red->opponent = blue;
        blue->opponent = red;
        EventManager& bus = EventManager::GetInstance();
        bus.Register<BoxerEvent>({&*red, [this](const BoxerEvent& event) { actions.push_back(event); }});
        bus.Register<GameEvent>({&*red, [this](const GameEvent& event) { events.push_back(event.eventType); }});
        // What is reported during this half second stays in actions and events.
        RunFor(0.5f);
    }

    /// The actions that he started, or the punches that he took.
    std::vector<Strategy> Reported(const Ref<BoxerController>& boxer, BoxerEvent::State state) const {
        std::vector<Strategy> codes;
        for (const BoxerEvent& action : actions) {
            if (action.aggressor == boxer && action.state == state) codes.push_back(action.strategy);
        }
        return codes;
    }
    std::vector<Strategy> Started(const Ref<BoxerController>& boxer) const {
        return Reported(boxer, BoxerEvent::State::Launch);
    }
    // Relies on aggressor naming the boxer who was hit in a LandedPost event. Without a match the
    // list is empty.
    std::vector<Strategy> Taken(const Ref<BoxerController>& boxer) const {
        return Reported(boxer, BoxerEvent::State::LandedPost);
    }
    // Measured in all three dimensions; at the starting places it is 1.2.
    float Gap() const { return glm::distance(red->Owner().Position(), blue->Owner().Position()); }

    Ref<BoxerController> red, blue; ///< On "player1" and "player2".
    std::vector<BoxerEvent> actions;
    std::vector<GameEvent::GameEventType> events;

private:
    template <class Controller>
    static Ref<BoxerController> AddBoxer(int side) {
        // Each boxer gets a row of his own, so a change to one does not touch the other.
        const auto row = std::make_shared<Boxer>();
        row->Power = row->Resistance = row->Speed = row->Stamina = row->Health = 100;
        row->ATK_AI = row->DEF_AI = 0.5f;
        // The objects are found by name, so the scene must be loaded already.
        const Ref<SceneObject> object = SceneObject::Find("player" + std::to_string(side));
        const Ref<BoxerController> boxer = object->AddComponent<Controller>();
        object->GetComponent<BoxerMovement>()->boxerController = boxer;
        boxer->playerIndex = side;
        boxer->boxerInfo = std::make_shared<BoxerInfo>(row);
        boxer->boxerInfo->Reset();
        // Comes last, with the side, the movement's link and the boxer's info already in place.
        boxer->Init();
        return boxer;
    }
};

} // namespace Zembra::Korvan
