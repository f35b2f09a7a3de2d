#pragma once

#include "host/audio/AudioSource.h"

namespace Zembra::Korvan {

/// The sound of a venue's crowd during a round. While it is enabled, the sound manager's "fx_spectators" plays its
/// `bed`, so that the bout starts its crowd by the one name in every venue. Lives on the venue.
class VenueCrowd : public Component {
public:
    std::shared_ptr<AudioClip> bed; ///< A loop.

    void Describe(Fields& fields) override { fields("bed", bed); }

private:
    void OnEnable() override;
    /// Gives the sound back the clip that it had, unless something else has changed it since.
    void OnDisable() override;

    Ref<AudioSource> crowd;
    std::shared_ptr<AudioClip> before;
};

} // namespace Zembra::Korvan
