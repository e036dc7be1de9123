#pragma once
// One linked GLSL program. Owns its GL object; needs the context it was built in to be current.
#include <string>

class ShaderProgram {
public:
    ShaderProgram() = default;
    ~ShaderProgram();
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;

    // Compiles and links; false with the driver's log in *error.
    [[nodiscard]] bool Build(const char* vertexSource, const char* fragmentSource, std::string* error);
    void Use() const noexcept;
    // -1 when the program has no such active uniform.
    [[nodiscard]] int Uniform(const char* name) const noexcept;
    [[nodiscard]] unsigned id() const noexcept { return program_; }

private:
    unsigned program_ = 0;
};
