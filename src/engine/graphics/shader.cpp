/*
 * Builds a GL program from two sources and sets its uniforms. The constructor just stores text, so
 * a shader can be made before any context exists; the first use compiles and links. Use must come
 * before set, because uniforms go to the current program and their locations are asked of the
 * linked one. Locations are remembered by name.
 */
#include "engine/graphics/shader.h"

#include <fmt/format.h>
#include <glm/gtc/type_ptr.hpp>

#include <array>

#include "engine/graphics/gl.h"

namespace legions {
namespace {

// GLSL wants the version line at the very start, so this goes in as the first of the two parts.
constexpr const char* preamble = "#version 300 es\nprecision highp float;\n";
using Message = std::array<char, 2048>;

/// Returns what the compiler has to say.
std::string attachStage(GLuint program, GLenum stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    const std::array parts{preamble, source.c_str()};
    glShaderSource(shader, parts.size(), parts.data(), nullptr);
    glCompileShader(shader);
    // Zeroed, so that an empty log reads as an empty string.
    Message message{};
    glGetShaderInfoLog(shader, message.size(), nullptr, message.data());
    glAttachShader(program, shader);
    // The shader is only marked here; GL keeps it while it is attached and frees it along with the
    // program.
    glDeleteShader(shader);
    return message.data();
}

}  // namespace

Shader::Shader(std::string name, std::string vertexSource, std::string fragmentSource)
    : name_(std::move(name)), vertexSource_(std::move(vertexSource)), fragmentSource_(std::move(fragmentSource)) {}

Shader::~Shader() {
    // Once the context is gone no GL call is allowed, so the id is simply dropped.
    if (program_ != 0 && drawingEnabled()) glDeleteProgram(program_);
}

void Shader::use() {
    // After a failed link the id is still 0, so the next use tries again and throws again.
    if (program_ == 0) link();
    glUseProgram(program_);
}

void Shader::link() {
    const GLuint program = glCreateProgram();
    // Compile errors are not tested for one by one: a faulty stage makes the link fail, and the
    // collected remarks then go into the message.
    std::string remarks = attachStage(program, GL_VERTEX_SHADER, vertexSource_);
    remarks += attachStage(program, GL_FRAGMENT_SHADER, fragmentSource_);
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked == GL_FALSE) {
        Message message{};
        glGetProgramInfoLog(program, message.size(), nullptr, message.data());
        // Deleted before throwing, since no member holds the id yet.
        glDeleteProgram(program);
        throw std::runtime_error(fmt::format("shader {}: {}{}", name_, remarks, message.data()));
    }
    // Stored last, so that a program id other than 0 means a linked program.
    program_ = program;
}

int Shader::location(std::string_view uniform) {
    // The map's transparent comparison finds a name without building a string. A missing uniform
    // is stored too, as -1, which the glUniform calls ignore.
    if (const auto known = locations_.find(uniform); known != locations_.end()) return known->second;
    const std::string name(uniform);
    return locations_[name] = glGetUniformLocation(program_, name.c_str());
}

// Also serves samplers, whose value is the number of a texture unit.
void Shader::set(std::string_view uniform, int value) {
    glUniform1i(location(uniform), value);
}
void Shader::set(std::string_view uniform, float value) {
    glUniform1f(location(uniform), value);
}
void Shader::set(std::string_view uniform, glm::vec2 value) {
    glUniform2fv(location(uniform), 1, value_ptr(value));
}
void Shader::set(std::string_view uniform, glm::vec3 value) {
    glUniform3fv(location(uniform), 1, value_ptr(value));
}
void Shader::set(std::string_view uniform, glm::vec4 value) {
    glUniform4fv(location(uniform), 1, value_ptr(value));
}
void Shader::set(std::string_view uniform, const glm::mat4& value) {
    set(uniform, std::span(&value, 1));
}

void Shader::set(std::string_view uniform, std::span<const glm::mat4> values) {
    // An empty span has no first element to point to.
    if (values.empty()) return;
    // Sends the matrices in one call from contiguous memory. No transposing, as glm stores columns
    // one after another just as GL expects.
    glUniformMatrix4fv(location(uniform), static_cast<GLsizei>(values.size()), GL_FALSE, value_ptr(values.front()));
}

}  // namespace legions
