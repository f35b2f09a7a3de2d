#pragma once

#include "host/render/Lighting.h"
#include "host/render/Material.h"
#include "host/render/detail/Handle.h"

#include <map>

namespace Zembra::inline Host {

/// One variant of the one shader, with only the work that its surfaces need.
class Program {
public:
    /// The texture unit that holds a draw list's matrices, three texels each, `matricesInRow` to a row.
    static constexpr int matrixUnit = 1;
    static constexpr int matricesInRow = 256;

    enum class Shading {
        Unlit,
        Matte,  ///< Lit at the vertices.
        Glossy, ///< With the highlight and the rim worked out for each pixel.
        Blur,
    };
    enum class Posing { None, Single, Instanced };

    struct Variant {
        Shading shading = Shading::Unlit;
        Material::Blend blend = Material::Blend::Alpha;
        bool textured = false;
        Posing posing = Posing::None;
        int influences = 0; ///< Bones for each vertex; skinned meshes are always `Instanced`.

        auto operator<=>(const Variant&) const = default;
    };

    /// Throws `std::runtime_error` when the device refuses it.
    explicit Program(const Variant& variant);
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program() { glDeleteProgram(name); }

    void Use() const { glUseProgram(name); }

    /// These set the uniforms of the program in use. One that the variant lacks is skipped.
    void Set(const char* uniform, int value) { glUniform1i(Locate(uniform), value); }
    void Set(const char* uniform, Vec3 value) { glUniform3fv(Locate(uniform), 1, &value.x); }
    void Set(const char* uniform, Vec4 value) { glUniform4fv(Locate(uniform), 1, &value.x); }
    void Set(const char* uniform, const Mat4& value) { glUniformMatrix4fv(Locate(uniform), 1, false, &value[0].x); }
    void Set(const char* uniform, const glm::mat3x4& value) {
        glUniformMatrix3x4fv(Locate(uniform), 1, false, &value[0].x);
    }
    void Set(const Material& material);
    void Set(const Lighting& lighting);

private:
    GLint Locate(const char* uniform);

    GLuint name;
    std::map<std::string_view, GLint> locations;
};

} // namespace Zembra::inline Host
