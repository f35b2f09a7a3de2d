/*
 * Turns a folder of PNG files and its settings into named sprites, and resolves written paths to
 * them. Loading reads just the head of each picture for its size, then lays the borders over the
 * sprites already listed. A choice holds the atlas together with a pointer into its map, so the
 * pointer lasts as long as the choice does.
 */
#include "host/ui/Atlas.h"

#include <fmt/format.h>

#include <array>
#include <fstream>

namespace Zembra::inline Host {
namespace {

Vec2 ReadPngSize(const std::string& file) {
    constexpr std::string_view signature = "\x89PNG";
    constexpr std::size_t widthAt = 16;
    constexpr std::size_t heightAt = 20;

    // The two sizes end at byte 24, so no picture is decoded here. A shorter file fails the read
    // and is refused like one with a wrong signature.
    std::array<char, 24> header{};
    std::ifstream stream(file, std::ios::binary);
    if (!stream.read(header.data(), header.size()) ||
        !std::string_view(header.data(), header.size()).starts_with(signature)) {
        throw ContentError(file + ": not a PNG image");
    }
    const auto bigEndian = [&](std::size_t first) {
        unsigned value = 0;
        // The cast keeps bytes above 127 from turning negative. The bytes 0, 0, 1, 44 give 1 * 256
        // + 44 = 300.
        for (std::size_t i = first; i < first + 4; ++i) value = value << 8U | static_cast<unsigned char>(header[i]);
        return value;
    };
    return {bigEndian(widthAt), bigEndian(heightAt)};
}

} // namespace

std::shared_ptr<Atlas> Atlas::Load(const std::string& path) {
    const std::optional<std::string> file = Resources::Locate(path + "/atlas", {".json"});
    if (!file) return nullptr;

    auto atlas = std::make_shared<Atlas>();
    const Json settings = Resources::ReadJson(*file);
    try {
        const Json* densityField = settings.Find("density");
        const float density = densityField ? densityField->AsFloat() : 1;
        // Sizes are divided by this: at density 2, 200 by 100 pixels measure 100 by 50 units.
        if (density <= 0) throw ContentError("the density must be above 0");
        for (const std::string& spritePath : Resources::List(path, ".png")) {
            AtlasSprite& sprite = atlas->sprites[spritePath.substr(spritePath.rfind('/') + 1)];
            sprite.file = Resources::Locate(spritePath, {".png"}).value();
            sprite.pixels = ReadPngSize(sprite.file);
            sprite.size = sprite.pixels / density;
        }
        if (const Json* borders = settings.Find("borders")) {
            for (const auto& [name, border] : borders->Members()) {
                // Checked first, because operator[] below would add an empty sprite under an
                // unknown name.
                if (!atlas->Find(name)) throw ContentError(fmt::format("borders of a missing sprite \"{}\"", name));
                FieldCodec<Vec4>::Read(border, atlas->sprites[name].border, {});
            }
        }
    } catch (const ContentError& error) {
        throw ContentError(fmt::format("{}: {}", *file, error.what()));
    }
    return atlas;
}

const AtlasSprite* Atlas::Find(const std::string& name) const {
    const auto found = sprites.find(name);
    return found == sprites.end() ? nullptr : &found->second;
}

SpriteChoice SpriteChoice::At(const std::string& path) {
    SpriteChoice choice;
    if (path.empty()) return choice;
    // The first dot splits the path, so a sprite's name may hold more dots but the atlas path
    // none. Without a dot the sprite stays null and the path is refused below.
    if (const std::size_t dot = path.find('.'); dot != std::string::npos) {
        choice.atlas = Resources::Require<Atlas>(path.substr(0, dot));
        choice.name = path.substr(dot + 1);
        choice.sprite = choice.atlas->Find(choice.name);
    }
    if (!choice.sprite) throw ContentError(fmt::format("there is no sprite \"{}\"", path));
    return choice;
}

} // namespace Zembra::inline Host
