#pragma once

#include "devscenes/Catalogue.h"
#include "driver/Driver.h"
#include "host/core/Log.h"
#include "host/core/Screen.h"
#include "host/scene/Component.h"
#include "host/scene/SceneLoader.h"

#include <gmock/gmock.h>

namespace Zembra::Korvan::DevScenes {

using namespace ::testing;

/// Opens developer scenes at 2030-01-15 10:00:00 on an empty data folder. The test fails if it leaves a fault behind.
class DevScene : public Test {
protected:
    DevScene() {
        HostLog::Redirect([this](std::string_view line) { log.emplace_back(line); });
        Start();
    }

    ~DevScene() override {
        game.reset();
        HostLog::Redirect(nullptr);
        EXPECT_THAT(Faults::All(), IsEmpty());
    }

    /// Quits, if the engine is running, and starts it on the same data folder.
    void Start() {
        using namespace std::chrono;
        game.emplace(EngineOptions{.dataFolder = data.Path(),
                                   .extraContent = {ContentFolder()},
                                   .seed = 1,
                                   .wallStart = local_days(2030y / January / 15) + 10h});
    }

    /// Forgets the log so far, loads the scene and runs its first frame.
    void Open(const std::string& scene) {
        log.clear();
        SceneLoader::LoadNow(scene);
        game->RunFrame();
    }

    /// `point` is in interface units from the upper left.
    void TapDebugButton(Vec2 point) { game->Tap(point / Screen::Size()); }

    /// What follows `start` in each line of the log that begins with it.
    std::vector<std::string> Logged(std::string_view start) const {
        std::vector<std::string> rests;
        for (const std::string& line : log) {
            if (line.starts_with(start)) rests.push_back(line.substr(start.size()));
        }
        return rests;
    }

    template <class T>
    static T& Get(std::string_view object) {
        return *SceneObject::Find(object)->GetComponent<T>();
    }

    TemporaryFolder data;
    std::vector<std::string> log;
    std::optional<Driver> game;
};

} // namespace Zembra::Korvan::DevScenes
