#pragma once

#include "host/render/Texture.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace Zembra::inline Host {

/// Assets that travel together in one file: a plain tar archive. An asset is named by its file without the extension.
class Bundle {
public:
    static constexpr std::string_view extension = ".bundle";

    /// The bundle at a "file://" address. A version of an address is read only once, until it is unloaded.
    /// Throws `ContentError` for any other address, and for a file that is missing or malformed.
    static std::shared_ptr<Bundle> LoadCached(const std::string& url, int version);

    /// Null when the asset is missing or no picture.
    std::shared_ptr<Texture> FindTexture(const std::string& asset) const;
    /// Empties it and takes it out of the cache. What was loaded from it lives on.
    void Unload();

private:
    std::map<std::string, std::string> files; ///< Their bytes, by name.
};

} // namespace Zembra::inline Host
