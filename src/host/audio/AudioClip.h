#pragma once

#include "host/resources/Resources.h"

namespace Zembra::inline Host {

/// An Ogg Vorbis file. With a sound device open, it is decoded in the background as soon as it is loaded.
class AudioClip : public Resource {
public:
    static std::shared_ptr<AudioClip> Load(const std::string& path);

    /// In seconds.
    float Length() const { return length; }

private:
    friend class SoundDevice;

    class Samples;

    std::string file;
    float length = 0;
    std::shared_ptr<Samples> samples;
};

} // namespace Zembra::inline Host
