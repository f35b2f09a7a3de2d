#pragma once

#include "host/render/Drawable.h"
#include "host/render/Material.h"

namespace Zembra::inline Host {

/// Emits small pictures that face the camera and move through the world, in game time. It emits only in its frame
/// step, so it can be placed first, and it leaves the game's random numbers alone.
/// A `Vec2` among its fields is a range from which each particle draws its value.
class ParticleSystem : public Drawable {
public:
    void Describe(Fields& fields) override;
    void Draw(DrawList& list) const override;

    int ParticleCount() const { return static_cast<int>(particles.size()); }

    std::shared_ptr<Material> material; ///< Drawn unlit.
    bool emitting = true;
    int burst = 0;  ///< Particles emitted at once, each time emission starts.
    float rate = 0; ///< Particles for each second.
    Vec2 lifetime{1};
    Vec2 speed{1};
    Vec2 size{0.1f};
    Vec2 spin{0};              ///< Degrees for each second. Particles that spin start at a random angle.
    Vec3 direction = Axis::up; ///< In its object's space.
    float spread = 0;          ///< Degrees by which a particle may stray from `direction`, up to 180.
    Vec3 area{0};              ///< The radii of the ellipsoid in which particles start.
    Vec3 gravity{0};
    float drag = 0;    ///< How fast speed decays, for each second.
    float stretch = 0; ///< Given one, a particle lies along its path, longer by what it travels in so many seconds.
    float nearer = 0;  ///< How far towards the viewer a particle is drawn, to keep it clear of what it starts in.
    /// These two are spread evenly over a particle's life.
    std::vector<Color> colorOverLife;
    std::vector<float> sizeOverLife;

private:
    struct Particle {
        Vec3 position;
        Vec3 velocity;
        float size;
        float angle;
        float spin;
        float lifetime;
        float age;
    };

    void OnUpdate() override;
    void Emit();

    std::vector<Particle> particles;
    float owed = 0; ///< The fraction of a particle left over from the last frame.
    bool wasEmitting = false;
};

} // namespace Zembra::inline Host
