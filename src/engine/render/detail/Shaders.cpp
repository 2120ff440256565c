/*
 * Builds, caches and selects the shader programs, one for each pair of kind and feature bits.
 * `Use` looks the pair up and has `Link` assemble, compile and link it on a miss; `Location` and
 * `Set` then act on the program chosen last, so `Use` must come before them. All of it needs a
 * current OpenGL context.
 */
#include "engine/render/detail/Shaders.h"

#include "engine/base/EnumNames.h"
#include "engine/base/Log.h"
#include "engine/render/LightPools.h"
#include "engine/render/Skin.h"

namespace varuk {
namespace {

std::string Definitions(unsigned features) {
    // Names stand in the order of the `ShaderFeature` bits: features of 6 set bits 1 and 2, which
    // defines `kTextured` and `kShadowed`.
    constexpr std::array kNames{"kSkinned", "kTextured", "kShadowed", "kSoftShadowed", "kFogged",
                                "kPooled",  "kPointLit", "kBlended",  "kSmoothed",     "kGraded",
                                "kScaled",  "kLayered",  "kFetched"};
    // GLSL wants the version first and extensions before other code. The pool height is printed
    // with a decimal, since GLSL ES doesn't convert an integer to a float by itself.
    std::string text = fmt::format(
        "#version 300 es\n{}#define kMaxJoints {}\n#define kLampsPerDraw {}\n#define kHighestPool {:.1f}\n",
        features & kFetched ? "#extension GL_EXT_shader_framebuffer_fetch : require\n" : "", Skin::kMaxJoints,
        kLampsPerDraw, LightPools::kHighest);
    for (std::size_t bit = 0; bit < kNames.size(); ++bit) {
        if (features >> bit & 1) text += fmt::format("#define {}\n", kNames[bit]);
    }
    return text;
}

/// Returns the shader, to be detached once the program is linked.
GLuint AttachStage(GLuint program, GLenum stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);

    GLint isCompiled = 0;
    std::array<char, 2000> log{};
    glGetShaderiv(shader, GL_COMPILE_STATUS, &isCompiled);
    glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
    // While attached, the shader is only flagged for deletion, so it survives until `Link`
    // detaches it.
    glDeleteShader(shader);
    if (!isCompiled) throw Fault(fmt::format("a shader does not compile: {}", log.data()));
    return shader;
}

}  // namespace

Shaders::~Shaders() {
    // A program in use would outlive its deletion, so none may be current.
    glUseProgram(0);
    for (const auto& [key, program] : programs) glDeleteProgram(program.name);
}

Shaders::Program Shaders::Link(ShaderKind kind, unsigned features) {
    Program program{glCreateProgram()};
    const std::string head = Definitions(features);
    const std::string prelude(ShaderPrelude());
    const std::array stages{
        AttachStage(program.name, GL_VERTEX_SHADER,
                    head + "#define kVertexStage\n" + prelude + std::string(TextOf(kind).vertex)),
        AttachStage(program.name, GL_FRAGMENT_SHADER, head + prelude + std::string(TextOf(kind).fragment))};
    glLinkProgram(program.name);
    // The stages are already flagged for deletion: once detached, the driver frees their compiled forms,
    // which the linked program no longer needs.
    for (const GLuint stage : stages) glDetachShader(program.name, stage);

    GLint isLinked = 0;
    glGetProgramiv(program.name, GL_LINK_STATUS, &isLinked);
    if (!isLinked) {
        std::array<char, 2000> log{};
        glGetProgramInfoLog(program.name, log.size(), nullptr, log.data());
        throw Fault(fmt::format("a shader does not link: {}", log.data()));
    }

    // `glUniform1i` writes to the program in use. Sampler units stay with the program, so setting
    // them once is enough; `picture` keeps the default unit 0.
    glUseProgram(program.name);
    for (Uniform uniform : EnumValues<Uniform>()) {
        const std::string name(EnumName(uniform));
        program.locations.at(static_cast<int>(uniform)) = glGetUniformLocation(program.name, name.c_str());
    }
    glUniform1i(glGetUniformLocation(program.name, "shadowMap"), kShadowUnit);
    glUniform1i(glGetUniformLocation(program.name, "poolMap"), kPoolUnit);
    return program;
}

void Shaders::Use(ShaderKind kind, unsigned features) {
    auto found = programs.find({kind, features});
    if (found == programs.end())
        found = programs.emplace(std::pair(kind, features), Link(kind, features)).first;
    // Map entries don't move when others are added, so `current` stays valid and comparing
    // addresses spares a needless switch.
    if (current != &found->second) glUseProgram(found->second.name);
    current = &found->second;
}

void Shaders::SetView(const ViewBlock& view) {
    // The `View` block is never given a binding, so it reads from point 0. This call also binds
    // the buffer for the upload below.
    glBindBufferBase(GL_UNIFORM_BUFFER, 0, viewBuffer);
    glBufferData(GL_UNIFORM_BUFFER, sizeof view, &view, GL_STREAM_DRAW);
}

}  // namespace varuk
