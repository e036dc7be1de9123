/*
 * Compiles both stages from text passed through GlDialect, links them, and puts the result in
 * place of the current program only once the link has succeeded. A failed Build therefore leaves
 * an earlier program usable and puts the compile or link log in *error, if one was given. Use and
 * Uniform act on the program from the last successful Build.
 */
#include "render/ShaderProgram.h"

#include <algorithm>
#include <vector>

#include "render/GlDialect.h"

namespace {

std::string ShaderLog(GLuint shader) {
    GLint length = 0;
    glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
    // A shader without a log reports length 0; the one zeroed byte still makes data() a
    // terminated, empty string.
    std::vector<char> log(static_cast<std::size_t>(std::max(length, 1)));
    glGetShaderInfoLog(shader, length, nullptr, log.data());
    return std::string(log.data());
}

GLuint Compile(GLenum kind, const char* source, std::string* error) {
    const GLuint shader = glCreateShader(kind);
    const std::string text = GlDialect::Shader(source);
    const char* dialect = text.c_str();
    glShaderSource(shader, 1, &dialect, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok == GL_TRUE) return shader;
    if (error != nullptr)
        *error = (kind == GL_VERTEX_SHADER ? "vertex shader: " : "fragment shader: ") + ShaderLog(shader);
    glDeleteShader(shader);
    return 0;
}

}  // namespace

ShaderProgram::~ShaderProgram() {
    if (program_ != 0) glDeleteProgram(program_);
}

bool ShaderProgram::Build(const char* vertexSource, const char* fragmentSource, std::string* error) {
    const GLuint vs = Compile(GL_VERTEX_SHADER, vertexSource, error);
    if (vs == 0) return false;
    const GLuint fs = Compile(GL_FRAGMENT_SHADER, fragmentSource, error);
    if (fs == 0) {
        glDeleteShader(vs);
        return false;
    }
    const GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    // While attached, the shaders are only marked for deletion; GL frees them together with the
    // program.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        GLint length = 0;
        glGetProgramiv(program, GL_INFO_LOG_LENGTH, &length);
        std::vector<char> log(static_cast<std::size_t>(std::max(length, 1)));
        glGetProgramInfoLog(program, length, nullptr, log.data());
        if (error != nullptr) *error = "link: " + std::string(log.data());
        glDeleteProgram(program);
        return false;
    }
    // Uniform locations taken from the replaced program must be asked for again, as the new link
    // may number them differently.
    if (program_ != 0) glDeleteProgram(program_);
    program_ = program;
    return true;
}

void ShaderProgram::Use() const noexcept {
    glUseProgram(program_);
}

int ShaderProgram::Uniform(const char* name) const noexcept {
    return glGetUniformLocation(program_, name);
}
