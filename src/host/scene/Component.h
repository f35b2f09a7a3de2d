#pragma once

#include "host/core/Ref.h"
#include "host/core/Signal.h"
#include "host/reflect/Fields.h"
#include "host/scene/Routine.h"
#include "host/scene/SceneObject.h"

namespace Zembra::inline Host {

struct Contact;

/// A call by name: an event inside a clip, a message from the activity, or a layout's own.
struct NamedMessage {
    std::string name;
    std::string text = {};
    int value = 0;
};

/// A piece of behaviour on a scene object, which owns it. Every step runs inside the guard.
///
/// Its life: `OnCreate` once its object is first active, even while it is disabled; `OnEnable` and `OnDisable`
/// whenever it becomes or stops being live; `OnStart` once, before its first frame step; `OnDestroy` if it was created.
class Component : public Reflected, public Tracked {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    /// The object that carries it; not yet known in the constructor.
    SceneObject& Owner() const { return *carrier; }
    const std::string& Name() const { return carrier->Name(); }

    /// Its type and its object's path, for the text of a fault.
    std::string Whereabouts() const;

    /// The first `T` on the same object.
    template <class T>
    Ref<T> GetComponent() const {
        return carrier->GetComponent<T>();
    }

    /// A disabled component gets no steps, but still takes calls and events. Layouts set it as "enabled".
    bool IsEnabled() const { return isEnabled; }
    void SetEnabled(bool enabled);
    /// Enabled, on an active object.
    bool IsLive() const { return isLive; }

    /// Removes this component at the frame's end. Until then it gets no steps and no look-up finds it.
    void Destroy();
    bool IsDoomed() const { return isDoomed; }

    /// Runs the routine's first step now and the rest in later frames, enabled or not, until this component ends.
    void StartRoutine(Routine routine);
    void StopRoutines();

    /// Services answer true, to be created ahead of the other components of their scene.
    virtual bool IsCreatedFirst() const { return false; }

    /// The steps that only some components hear are sent to every created one on an active object.
    virtual void OnMessage(const NamedMessage&) {}
    /// One of this object's colliders has begun to touch another.
    virtual void OnContact(const Contact&) {}
    virtual void OnFocus(bool /*focused*/) {}
    virtual void OnQuit() {}

protected:
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    /// Its object, or one above that, has been given another parent. It must not change the tree.
    virtual void OnAncestryChanged() {}

private:
    friend class SceneObject;
    friend class SubtreeBuilder;
    friend class World;

    enum class Step { Physics, Frame, Late, DebugGui, Count };

    // Each default signs off from its step, so that the loop visits only those who listen. Being private, they can be
    // overridden but not called.
    virtual void OnPhysicsStep() { SignOff(Step::Physics); }
    virtual void OnUpdate() { SignOff(Step::Frame); }
    virtual void OnLateUpdate() { SignOff(Step::Late); }
    /// Where the immediate-mode debug views may be called.
    virtual void OnDebugGui() { SignOff(Step::DebugGui); }

    void SignOff(Step step) { signedOff |= 1U << static_cast<int>(step); }
    bool Hears(Step step) const { return (signedOff & (1U << static_cast<int>(step))) == 0; }
    /// Runs the creation, enable or disable step that its state calls for.
    void Settle();
    void Run(void (Component::*step)());

    SceneObject* carrier = nullptr;
    unsigned signedOff = 0;
    bool isEnabled = true;
    bool isCreated = false;
    bool isLive = false;
    bool isStarted = false;
    bool isDoomed = false;
};

/// The object that a layout's reference names, seen from `origin`. Throws `ContentError` when there is none.
SceneObject& ResolveReference(std::string_view path, SceneObject* origin);
[[noreturn]] void ThrowNoComponent(const SceneObject& object, const std::type_info& wanted);
/// The copy of `original`, or `original` itself when it lies outside what was copied.
Tracked* CopyOf(Tracked* original, const CloneMap& map);

/// References are written as paths. `T` must be complete where the field is listed.
template <class T>
struct FieldCodec<Ref<T>> {
    static void Read(const Json& json, Ref<T>& ref, const ReadContext& context) {
        ref = nullptr;
        if (json.Is(Json::Kind::Null)) return;
        SceneObject& object = ResolveReference(json.AsText(), context.origin);
        if constexpr (std::is_same_v<T, SceneObject>) {
            ref = &object;
        } else if (!(ref = object.GetComponent<T>())) {
            ThrowNoComponent(object, typeid(T));
        }
    }
    static Json Write(const Ref<T>& ref) { return ref ? Json(ref->Name()) : Json(); }
    static void Remap(Ref<T>& ref, const CloneMap& map) { ref = static_cast<T*>(CopyOf(ref.Get(), map)); }
};

} // namespace Zembra::inline Host
