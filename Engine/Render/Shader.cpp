#include "Engine/Render/Shader.h"

#include <GLES3/gl3.h>

#include "Engine/Assets/Assets.h"
#include "Engine/Core/Exception.h"

namespace Engine {
namespace {

void Attach(GLuint program, GLenum stage, const std::string& file) {
    const std::string source = Assets::Read(file);
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);

    GLint isCompiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &isCompiled);
    if (isCompiled) return;
    std::array<char, 1024> message{};
    glGetShaderInfoLog(shader, message.size(), nullptr, message.data());
    throw Exception(fmt::format("{}: {}", file, message.data()));
}

} // namespace

Shader::Shader(std::string_view vertexName, std::string_view fragmentName) : m_program(glCreateProgram()) {
    try {
        Attach(m_program, GL_VERTEX_SHADER, fmt::format("Shaders/{}.vert", vertexName));
        Attach(m_program, GL_FRAGMENT_SHADER, fmt::format("Shaders/{}.frag", fragmentName));
        glLinkProgram(m_program);

        GLint isLinked = GL_FALSE;
        glGetProgramiv(m_program, GL_LINK_STATUS, &isLinked);
        if (!isLinked) throw Exception(fmt::format("The shaders {} and {} do not link", vertexName, fragmentName));
    } catch (...) {
        glDeleteProgram(m_program);
        throw;
    }
}

Shader::~Shader() { glDeleteProgram(m_program); }

void Shader::Use() const { glUseProgram(m_program); }

void Shader::Set(const char* name, int value) const { glUniform1i(glGetUniformLocation(m_program, name), value); }

void Shader::Set(const char* name, float value) const { glUniform1f(glGetUniformLocation(m_program, name), value); }

void Shader::Set(const char* name, Vec2 value) const {
    glUniform2f(glGetUniformLocation(m_program, name), value.x, value.y);
}

void Shader::Set(const char* name, const Color& value) const {
    glUniform4f(glGetUniformLocation(m_program, name), value.r, value.g, value.b, value.a);
}

} // namespace Engine
