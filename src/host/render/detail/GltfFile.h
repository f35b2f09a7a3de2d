#pragma once

#include "host/core/Faults.h"
#include "host/core/Math.h"

#include <tiny_gltf.h>

namespace Zembra::inline Host {

/// A parsed .glb file, with checked access to its tables. Everything here throws `ContentError`.
class GltfFile : public tinygltf::Model {
public:
    /// Images are left encoded, in their `image`.
    explicit GltfFile(const std::string& bytes);

    template <class T>
    static const T& At(const std::vector<T>& table, int index) {
        if (index < 0 || index >= std::ssize(table)) throw ContentError("an index lies outside its table");
        return table[index];
    }

    /// An accessor's elements, four numbers at a time; a matrix takes four entries. Missing numbers are `fill`.
    std::vector<Vec4> Read(int accessorIndex, float fill = 0) const;
};

} // namespace Zembra::inline Host
