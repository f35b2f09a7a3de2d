#pragma once

#include "host/scene/SceneLoader.h"
#include "support/EngineTest.h"

namespace Zembra {

/// An engine test that can leave its scene for an empty one.
class SceneChangeTest : public EngineTest {
protected:
    void ChangeScene() {
        WriteContent("Scenes/Empty.json", R"({"objects": []})");
        SceneLoader::LoadNow("Empty");
    }

    template <class T>
    static Ref<T> NewWith(std::string name = "object") {
        return SceneObject::Create(std::move(name))->AddComponent<T>();
    }
};

} // namespace Zembra
