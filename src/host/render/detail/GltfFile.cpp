/*
 * Parses a .glb held in memory into the tinygltf model that the class derives from, and unpacks
 * its accessors into rows of `Vec4`. The constructor installs `KeepEncoded` before parsing, so
 * pictures keep the bytes they have in the file. `Read` goes from accessor to view to buffer
 * through `At`, and compares the range with the buffer before it reads a number.
 */
#include "host/render/detail/GltfFile.h"

#include <cstring>
#include <limits>

namespace Zembra::inline Host {
namespace {

bool KeepEncoded(tinygltf::Image* image, int, std::string*, std::string*, int, int, const unsigned char* bytes,
                 int size, void*) {
    image->image.assign(bytes, bytes + size);
    return true;
}

// Copies the bytes out, since a number in the buffer need not be aligned for its type. An unsigned
// byte of 51, normalized, becomes 51 / 255 = 0.2.
template <class Number>
float ReadNumber(const unsigned char* bytes, bool normalized) {
    Number number;
    std::memcpy(&number, bytes, sizeof number);
    return static_cast<float>(number) / (normalized ? static_cast<float>(std::numeric_limits<Number>::max()) : 1);
}

auto NumberReader(int componentType) {
    switch (componentType) {
    case TINYGLTF_COMPONENT_TYPE_BYTE: return &ReadNumber<std::int8_t>;
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return &ReadNumber<std::uint8_t>;
    case TINYGLTF_COMPONENT_TYPE_SHORT: return &ReadNumber<std::int16_t>;
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return &ReadNumber<std::uint16_t>;
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: return &ReadNumber<std::uint32_t>;
    case TINYGLTF_COMPONENT_TYPE_FLOAT: return &ReadNumber<float>;
    default: throw ContentError("an accessor has an unknown type of number");
    }
}

} // namespace

GltfFile::GltfFile(const std::string& bytes) {
    tinygltf::TinyGLTF parser;
    parser.SetImageLoader(KeepEncoded, nullptr);
    std::string error, warning;
    if (!parser.LoadBinaryFromMemory(this, &error, &warning, reinterpret_cast<const unsigned char*>(bytes.data()),
                                     static_cast<unsigned>(bytes.size()))) {
        throw ContentError(error.substr(0, error.find('\n')));
    }
}

std::vector<Vec4> GltfFile::Read(int accessorIndex, float fill) const {
    const tinygltf::Accessor& accessor = At(accessors, accessorIndex);
    const tinygltf::BufferView& view = At(bufferViews, accessor.bufferView);
    const std::vector<unsigned char>& buffer = At(buffers, view.buffer).data;
    const auto readNumber = NumberReader(accessor.componentType);
    const std::size_t numberSize = tinygltf::GetComponentSizeInBytes(accessor.componentType);
    const std::size_t numbers = tinygltf::GetNumComponentsInType(accessor.type);
    const std::size_t stride = view.byteStride != 0 ? view.byteStride : numbers * numberSize;
    const std::size_t start = view.byteOffset + accessor.byteOffset;
    // Comes before the range check, where `count - 1` would wrap around for zero.
    if (accessor.count == 0) return {};
    // The start is compared first, so that the subtraction cannot wrap. The last element needs
    // only its own bytes: three of 12 bytes at a stride of 32 take 2 * 32 + 12 = 76.
    if (accessor.count > buffer.size() || start > buffer.size() ||
        (accessor.count - 1) * stride + numbers * numberSize > buffer.size() - start) {
        throw ContentError("an accessor reaches beyond its buffer");
    }

    // Rounds up: three numbers take one entry, sixteen take four. The nine of a 3x3 matrix run on
    // through three entries, with no break between columns.
    const std::size_t entries = (numbers + 3) / 4;
    std::vector<Vec4> values(accessor.count * entries, Vec4(fill));
    for (std::size_t element = 0; element < accessor.count; ++element) {
        for (std::size_t i = 0; i < numbers; ++i) {
            values[element * entries + i / 4][static_cast<int>(i % 4)] =
                readNumber(&buffer[start + element * stride + i * numberSize], accessor.normalized);
        }
    }
    return values;
}

} // namespace Zembra::inline Host
