/*
 * Builds the shader program for one variant and feeds it materials and lights. `Switches` turns
 * the variant into #defines, which go ahead of the shared and the stage's own source, so that one
 * text serves every variant and the preprocessor drops what it does not use. The constructor
 * compiles both stages, links them and throws the driver's log if either step fails. Uniforms go
 * to the program in use, so `Use` must come before the setters.
 */
#include "host/render/detail/Program.h"

#include <fmt/format.h>

namespace Zembra::inline Host {
namespace {

// Everything is in the camera's own space. Colours leave the fragment shader premultiplied.
constexpr const char* sharedSource = R"(
precision highp float;
precision highp int;

uniform vec3 rimColor;
uniform vec3 worldUp;
uniform vec3 finish; // Specular strength, specular exponent, rim strength.
uniform vec4 lightPlaces[MOST_LIGHTS];
uniform vec3 lightColors[MOST_LIGHTS];

// Along anti-aliased edges, a value taken outside its triangle would sparkle.
centroid VARYING vec4 tint;
#if TEXTURED
VARYING vec2 texel;
#endif
#if MATTE
centroid VARYING vec3 glow;
#elif GLOSSY
centroid VARYING vec4 surfaceNormal; // w dims the highlights where the vertex colour is dark.
VARYING vec3 viewerDirection;
#endif

// Strongest on the upper outline and away from the key, like a lamp above and behind.
vec3 Rim(vec3 normal, vec3 toViewer, vec3 toKey) {
    float edge = smoothstep(0.3, 0.9, 1.0 - abs(dot(normal, toViewer)));
    float reach = clamp(0.6 + 0.55 * dot(normal, worldUp) - 0.45 * dot(normal, toKey), 0.0, 1.0);
    return rimColor * (edge * reach * finish.z);
}
)";

// Each matrix is three texels, the rows of an affine transform, which is why vectors are
// multiplied from the left. With `firstMatrix` 10 and `matricesEach` 20, bone 3 of instance 2
// reads matrix 10 + 2 * 20 + 3 = 53. The loop over INFLUENCES drops the later weights, so each
// vertex must list its heaviest first. A light whose w is 0 is a direction and does not fade;
// otherwise its light ends where the squared distance times w reaches 1, at 2 units for a w of
// 0.25.
constexpr const char* vertexSource = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
layout(location = 3) in vec3 normal;
layout(location = 4) in vec4 bones;
layout(location = 5) in vec4 weights;

uniform mat4 projection;
uniform mat3x4 singlePose;
uniform highp sampler2D matrices;
uniform int firstMatrix;
uniform int matricesEach;
uniform vec4 materialColor;
uniform vec4 uvTransform;
uniform vec3 skyColor;
uniform vec3 groundColor;
uniform int lightCount;

mat3x4 Matrix(int bone) {
    uint index = uint(firstMatrix + gl_InstanceID * matricesEach + bone);
    ivec2 at = ivec2(index % MATRICES_IN_ROW * 3u, index / MATRICES_IN_ROW);
    return mat3x4(texelFetch(matrices, at, 0), texelFetch(matrices, at + ivec2(1, 0), 0),
                  texelFetch(matrices, at + ivec2(2, 0), 0));
}

mat3x4 Pose() {
#if INFLUENCES > 0
    mat3x4 pose = Matrix(int(bones.x)) * weights.x;
    for (int i = 1; i < INFLUENCES; ++i) pose += Matrix(int(bones[i])) * weights[i];
    return pose;
#elif INSTANCED
    return Matrix(0);
#elif SINGLE
    return singlePose;
#else
    return mat3x4(1.0);
#endif
}

vec3 ToLight(vec4 place, vec3 point) {
    return place.w > 0.0 ? normalize(place.xyz - point) : place.xyz;
}

// Light wraps past the edge of the shade, red the furthest, as it does under skin.
vec3 Diffuse(vec3 point, vec3 facing) {
    const vec3 wrap = vec3(0.42, 0.3, 0.26);
    vec3 light = mix(groundColor, skyColor, dot(facing, worldUp) * 0.5 + 0.5);
    for (int i = 0; i < lightCount; ++i) {
        vec3 offset = lightPlaces[i].xyz - point;
        float fade = max(1.0 - dot(offset, offset) * lightPlaces[i].w, 0.0);
        vec3 share = max((dot(facing, ToLight(lightPlaces[i], point)) + wrap) / (1.0 + wrap), 0.0);
        light += lightColors[i] * share * (fade * fade);
    }
    return light;
}

void main() {
    mat3x4 pose = Pose();
    vec3 point = vec4(position, 1.0) * pose;
    gl_Position = projection * vec4(point, 1.0);
    tint = color * materialColor;
#if TEXTURED
    texel = uv * uvTransform.xy + uvTransform.zw;
#endif
#if MATTE || GLOSSY
    vec3 facing = normalize(vec4(normal, 0.0) * pose);
    vec3 toViewer = projection[3].w > 0.0 ? vec3(0.0, 0.0, -1.0) : normalize(-point);
    float openness = max(color.r, max(color.g, color.b));
    tint.rgb *= Diffuse(point, facing);
#endif
#if MATTE
    glow = Rim(facing, toViewer, ToLight(lightPlaces[0], point)) * openness;
#elif GLOSSY
    surfaceNormal = vec4(facing, openness);
    viewerDirection = toViewer;
#endif
#if TRANSPARENT
    tint.rgb *= tint.a;
#endif
}
)";

// The order of the blocks matters. CUTOUT discards before it divides, so alpha is never 0 there,
// and the division undoes the texture's premultiplying: a red of 0.4 under an alpha of 0.8 becomes
// 0.5 again. Glow and shine are scaled by the alpha, so ADDITIVE clears it last; under
// premultiplied blending, an alpha of 0 leaves all of the background in place. The glint takes a
// quarter of the exponent and is then raised to the fourth power; at an exponent of 80 it ends
// where the cosine falls to 0.95.
constexpr const char* fragmentSource = R"(
uniform sampler2D mainTexture;
uniform vec4 blurReach;
out vec4 result;

void main() {
#if BLUR
    result = (texture(mainTexture, texel + blurReach.xy) + texture(mainTexture, texel - blurReach.xy) +
              texture(mainTexture, texel + blurReach.zw) + texture(mainTexture, texel - blurReach.zw)) * 0.25;
#elif TEXTURED
    result = texture(mainTexture, texel) * tint;
#else
    result = tint;
#endif
#if CUTOUT
    if (result.a < 0.5) discard;
    result.rgb *= tint.a / result.a;
#elif FEATHERED
    if (result.a < 0.05) discard;
#endif
#if !TRANSPARENT
    result.a = 1.0;
#endif
#if MATTE
    result.rgb += glow * result.a;
#elif GLOSSY
    vec3 facing = normalize(surfaceNormal.xyz);
    vec3 toKey = lightPlaces[0].w > 0.0 ? worldUp : lightPlaces[0].xyz;
    // (1 - x / n)^n falls off like a power of the cosine, without a logarithm.
    float glint = max(1.0 - (1.0 - dot(facing, normalize(toKey + viewerDirection))) * finish.y * 0.25, 0.0);
    glint *= glint;
    vec3 highlight = lightColors[0] * (glint * glint * finish.x * clamp(dot(facing, toKey) * 3.0, 0.0, 1.0));
    // Screened over the surface, so that bright skin does not burn out.
    vec3 shine = (highlight + Rim(facing, viewerDirection, toKey)) * surfaceNormal.w;
    result.rgb += shine * max(result.a - result.rgb * 0.5, 0.0);
#endif
#if ADDITIVE
    result.a = 0.0;
#endif
}
)";

// Defines every switch, also those that are 0, because GLSL ES rejects an undefined name in an
// #if.
std::string Switches(const Program::Variant& variant) {
    using enum Program::Shading;
    using enum Material::Blend;
    // One variant can set several of these: Feathered and Additive also count as TRANSPARENT,
    // which makes the vertex shader premultiply the tint.
    const std::pair<const char*, int> switches[] = {
        {"MATTE", variant.shading == Matte},
        {"GLOSSY", variant.shading == Glossy},
        {"BLUR", variant.shading == Blur},
        {"CUTOUT", variant.blend == Cutout},
        {"FEATHERED", variant.blend == Feathered},
        {"TRANSPARENT", variant.blend != Opaque && variant.blend != Cutout},
        {"ADDITIVE", variant.blend == Additive},
        {"TEXTURED", variant.textured},
        {"SINGLE", variant.posing == Program::Posing::Single},
        {"INSTANCED", variant.posing == Program::Posing::Instanced},
        {"INFLUENCES", variant.influences},
        {"MOST_LIGHTS", Lighting::mostLights},
    };
    // The version must be the first line of a shader, so this text leads the source. The `u`
    // suffix is needed since GLSL ES does not mix signed and unsigned numbers.
    std::string text = fmt::format("#version 300 es\n#define MATRICES_IN_ROW {}u\n", Program::matricesInRow);
    for (const auto& [key, value] : switches) text += fmt::format("#define {} {}\n", key, value);
    return text;
}

// Takes the query as a parameter, since shaders and programs have separate ones. A log longer than
// 1023 characters is cut off by the driver.
[[noreturn]] void ThrowLog(GLuint object, void (*getLog)(GLuint, GLsizei, GLsizei*, GLchar*)) {
    std::array<char, 1024> log{};
    getLog(object, log.size(), nullptr, log.data());
    throw std::runtime_error(std::string("the graphics driver refuses a shader: ") + log.data());
}

void Attach(GLuint program, GLenum stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // Only marks the shader: it lives on while attached, so its status and log can still be read
    // below, and it goes when the program does.
    glDeleteShader(shader);
    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) ThrowLog(shader, glGetShaderInfoLog);
}

} // namespace

Program::Program(const Variant& variant) : name(glCreateProgram()) {
    const std::string switches = Switches(variant);
    // VARYING is `out` here and `in` for the fragment stage, so the shared declarations match on
    // both sides.
    Attach(name, GL_VERTEX_SHADER, switches + "#define VARYING out\n" + sharedSource + vertexSource);
    Attach(name, GL_FRAGMENT_SHADER, switches + "#define VARYING in\n" + sharedSource + fragmentSource);
    glLinkProgram(name);
    GLint linked = 0;
    glGetProgramiv(name, GL_LINK_STATUS, &linked);
    if (!linked) ThrowLog(name, glGetProgramInfoLog);
    // The sampler's unit is set through the program in use. It stays with the program, so once is
    // enough.
    Use();
    Set("matrices", matrixUnit);
}

void Program::Set(const Material& material) {
    constexpr float broadestExponent = 5;
    constexpr float tightestExponent = 80;
    // Interpolates by ratio, so that equal steps of shininess multiply the exponent equally: 0
    // gives 5, 0.5 gives 5 * 16^0.5 = 20, and 1 gives 80.
    const float exponent =
        broadestExponent * std::pow(tightestExponent / broadestExponent, Clamp01(material.shininess));
    const Color& color = material.color;
    Set("materialColor", glm::clamp(Vec4(color.r, color.g, color.b, color.a), 0.0f, 1.0f));
    Set("uvTransform", Vec4(material.textureScale, material.textureOffset));
    Set("finish", Vec3(material.specular, exponent, material.rim));
}

void Program::Set(const Lighting& lighting) {
    Set("skyColor", lighting.sky);
    Set("groundColor", lighting.ground);
    Set("rimColor", lighting.rim);
    Set("worldUp", lighting.up);
    Set("lightCount", lighting.count);
    // Sends the whole arrays whatever the count, as the shaders read the first light for rim and
    // highlight even when `lightCount` is 0. The vectors must lie packed, one after another.
    glUniform4fv(Locate("lightPlaces"), Lighting::mostLights, &lighting.places.front().x);
    glUniform3fv(Locate("lightColors"), Lighting::mostLights, &lighting.colors.front().x);
}

// Asks the driver once for each name and keeps the answer, even the -1 for a uniform that this
// variant does not use. OpenGL ignores values set at -1, so the setters need not know the variant.
GLint Program::Locate(const char* uniform) {
    const auto [entry, isNew] = locations.try_emplace(uniform);
    if (isNew) entry->second = glGetUniformLocation(name, uniform);
    return entry->second;
}

} // namespace Zembra::inline Host
