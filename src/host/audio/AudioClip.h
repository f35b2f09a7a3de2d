#pragma once

#include "host/resources/Resources.h"

struct Mix_Chunk;

namespace Zembra::inline Host {

/// An Ogg Vorbis file. It is decoded when a sound device first plays it.
class AudioClip : public Resource {
public:
    static std::shared_ptr<AudioClip> Load(const std::string& path);

    /// In seconds.
    float Length() const { return length; }

private:
    friend class SoundDevice;

    std::string file;
    float length = 0;
    std::shared_ptr<Mix_Chunk> samples;
};

} // namespace Zembra::inline Host
