#pragma once

#include "host/scene/Component.h"
#include "host/scene/RoutineRunner.h"

#include <array>
#include <map>

namespace Zembra::inline Host {

/// Owns the scene's objects and runs their steps. The engine drives it; game code has no need of it.
class World {
public:
    using Step = Component::Step;

    static World& Current();

    /// Runs the start steps that are pending, then `step` of every live component, in the order they started.
    void Run(Step step);
    void RunStarts();
    /// Calls `hear` for every created component on an active object.
    void Broadcast(const std::function<void(Component&)>& hear);

    /// Carries out the destructions asked for: first all disable steps, then all destruction steps.
    void Collect();
    enum class Spare { Persistent, Nothing };
    void Clear(Spare spare);

    RoutineRunner routines;

private:
    friend class Component;
    friend class SceneObject;
    friend class SubtreeBuilder;

    void Index(SceneObject& object) { byName[object.Name()].push_back(&object); }
    void Unindex(SceneObject& object);

    std::map<std::string, std::vector<SceneObject*>, std::less<>> byName;
    std::vector<std::unique_ptr<SceneObject>> roots;
    std::vector<Ref<Component>> pendingStarts;
    std::array<std::vector<Component*>, static_cast<int>(Step::Count)> listeners;
    std::vector<Ref<SceneObject>> doomedObjects;
    std::vector<Component*> doomedComponents;
};

} // namespace Zembra::inline Host
