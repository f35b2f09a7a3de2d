#pragma once

#include "host/core/Math.h"
#include "host/core/Ref.h"
#include "host/scene/Layer.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Zembra::inline Host {

class Component;
struct NamedMessage;

/// Whether a search below an object also enters inactive objects.
enum class Include { Active, Inactive };

/// A named node of the scene: a pose, children and components. The scene owns it; hold it by `Ref`.
/// No look-up answers an object or a component that is about to be destroyed.
class SceneObject final : public Tracked {
public:
    /// A new, empty, active object: a root, or the last child of `parent`, on its layer.
    static Ref<SceneObject> Create(std::string name, Ref<SceneObject> parent = nullptr);
    /// The oldest active object of that name. A path ("a/b") continues below one; a leading "/" asks for a root.
    static Ref<SceneObject> Find(std::string_view nameOrPath);

    /// The objects without a parent, oldest first.
    static std::vector<Ref<SceneObject>> Roots();

    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;
    ~SceneObject();

    /// A copy of this subtree with all listed fields, named with "(Clone)" appended and at the same local pose.
    Ref<SceneObject> Clone(Ref<SceneObject> newParent = nullptr) const;
    /// Destroys it, with all below it, at the frame's end.
    void Destroy();
    bool IsDoomed() const { return doomed; }
    /// Keeps it, with all below it, when another scene is loaded. It becomes a root, unless it is kept already.
    void KeepAcrossScenes();
    bool IsKeptAcrossScenes() { return Root()->persistent; }

    const std::string& Name() const { return name; }
    void SetName(std::string newName);
    /// The names from its root down to it, joined by "/".
    std::string Path() const;

    Layer GetLayer() const { return layer; }
    void SetLayer(Layer newLayer) { layer = newLayer; }

    /// Whether its own flag and those of all its ancestors are set.
    bool IsActive() const { return active; }
    bool IsActiveSelf() const { return activeSelf; }
    /// Sets its own flag alone.
    void SetActive(bool value);
    /// Sets its own flag and that of everything below it.
    void SetActiveRecursively(bool value);

    Ref<SceneObject> Parent() const { return parent; }
    Ref<SceneObject> Root();
    /// What stays as it is when the parent changes.
    enum class Keep { WorldPose, LocalPose };
    /// Makes it the last child of `newParent`, or a root.
    void SetParent(Ref<SceneObject> newParent, Keep keep = Keep::WorldPose);
    bool IsInside(const SceneObject& ancestor) const;

    /// The children as they are now; safe to hold while the tree changes.
    std::vector<Ref<SceneObject>> Children() const;
    int ChildCount() const;
    /// Absent when the index is out of range.
    Ref<SceneObject> Child(int index) const;
    /// The object at a path of names below it, active or not.
    Ref<SceneObject> FindChild(std::string_view path) const;
    /// The nearest object of that name at any depth below it, active or not.
    Ref<SceneObject> FindDescendant(std::string_view wanted) const;

    /// Calls `visit(SceneObject&)` for it and all below it, parents first. `visit` must not move objects.
    template <class Visit>
    void ForEachInSubtree(Include include, Visit&& visit) {
        if (doomed || (include == Include::Active && !active)) return;
        visit(*this);
        for (std::size_t i = 0; i < children.size(); ++i) children[i]->ForEachInSubtree(include, visit);
    }

    Vec3 LocalPosition() const { return localPosition; }
    Quat LocalRotation() const { return localRotation; }
    Vec3 LocalEuler() const { return ToEuler(localRotation); }
    Vec3 LocalScale() const { return localScale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalEuler(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
    void SetLocalScale(Vec3 scale);

    Vec3 Position() const { return WorldMatrix()[3]; }
    Quat Rotation() const;
    Vec3 Euler() const { return ToEuler(Rotation()); }
    /// The product of the scales from the root down.
    Vec3 WorldScale() const;
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetEuler(Vec3 degrees) { SetRotation(FromEuler(degrees)); }

    Vec3 Right() const { return Rotation() * Axis::right; }
    Vec3 Up() const { return Rotation() * Axis::up; }
    Vec3 Forward() const { return Rotation() * Axis::forward; }
    /// Turns +z towards a point; a point at its own position changes nothing.
    void LookAt(Vec3 point, Vec3 up = Axis::up);

    const Mat4& WorldMatrix() const;
    Vec3 ToWorld(Vec3 localPoint) const { return WorldMatrix() * Vec4(localPoint, 1); }
    Vec3 ToLocal(Vec3 worldPoint) const;

    /// On an active object, the component's creation step runs inside this call.
    template <class T>
    Ref<T> AddComponent() {
        return static_cast<T*>(AddComponent(std::make_unique<T>()).Get());
    }
    Ref<Component> AddComponent(std::unique_ptr<Component> component);
    /// Throws `ContentError` when the type is no component.
    Ref<Component> AddComponent(const RegisteredType& type);

    /// The first component that is a `T`, also by derivation.
    template <class T>
    Ref<T> GetComponent() const {
        for (std::size_t i = 0; i < components.size(); ++i) {
            if (T* match = dynamic_cast<T*>(SoundComponent(i))) return match;
        }
        return nullptr;
    }
    template <class T>
    Ref<T> GetOrAddComponent() {
        Ref<T> existing = GetComponent<T>();
        return existing ? existing : AddComponent<T>();
    }
    template <class T>
    std::vector<Ref<T>> GetComponents() const {
        std::vector<Ref<T>> found;
        CollectComponents(found);
        return found;
    }
    /// On it and below it, parents first.
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(Include include = Include::Active) {
        std::vector<Ref<T>> found;
        ForEachInSubtree(include, [&](SceneObject& each) { each.CollectComponents(found); });
        return found;
    }
    template <class T>
    Ref<T> GetComponentInChildren(Include include = Include::Active) {
        Ref<T> found;
        ForEachInSubtree(include, [&](SceneObject& each) { found = found ? found : each.GetComponent<T>(); });
        return found;
    }
    /// On it or on its nearest ancestor that has one.
    template <class T>
    Ref<T> GetComponentInParents() const {
        Ref<T> own = GetComponent<T>();
        return own || !parent ? own : parent->GetComponentInParents<T>();
    }

    /// Calls `hear(Component&)` inside the guard for each created component, when this object is active.
    void Broadcast(const std::function<void(Component&)>& hear);
    /// Broadcasts `OnMessage`. That nobody answers to the name is no error.
    void SendMessage(const NamedMessage& message);

private:
    friend class Component;
    friend class SubtreeBuilder;
    friend class World;

    SceneObject() = default;

    /// Null for a doomed one.
    Component* SoundComponent(std::size_t index) const;
    template <class T>
    void CollectComponents(std::vector<Ref<T>>& found) const {
        for (std::size_t i = 0; i < components.size(); ++i) {
            if (T* match = dynamic_cast<T*>(SoundComponent(i))) found.emplace_back(match);
        }
    }
    /// Adds a component without running any step.
    Component& Attach(std::unique_ptr<Component> component);
    /// Appends a new object, or one that has left its place, to `newParent` or to the roots.
    static SceneObject& Adopt(std::unique_ptr<SceneObject> object, SceneObject* newParent);
    std::unique_ptr<SceneObject> LeaveParent();
    /// Brings `active` up to date in this subtree, then the components.
    void SettleActivity();
    static void SettleComponents(const std::vector<SceneObject*>& subtrees);
    void MarkMoved();

    std::string name;
    Layer layer = Layer::Default;
    bool activeSelf = true;
    bool active = true;
    bool persistent = false;
    bool doomed = false;

    SceneObject* parent = nullptr;
    std::vector<std::unique_ptr<SceneObject>> children;
    std::vector<std::unique_ptr<Component>> components;

    Vec3 localPosition{0};
    Quat localRotation{1, 0, 0, 0};
    Vec3 localScale{1};
    mutable Mat4 worldMatrix{1};
    mutable bool moved = true;
};

} // namespace Zembra::inline Host
