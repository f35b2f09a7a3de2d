/*
 * Reports the pairs of colliders that begin to touch and lets Bullet move the rigid bodies among
 * them. `Step` first notes where each object was and is and brings its body up to date, then tests
 * the pairs, and runs Bullet's world last, so that a blow moves its target within the same step.
 * Contacts come from `Meet`, not from Bullet's world. The bodies' new places are written back to
 * the objects, where the next step reads them.
 */
#include "host/physics/detail/Simulation.h"

#include "host/physics/RigidBody.h"
#include "host/time/Time.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>

namespace Zembra::inline Host {
namespace {

constexpr Vec3 gravity{0, -9.81f, 0};
/// A step's motion is tested in parts no longer than this, so that a fast fist cannot pass through a head.
constexpr float longestStride = 0.05f;
/// A collider that has moved further than this in one step was put there, and touched nothing on the way.
constexpr float longestMotion = 0.8f;
/// A touch lasts until the gap is this wide, so that grazing does not report it again and again.
constexpr float releaseGap = 0.01f;

btVector3 ToBullet(Vec3 v) {
    return {v.x, v.y, v.z};
}

Vec3 FromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}

btTransform ToBullet(Vec3 position, Quat rotation) {
    return btTransform({rotation.x, rotation.y, rotation.z, rotation.w}, ToBullet(position));
}

btTransform Between(const btTransform& from, const btTransform& to, float t) {
    if (t >= 1) return to;
    return btTransform(from.getRotation().slerp(to.getRotation(), t), from.getOrigin().lerp(to.getOrigin(), t));
}

/// Bullet rounds a shape by its margin, and counts the margin into a box's size.
std::unique_ptr<btConvexShape> MakeShape(RoundedBox box) {
    const float radius = std::max(box.radius, 0.001f);
    auto shape = std::make_unique<btBoxShape>(ToBullet(box.halfCore + radius));
    shape->setMargin(radius);
    return shape;
}

/// One live collider.
struct Entry {
    explicit Entry(Collider& source) : collider(source) {
        const RoundedBox box = collider.Shape();
        const float scale = std::abs(collider.Owner().WorldScale().x);
        shape = MakeShape({box.halfCore * scale, box.radius * scale});
        extent = (glm::length(box.halfCore) + box.radius) * scale;
    }

    btTransform Placement() const {
        const SceneObject& object = collider.Owner();
        return ToBullet(object.ToWorld(collider.center), object.Rotation() * collider.ShapeRotation());
    }

    /// Follows the object, and measures how far any of its points has come since the last step.
    void Follow() {
        last = now;
        now = Placement();
        motion = last.getOrigin().distance(now.getOrigin());
        // A turn leaves at most one axis where it was, so two of them are enough to notice it. The
        // way their tips move, times the extent, is no less than the turn moves any point.
        for (int axis : {1, 2})
            motion += extent * last.getBasis().getColumn(axis).distance(now.getBasis().getColumn(axis));
        // A new entry has no earlier place, and would seem to have swept in from the world's
        // origin. With `last` equal to `now`, `VelocityAt` finds no speed either, so a collider
        // put somewhere strikes without force.
        if (std::exchange(isNew, false) || last.getOrigin().distance(now.getOrigin()) > longestMotion) {
            last = now;
            motion = 0;
        }
    }

    btVector3 VelocityAt(const btVector3& point) const {
        // Takes the point into the collider's space at its present place and out again at its
        // last: where that same spot was a step ago. So a turn counts as well as a shift.
        return (point - last * now.invXform(point)) / Time::physicsStep;
    }

    Collider& collider;
    std::unique_ptr<btConvexShape> shape;
    float extent = 0; ///< From its middle to its furthest point.
    btTransform last = btTransform::getIdentity();
    btTransform now = btTransform::getIdentity();
    float motion = 0;
    bool isNew = true;
    std::vector<const Entry*> touching; ///< Later entries only.
    std::unique_ptr<btRigidBody> body;  ///< Where it is solid or moves by itself.
    // Refers to `*body`, which points to `shape`. Members are destroyed in reverse order, so this
    // must stay declared after both.
    std::unique_ptr<btPoint2PointConstraint> joint;

    bool IsDynamic() const { return body && !body->isStaticObject(); }
};

bool MayTouch(const Collider& a, const Collider& b) {
    const Layer layer = a.Owner().GetLayer();
    if (layer != Layer::Default && layer == b.Owner().GetLayer()) return false;
    return &a.Owner() != &b.Owner() && !(a.solid && b.solid);
}

/// Where two entries are within `gap` of each other at `t` of the step.
std::optional<btVector3> Nearness(const Entry& a, const Entry& b, float t, float gap) {
    btGjkPairDetector::ClosestPointInput input;
    input.m_transformA = Between(a.last, a.now, t);
    input.m_transformB = Between(b.last, b.now, t);
    if (input.m_transformA.getOrigin().distance(input.m_transformB.getOrigin()) > a.extent + b.extent + gap) return {};

    btVoronoiSimplexSolver simplex;
    btGjkEpaPenetrationDepthSolver penetration;
    btPointCollector closest;
    btGjkPairDetector(a.shape.get(), b.shape.get(), &simplex, &penetration).getClosestPoints(input, closest, nullptr);
    if (!closest.m_hasResult || closest.m_distance > gap) return {};
    return closest.m_pointInWorld;
}

std::optional<btVector3> FirstTouch(const Entry& a, const Entry& b) {
    // Motions of 0.12 and 0.05 make 0.17 / 0.05 = 3.4, so 4 strides, tested at 0.25, 0.5, 0.75 and
    // 1 of the step. Two entries that stand still get one test, at the end.
    const float strides = std::max(std::ceil((a.motion + b.motion) / longestStride), 1.0f);
    for (float stride = 1; stride <= strides; ++stride) {
        if (const auto point = Nearness(a, b, stride / strides, 0)) return point;
    }
    return {};
}

void Strike(const Entry& striker, const Entry& struck, const btVector3& point) {
    // A striker with a body already pushes through Bullet's solver; an impulse here would count
    // the blow twice.
    if (!struck.IsDynamic() || striker.body) return;
    struck.body->applyImpulse(striker.VelocityAt(point) * striker.collider.strikeMass, point - struck.now.getOrigin());
}

} // namespace

struct Simulation::State {
    btDefaultCollisionConstructionInfo pools = [] {
        btDefaultCollisionConstructionInfo info;
        info.m_defaultMaxPersistentManifoldPoolSize = info.m_defaultMaxCollisionAlgorithmPoolSize = 64;
        return info;
    }();
    btDefaultCollisionConfiguration configuration{pools};
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    // Held by pointer, so that the addresses kept in `touching` stay valid as the list grows.
    std::vector<std::unique_ptr<Entry>> entries;

    void DropBody(Entry& entry) {
        // The joint goes first, as it refers to the body. Both leave the world before they are
        // freed, since the world holds bare pointers to them.
        if (entry.joint) world.removeConstraint(entry.joint.get());
        if (entry.body) world.removeRigidBody(entry.body.get());
        entry.joint.reset();
        entry.body.reset();
    }

    /// Gives the entry a body where its object is now; a mass of 0 makes a wall.
    void PutDownBody(Entry& entry, float mass) {
        DropBody(entry);
        btVector3 inertia(0, 0, 0);
        entry.shape->calculateLocalInertia(mass, inertia);
        entry.body = std::make_unique<btRigidBody>(mass, nullptr, entry.shape.get(), inertia);
        entry.body->setCenterOfMassTransform(entry.now);
        // Bullet would put a resting body to sleep, and an impulse alone does not wake one, so a
        // later `Strike` would not move it.
        entry.body->setActivationState(DISABLE_DEACTIVATION);
        if (const auto& material = entry.collider.material) {
            entry.body->setFriction(material->friction);
            entry.body->setRestitution(material->bounciness);
        }
        world.addRigidBody(entry.body.get());

        const Ref<Joint> joint = entry.collider.GetComponent<Joint>();
        if (!joint || mass == 0) return;
        // Bullet pins this spot to where it now is in the world, so the body's transform must be
        // set before. An unturned body at (0, 1, 0) with its anchor at (0, 2, 0) in the world gets
        // the pivot (0, 1, 0).
        const btVector3 pivot = entry.now.invXform(ToBullet(joint->Owner().ToWorld(joint->anchor)));
        entry.joint = std::make_unique<btPoint2PointConstraint>(*entry.body, pivot);
        world.addConstraint(entry.joint.get());
    }

    void SettleBody(Entry& entry) {
        const Ref<RigidBody> rigid = entry.collider.GetComponent<RigidBody>();
        const bool dynamic = rigid && rigid->IsLive() && !rigid->isKinematic &&
                             entry.collider.GetComponent<Collider>().Get() == &entry.collider;
        if (!dynamic && !entry.collider.solid) return DropBody(entry);

        constexpr float roundingError = 0.001f;
        // `MoveBodies` places the object by its body, so beyond rounding they differ only if the
        // object was moved since. A difference of 0.0004 keeps the body and its speed; 0.02 puts
        // down a new one, at rest.
        const bool wasMoved =
            entry.body && entry.body->getWorldTransform().getOrigin().distance(entry.now.getOrigin()) > roundingError;
        if (!entry.body || wasMoved || dynamic != entry.IsDynamic()) PutDownBody(entry, dynamic ? rigid->mass : 0);
        if (!dynamic) return;
        // Must come after `PutDownBody`, since adding a body to the world gives it the world's own
        // gravity. Mass and material, unlike these, are read only when a body is put down.
        entry.body->setGravity(ToBullet(rigid->useGravity ? gravity : Vec3(0)));
        entry.body->setDamping(rigid->damping, rigid->damping);
    }

    void MoveBodies() {
        if (std::ranges::none_of(entries, &Entry::IsDynamic)) return;
        world.stepSimulation(Time::physicsStep, 0);
        for (const auto& entry : entries) {
            if (!entry->IsDynamic()) continue;
            SceneObject& object = entry->collider.Owner();
            const btQuaternion turn = entry->body->getOrientation();
            object.SetRotation(Quat(turn.w(), turn.x(), turn.y(), turn.z()) *
                               glm::conjugate(entry->collider.ShapeRotation()));
            const Vec3 middle = FromBullet(entry->body->getCenterOfMassPosition());
            // The rotation must be set by now, as `ToWorld` depends on it. With the body's middle
            // at height 1.2 and the collider's still at 1, the object rises by 0.2.
            object.SetPosition(object.Position() + middle - object.ToWorld(entry->collider.center));
        }
    }

    static void Meet(Entry& a, Entry& b, std::vector<Contact>& contacts) {
        if (!MayTouch(a.collider, b.collider)) return;
        // A pair is kept by its earlier entry, which `Step` passes as `a`, and is not reported
        // again while kept. A gap of 0.005 keeps it, one of 0.02 ends it, and the next touch is a
        // new contact.
        if (std::ranges::count(a.touching, &b) > 0) {
            if (!Nearness(a, b, 1, releaseGap)) std::erase(a.touching, &b);
        } else if (const auto point = FirstTouch(a, b)) {
            a.touching.push_back(&b);
            contacts.push_back({&a.collider, &b.collider, FromBullet(*point)});
            Strike(a, b, *point);
            Strike(b, a, *point);
        }
    }
};

Simulation::Simulation() : state(std::make_unique<State>()) {}

Simulation::~Simulation() = default;

void Simulation::Add(Collider& collider) {
    state->entries.push_back(std::make_unique<Entry>(collider));
}

void Simulation::Remove(Collider& collider) {
    const auto place =
        std::ranges::find_if(state->entries, [&](const auto& entry) { return &entry->collider == &collider; });
    // The collider must have been added. Other entries forget it first, or they would keep the
    // address of a freed entry.
    for (const auto& entry : state->entries) std::erase(entry->touching, place->get());
    state->DropBody(**place);
    // The rest keep their order, on which `touching` relies.
    state->entries.erase(place);
}

std::vector<Contact> Simulation::Step() {
    auto& entries = state->entries;
    for (const auto& entry : entries) {
        entry->Follow();
        state->SettleBody(*entry);
    }
    std::vector<Contact> contacts;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        for (std::size_t j = i + 1; j < entries.size(); ++j) State::Meet(*entries[i], *entries[j], contacts);
    }
    state->MoveBodies();
    return contacts;
}

std::optional<Simulation::SweepHit> Simulation::Sweep(RoundedBox box, Vec3 from, Vec3 path,
                                                      const std::function<bool(const Collider&)>& wanted) const {
    std::optional<SweepHit> first;
    for (const auto& entry : state->entries) {
        if (!wanted(entry->collider)) continue;
        btCollisionObject target;
        btCollisionWorld::ClosestConvexResultCallback hit(ToBullet(from), ToBullet(from + path));
        btCollisionWorld::objectQuerySingle(MakeShape(box).get(), ToBullet(from, {}), ToBullet(from + path, {}),
                                            &target, entry->shape.get(), entry->Placement(), hit, 0);
        // Each collider gets a fresh callback, so the shares can be compared: 0.25 on a path of 4
        // is a hit after 1. Of equal shares the earlier entry's stays.
        if (hit.hasHit() && (!first || hit.m_closestHitFraction < first->share)) {
            first = {&entry->collider, hit.m_closestHitFraction, FromBullet(hit.m_hitNormalWorld)};
        }
    }
    return first;
}

} // namespace Zembra::inline Host
