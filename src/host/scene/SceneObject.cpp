/*
 * Keeps the tree of scene objects, in which each parent owns its children and the world owns the
 * roots. `Adopt` and `LeaveParent` move that ownership, while the world's name index holds plain
 * pointers that must follow each naming and destruction. `active` is derived from the `activeSelf`
 * flags down the tree, so a change of flag or parent first refreshes it in the whole subtree and
 * then settles the components. Destruction only marks objects as doomed, and look-ups pass over
 * them from then on.
 */
#include "host/scene/SceneObject.h"

#include "host/scene/SubtreeBuilder.h"
#include "host/scene/World.h"

#include <algorithm>

namespace Zembra::inline Host {
namespace {

std::vector<Ref<SceneObject>> Sound(const std::vector<std::unique_ptr<SceneObject>>& objects) {
    std::vector<Ref<SceneObject>> sound;
    for (const auto& object : objects) {
        if (!object->IsDoomed()) sound.emplace_back(object.get());
    }
    return sound;
}

} // namespace

Ref<SceneObject> SceneObject::Create(std::string name, Ref<SceneObject> parent) {
    SceneObject& object = Adopt(std::unique_ptr<SceneObject>(new SceneObject), parent.Get());
    // The name has to be set before `Index`, which files the object under it.
    object.name = std::move(name);
    World::Current().Index(object);
    if (parent) {
        object.layer = parent->layer;
        object.active = parent->active;
    }
    return &object;
}

// For "/a/b", each root named "a" is asked for its child "b"; for "a" the rest is empty and
// `FindChild` answers the candidate itself. Only the object found must be active, and an inactive
// match lets the search go on to the next candidate.
Ref<SceneObject> SceneObject::Find(std::string_view nameOrPath) {
    const bool rooted = nameOrPath.starts_with('/');
    const auto [first, rest] = SplitPath(nameOrPath.substr(rooted ? 1 : 0));
    const auto& byName = World::Current().byName;
    const auto entry = byName.find(first);
    if (entry == byName.end()) return nullptr;
    for (SceneObject* candidate : entry->second) {
        if (candidate->doomed || (rooted && candidate->parent)) continue;
        const Ref<SceneObject> found = candidate->FindChild(rest);
        if (found && found->active) return found;
    }
    return nullptr;
}

std::vector<Ref<SceneObject>> SceneObject::Roots() {
    return Sound(World::Current().roots);
}

SceneObject::~SceneObject() {
    World::Current().Unindex(*this);
}

Ref<SceneObject> SceneObject::Clone(Ref<SceneObject> newParent) const {
    return SubtreeBuilder::Clone(*this, newParent.Get());
}

void SceneObject::Destroy() {
    if (doomed) return;
    // Set before the descent, so that a repeated call returns at once and no object is listed
    // twice in `doomedObjects`. Each descendant gets its own entry there.
    doomed = true;
    World::Current().doomedObjects.emplace_back(this);
    for (const auto& component : components) component->Destroy();
    for (const auto& child : children) child->Destroy();
}

void SceneObject::KeepAcrossScenes() {
    if (IsKeptAcrossScenes()) return;
    // Only the flag of a root counts, so the object must become one first. Moved below another
    // object later, it follows the flag of its new root.
    SetParent(nullptr);
    persistent = true;
}

void SceneObject::SetName(std::string newName) {
    // The old entry has to go while `name` still holds the name it was filed under.
    World::Current().Unindex(*this);
    name = std::move(newName);
    World::Current().Index(*this);
}

std::string SceneObject::Path() const {
    return parent ? parent->Path() + "/" + name : name;
}

void SceneObject::SetActive(bool value) {
    if (std::exchange(activeSelf, value) != value) SettleActivity();
}

void SceneObject::SetActiveRecursively(bool value) {
    bool changed = false;
    // The flags are all set before the one settling, so components meet only the final state. `|=`
    // evaluates its right side every time; a short-circuiting `||` would stop setting flags after
    // the first change.
    ForEachInSubtree(Include::Inactive,
                     [&](SceneObject& each) { changed |= std::exchange(each.activeSelf, value) != value; });
    if (changed) SettleActivity();
}

void SceneObject::SettleActivity() {
    // Relies on parents being visited first, as each object reads its parent's fresh `active`.
    // With the parent's own flag off and the child's on, the child becomes inactive.
    ForEachInSubtree(Include::Inactive,
                     [](SceneObject& each) { each.active = each.activeSelf && (!each.parent || each.parent->active); });
    SettleComponents({this});
}

void SceneObject::SettleComponents(const std::vector<SceneObject*>& subtrees) {
    // The components are gathered before any is settled, because settling can run creation steps
    // that add objects or components and so change the lists being walked. The stable partition
    // puts those marked `IsCreatedFirst` ahead across all the subtrees and otherwise keeps parents
    // before children.
    std::vector<Component*> all;
    for (SceneObject* subtree : subtrees) {
        subtree->ForEachInSubtree(Include::Inactive, [&](SceneObject& each) {
            for (const auto& component : each.components) all.push_back(component.get());
        });
    }
    std::ranges::stable_partition(all, &Component::IsCreatedFirst);
    for (Component* component : all) component->Settle();
}

Ref<SceneObject> SceneObject::Root() {
    return parent ? parent->Root() : this;
}

void SceneObject::SetParent(Ref<SceneObject> newParent, Keep keep) {
    if (newParent.Get() == parent) return;
    if (newParent && newParent->IsInside(*this)) throw std::logic_error(Path() + " cannot be put below itself");
    // The world pose depends on the ancestors, so it is read before the object leaves them.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = WorldScale();

    Adopt(LeaveParent(), newParent.Get());
    MarkMoved();
    ForEachInSubtree(Include::Inactive, [](SceneObject& each) {
        for (const std::unique_ptr<Component>& component : each.components) component->OnAncestryChanged();
    });
    if (keep == Keep::WorldPose) {
        SetPosition(position);
        SetRotation(rotation);
        const Vec3 inherited = parent ? parent->WorldScale() : Vec3(1);
        // With world scale 2 below a parent of scale 4, the local scale becomes 0.5. If the
        // parent's scale is 0 on some axis, no division is possible and the local scale stays as
        // it was.
        if (inherited.x * inherited.y * inherited.z != 0) localScale = scale / inherited;
    }
    if (active != (activeSelf && (!parent || parent->active))) SettleActivity();
}

SceneObject& SceneObject::Adopt(std::unique_ptr<SceneObject> object, SceneObject* newParent) {
    SceneObject& adopted = *(newParent ? newParent->children : World::Current().roots).emplace_back(std::move(object));
    adopted.parent = newParent;
    // Nothing stays alive below a doomed parent, so the newcomer is doomed with its whole subtree.
    if (newParent && newParent->doomed) adopted.Destroy();
    return adopted;
}

// The caller takes over ownership and must pass it on to `Adopt`, since dropping the result
// deletes the object. `parent` keeps its old value until `Adopt` sets it.
std::unique_ptr<SceneObject> SceneObject::LeaveParent() {
    auto& siblings = parent ? parent->children : World::Current().roots;
    const auto place = std::ranges::find(siblings, this, &std::unique_ptr<SceneObject>::get);
    std::unique_ptr<SceneObject> self = std::move(*place);
    siblings.erase(place);
    return self;
}

bool SceneObject::IsInside(const SceneObject& ancestor) const {
    return this == &ancestor || (parent && parent->IsInside(ancestor));
}

std::vector<Ref<SceneObject>> SceneObject::Children() const {
    return Sound(children);
}

int SceneObject::ChildCount() const {
    return static_cast<int>(std::ranges::count_if(children, [](const auto& child) { return !child->doomed; }));
}

Ref<SceneObject> SceneObject::Child(int index) const {
    for (const auto& child : children) {
        // `index` counts down on sound children only, in step with `ChildCount`: with A, a doomed
        // B and C, index 1 answers C. A negative index never meets 0 and ends in null.
        if (!child->doomed && index-- == 0) return child.get();
    }
    return nullptr;
}

Ref<SceneObject> SceneObject::FindChild(std::string_view path) const {
    if (path.empty()) return const_cast<SceneObject*>(this);
    const auto [first, rest] = SplitPath(path);
    for (const auto& child : children) {
        if (child->doomed || child->name != first) continue;
        // Siblings may share a name. If the first "a" has no "b", the path "a/b" is tried on the
        // next "a".
        if (Ref<SceneObject> found = child->FindChild(rest)) return found;
    }
    return nullptr;
}

Ref<SceneObject> SceneObject::FindDescendant(std::string_view wanted) const {
    return SubtreeBuilder::FindNearest(Children(), wanted);
}

Ref<Component> SceneObject::AddComponent(std::unique_ptr<Component> component) {
    Component& added = Attach(std::move(component));
    added.Settle();
    return &added;
}

Ref<Component> SceneObject::AddComponent(const RegisteredType& type) {
    return AddComponent(SubtreeBuilder::MakeComponent(type));
}

Component& SceneObject::Attach(std::unique_ptr<Component> component) {
    component->carrier = this;
    // A component added to a doomed object is doomed as well, before it joins the list.
    if (doomed) component->Destroy();
    return *components.emplace_back(std::move(component));
}

Component* SceneObject::SoundComponent(std::size_t index) const {
    // A doomed object keeps showing its components: their last steps still need each other.
    return components[index]->isDoomed && !doomed ? nullptr : components[index].get();
}

void SceneObject::Broadcast(const std::function<void(Component&)>& hear) {
    // The count is fixed at the start, so components added by a listener are not called in this
    // round. Access by index survives the list growing, and `active` is checked anew each time, so
    // a listener that switches the object off silences the rest.
    for (std::size_t i = 0, count = components.size(); i < count && active; ++i) {
        Component& component = *components[i];
        if (!component.isCreated || component.isDoomed) continue;
        try {
            hear(component);
        } catch (...) {
            // A throwing component is recorded and the remaining ones still get their call.
            Faults::RecordCurrentException(component.Whereabouts());
        }
    }
}

void SceneObject::SendMessage(const NamedMessage& message) {
    Broadcast([&](Component& component) { component.OnMessage(message); });
}

} // namespace Zembra::inline Host
