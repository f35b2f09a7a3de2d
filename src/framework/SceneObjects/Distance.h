#pragma once

#include "host/scene/Component.h"

namespace Zembra {

enum class DistanceType { LARGE_THAN, LESS_THAN, EQUAL };

/// A rule that sends `listener` a message while its distance from `target` compares as asked.
struct DistanceListener {
    Ref<SceneObject> listener;
    std::string listenerMethodName; ///< "OnMatch" when empty.
    Ref<SceneObject> target;
    float DstDistance = 0; ///< Metres.
    DistanceType distanceType = DistanceType::LARGE_THAN;

    void Describe(Fields& fields);

    float GetDistance() const { return glm::distance(listener->Position(), target->Position()); }
    bool Match() const { return Match(DstDistance); }
    bool Match(float distance) const;
    void OnMatch() const;
    /// Does nothing once either object is gone.
    void Check() const;
};

/// Checks its rules in every frame.
class Distance : public Component {
public:
    std::vector<DistanceListener> distanceListeners;

    void Describe(Fields& fields) override { fields("distanceListeners", distanceListeners); }

private:
    void OnUpdate() override;
};

} // namespace Zembra
