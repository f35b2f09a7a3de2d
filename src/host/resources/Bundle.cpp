/*
 * Reads a tar archive into a map from file name to bytes and keeps each bundle in a cache, under
 * its address and version. `LoadCached` fills the map through `Unpack`, and `FindTexture` decodes
 * a picture from it at each call. The version is only part of the key: a new number makes the same
 * file be read again.
 */
#include "host/resources/Bundle.h"

#include "host/core/Faults.h"
#include "host/core/Scoped.h"

#include <charconv>

namespace Zembra::inline Host {
namespace {

constexpr std::string_view fileScheme = "file://";

// A member of the archive is a header block, then its bytes in whole blocks. An empty block ends the archive.
constexpr std::size_t blockSize = 512;
constexpr std::size_t nameLength = 100;
constexpr std::size_t sizeOffset = 124, sizeLength = 12;
constexpr int sizeBase = 8;

struct Cache {
    std::map<std::pair<std::string, int>, std::shared_ptr<Bundle>> bundles;
};

// Walks the archive by cutting each member off the front. A name that occurs twice keeps its first
// bytes.
std::map<std::string, std::string> Unpack(std::string_view archive, const std::string& url) {
    std::map<std::string, std::string> files;
    while (archive.size() >= blockSize) {
        if (archive.front() == '\0') return files;
        // A name that fills its whole field has no terminator, hence the limit.
        const std::string_view name = archive.substr(0, std::min(archive.find('\0'), nameLength));
        const std::string_view digits = archive.substr(sizeOffset, sizeLength);
        std::size_t size = 0;
        // The size is octal text, and parsing stops at the first character that is no octal digit:
        // "00000001274" gives 700.
        const bool hasSize = std::from_chars(digits.begin(), digits.end(), size, sizeBase).ec == std::errc();
        // The header plus the bytes rounded up to whole blocks: 700 bytes take 512 + 1024 = 1536.
        const std::size_t length = blockSize + (size + blockSize - 1) / blockSize * blockSize;
        if (!hasSize || length > archive.size()) break;
        files.emplace(name, archive.substr(blockSize, size));
        archive.remove_prefix(length);
    }
    throw ContentError(url + ": is cut short, or is no bundle");
}

} // namespace

std::shared_ptr<Bundle> Bundle::LoadCached(const std::string& url, int version) {
    auto& bundles = Scoped<Cache>().bundles;
    if (const auto cached = bundles.find({url, version}); cached != bundles.end()) return cached->second;
    if (!url.starts_with(fileScheme)) throw ContentError(url + ": is not the address of a file");
    auto bundle = std::make_shared<Bundle>();
    bundle->files = Unpack(Resources::ReadFile(url.substr(fileScheme.size())), url);
    // Stored only after unpacking has succeeded, so a failed load is tried afresh next time.
    return bundles[{url, version}] = bundle;
}

std::shared_ptr<Texture> Bundle::FindTexture(const std::string& asset) const {
    for (const char* kind : {".png", ".jpg"}) {
        if (const auto file = files.find(asset + kind); file != files.end()) {
            return Texture::FromEncoded(file->second, file->first);
        }
    }
    return nullptr;
}

void Bundle::Unload() {
    // Cleared before the cache entry goes, because erasing that may release the last hold on this
    // bundle.
    files.clear();
    std::erase_if(Scoped<Cache>().bundles, [this](const auto& entry) { return entry.second.get() == this; });
}

} // namespace Zembra::inline Host
