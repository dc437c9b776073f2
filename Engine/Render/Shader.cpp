/*
 * Builds an OpenGL program from a vertex and a fragment file, and sets its uniforms by name. The
 * constructor compiles both stages, links them and then lists the uniforms' locations, so that
 * later calls need not ask the driver. If any step fails it throws with the driver's message.
 * `Use` must come before `Set`, which acts on the program in use.
 */
#include "Engine/Render/Shader.h"

#include <algorithm>
#include <array>

#include <GLES3/gl3.h>

#include "Engine/Assets/Assets.h"
#include "Engine/Core/Strings.h"
#include "Engine/Data/Node.h"

namespace Engine {
namespace {

void Attach(GLuint program, GLenum stage, const std::string& file) {
    const std::string source = Assets::Read(file);
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // This merely marks the shader for deletion: while attached, it lives on and can be queried
    // below, and it goes when the program is deleted.
    glDeleteShader(shader);

    GLint isCompiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &isCompiled);
    if (isCompiled) return;
    std::array<char, 1024> message{};
    glGetShaderInfoLog(shader, message.size(), nullptr, message.data());
    throw DataError(fmt::format("{}: {}", file, Trimmed(message.data())));
}

} // namespace

Shader::Shader(std::string_view vertexName, std::string_view fragmentName) : m_program(glCreateProgram()) {
    try {
        const std::string vertexFile = fmt::format("Shaders/{}.vert", vertexName);
        const std::string fragmentFile = fmt::format("Shaders/{}.frag", fragmentName);
        Attach(m_program, GL_VERTEX_SHADER, vertexFile);
        Attach(m_program, GL_FRAGMENT_SHADER, fragmentFile);
        glLinkProgram(m_program);

        GLint isLinked = GL_FALSE;
        glGetProgramiv(m_program, GL_LINK_STATUS, &isLinked);
        if (isLinked) {
            // Locations are settled by linking, so they cannot be gathered earlier.
            FindUniforms();
            return;
        }
        std::array<char, 1024> message{};
        glGetProgramInfoLog(m_program, message.size(), nullptr, message.data());
        throw DataError(fmt::format("{} and {} do not link: {}", vertexFile, fragmentFile, Trimmed(message.data())));
    } catch (...) {
        // The destructor does not run for an object whose constructor throws, so the program has
        // to be deleted here.
        glDeleteProgram(m_program);
        throw;
    }
}

Shader::~Shader() { glDeleteProgram(m_program); }

void Shader::Use() const { glUseProgram(m_program); }

void Shader::Set(const char* name, int value) const { glUniform1i(Location(name), value); }

void Shader::Set(const char* name, float value) const { glUniform1f(Location(name), value); }

void Shader::Set(const char* name, Vec2 value) const { glUniform2f(Location(name), value.x, value.y); }

void Shader::Set(const char* name, const Color& value) const {
    glUniform4f(Location(name), value.r, value.g, value.b, value.a);
}

void Shader::FindUniforms() {
    GLint count = 0, longest = 0;
    glGetProgramiv(m_program, GL_ACTIVE_UNIFORMS, &count);
    glGetProgramiv(m_program, GL_ACTIVE_UNIFORM_MAX_LENGTH, &longest);
    // The longest length counts the closing null, while `length` below does not. At least one
    // character is kept, even for a program without uniforms.
    std::string name(static_cast<std::size_t>(std::max(longest, 1)), '\0');
    for (GLuint index = 0; index < static_cast<GLuint>(count); ++index) {
        GLsizei length = 0;
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(m_program, index, longest, &length, &size, &type, name.data());
        const std::string found = name.substr(0, static_cast<std::size_t>(length));
        m_locations.emplace_back(found, glGetUniformLocation(m_program, found.c_str()));
    }
    // `Location` searches by halves and needs the names in order.
    std::ranges::sort(m_locations);
}

int Shader::Location(std::string_view name) const {
    const auto found = std::ranges::lower_bound(m_locations, name, {},
                                                [](const auto& each) -> std::string_view { return each.first; });
    // The search gives the first name not less than the one sought, which may be another, hence
    // the comparison. OpenGL ignores a value set at -1, so a material may hold properties that its
    // shader does not use.
    return found != m_locations.end() && found->first == name ? found->second : -1;
}

} // namespace Engine
