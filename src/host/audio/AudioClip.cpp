#include "host/audio/AudioClip.h"

#include "host/audio/SoundDevice.h"
#include "host/core/Scoped.h"

#include <cstring>

namespace Zembra::inline Host {
namespace {

/// The little-endian number `offset` bytes after `mark`; 0 when the file has none there.
template <class Number>
Number NumberAfter(const std::string& bytes, std::size_t mark, std::size_t offset) {
    Number number = 0;
    if (mark != std::string::npos && mark + offset + sizeof number <= bytes.size()) {
        std::memcpy(&number, bytes.data() + mark + offset, sizeof number);
    }
    return number;
}

} // namespace

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& path) {
    const std::optional<std::string> file = Resources::Locate(path, {".ogg"});
    if (!file) return nullptr;

    // The first header gives the sample rate, and the last page the count of samples.
    const std::string bytes = Resources::ReadFile(*file);
    const auto rate = NumberAfter<std::uint32_t>(bytes, bytes.find("\x01vorbis"), 12);
    const auto samples = NumberAfter<std::int64_t>(bytes, bytes.rfind(std::string_view("OggS\0", 5)), 6);
    if (rate == 0 || samples <= 0) throw ContentError(*file + ": not an Ogg Vorbis file");

    auto clip = std::make_shared<AudioClip>();
    clip->file = *file;
    clip->length = static_cast<float>(samples) / static_cast<float>(rate);
    Scoped<SoundDevice>().Prepare(*clip);
    return clip;
}

} // namespace Zembra::inline Host
