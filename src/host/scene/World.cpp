/*
 * Drives the components' steps and carries out destruction. A component waits in `pendingStarts`,
 * is started once, and then stands in the listener lists that `Run` goes through. Destruction is
 * deferred: objects and components are listed as doomed, and `Collect` runs their last steps
 * before it removes them.
 */
#include "host/scene/World.h"

#include "host/core/Scoped.h"

namespace Zembra::inline Host {

World& World::Current() {
    return Scoped<World>();
}

void World::RunStarts() {
    // By index, since a start step may add to the list.
    for (std::size_t i = 0; i < pendingStarts.size(); ++i) {
        Component* component = pendingStarts[i].Get();
        if (!component || component->isStarted || !component->isLive || component->isDoomed) continue;
        // Set before the step runs, so that a second entry or a nested call does not start the
        // component again.
        component->isStarted = true;
        // It joins the lists of all steps at first; `Run` takes it off a list after a pass if it
        // does not hear that step.
        for (std::vector<Component*>& list : listeners) list.push_back(component);
        component->Run(&Component::OnStart);
    }
    pendingStarts.clear();
}

void World::Run(Step step) {
    // The order has to match the values of `Step`, which index this array.
    static constexpr std::array methods{&Component::OnPhysicsStep, &Component::OnUpdate, &Component::OnLateUpdate,
                                        &Component::OnDebugGui};
    // Has to finish before the loop below, since it appends to the list and that could invalidate
    // the loop's iterators.
    RunStarts();
    std::vector<Component*>& list = listeners[static_cast<int>(step)];
    for (Component* component : list) {
        if (component->isLive && !component->isDoomed) component->Run(methods[static_cast<int>(step)]);
    }
    std::erase_if(list, [step](const Component* component) { return !component->Hears(step); });
}

// The objects are gathered before the first call, so that `hear` may change the tree without
// upsetting the walk.
void World::Broadcast(const std::function<void(Component&)>& hear) {
    std::vector<Ref<SceneObject>> objects;
    for (const auto& root : roots) {
        root->ForEachInSubtree(Include::Active, [&](SceneObject& each) { objects.emplace_back(&each); });
    }
    for (const Ref<SceneObject>& object : objects) object->Broadcast(hear);
}

void World::Collect() {
    // The steps may doom more, which lengthens the list.
    std::size_t disabled = 0;
    for (std::size_t destroyed = 0; destroyed < doomedComponents.size(); ++destroyed) {
        // Catches up on disable steps before each destruction step. With A and B doomed, both are
        // disabled and A is destroyed; if that dooms C, C is disabled before B is destroyed.
        while (disabled < doomedComponents.size()) {
            Component* component = doomedComponents[disabled++];
            if (std::exchange(component->isLive, false)) component->Run(&Component::OnDisable);
        }
        if (doomedComponents[destroyed]->isCreated) doomedComponents[destroyed]->Run(&Component::OnDestroy);
    }
    routines.Sweep();

    if (!doomedComponents.empty()) {
        // The lists hold plain pointers, so they have to let go before the components are freed
        // below.
        for (std::vector<Component*>& list : listeners) {
            std::erase_if(list, [](const Component* component) { return component->isDoomed; });
        }
    }
    for (Component* component : doomedComponents) component->Expire();
    for (Component* component : std::exchange(doomedComponents, {})) {
        std::erase_if(component->carrier->components,
                      [component](const auto& each) { return each.get() == component; });
    }
    for (const Ref<SceneObject>& object : std::exchange(doomedObjects, {})) {
        if (object) object->LeaveParent();
    }
}

void World::Clear(Spare spare) {
    // A destruction step that asks for a service makes that service's holder anew.
    constexpr int mostRounds = 8;
    for (int round = 0; round < mostRounds; ++round) {
        for (const auto& root : roots) {
            if (spare == Spare::Nothing || !root->persistent) root->Destroy();
        }
        // A round that dooms nothing ends the loop early.
        if (doomedObjects.empty()) return;
        Collect();
    }
}

// Needs the name under which the object was indexed, so it has to run before a rename; the entry
// is taken to exist.
void World::Unindex(SceneObject& object) {
    const auto entry = byName.find(object.Name());
    std::erase(entry->second, &object);
    if (entry->second.empty()) byName.erase(entry);
}

} // namespace Zembra::inline Host
