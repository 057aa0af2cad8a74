#pragma once

#include <glm/mat4x4.hpp>

#include <map>
#include <span>
#include <string>
#include <string_view>

namespace legions {

/// A GL program, compiled at its first use. The sources are GLSL ES 3.00 without the version and precision lines.
class Shader {
public:
    Shader(std::string name, std::string vertexSource, std::string fragmentSource);
    Shader(const Shader&) = delete;
    Shader& operator=(const Shader&) = delete;
    ~Shader();

    const std::string& name() const { return name_; }

    /// Makes it the current program; throws with the compiler's message when it is faulty. Needs `drawingEnabled()`.
    void use();

    /// Sets a uniform of the current program. A name that it does not have is ignored.
    void set(std::string_view uniform, int value);
    void set(std::string_view uniform, float value);
    void set(std::string_view uniform, glm::vec2 value);
    void set(std::string_view uniform, glm::vec3 value);
    void set(std::string_view uniform, glm::vec4 value);
    void set(std::string_view uniform, const glm::mat4& value);
    void set(std::string_view uniform, std::span<const glm::mat4> values);

private:
    void link();
    int location(std::string_view uniform);

    std::string name_;
    std::string vertexSource_;
    std::string fragmentSource_;
    unsigned program_ = 0;
    std::map<std::string, int, std::less<>> locations_;
};

}  // namespace legions
