/*
 * Compiles a vertex and a fragment shader, links them and keeps the program's id until
 * destruction. build() must succeed before use() or uniform(). The set() calls write to whichever
 * program is current, so use() comes before them too.
 */
#include "platform/render/ShaderProgram.h"

#include "platform/render/Gl.h"

#include <glm/gtc/type_ptr.hpp>

namespace gh {

namespace {

GLuint compile(GlApi api, GLenum type, const char* source, std::string& error) {
    GLuint shader = glCreateShader(type);
    const char* parts[] = {ShaderProgram::versionHeader(api), source};
    // GL joins the two strings in order, which puts the version line first, as GLSL requires. Null
    // lengths mean that each string ends at its zero byte.
    glShaderSource(shader, 2, parts, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok) return shader;
    char log[1024] = {};
    glGetShaderInfoLog(shader, sizeof(log), nullptr, log);
    error = std::string(type == GL_VERTEX_SHADER ? "vertex" : "fragment") + " shader: " + log;
    glDeleteShader(shader);
    return 0;
}

}  // namespace

const char* ShaderProgram::versionHeader(GlApi api) {
    if (api == GlApi::Desktop) return "#version 330 core\n";
    return "#version 300 es\n"
           "precision highp float;\n"
           "precision highp int;\n"
           "precision highp sampler2D;\n"
           "precision highp sampler2DShadow;\n";
}

ShaderProgram::~ShaderProgram() {
    if (program_) glDeleteProgram(program_);
}

bool ShaderProgram::build(GlApi api, const char* vertexSource, const char* fragmentSource, std::string& error) {
    GLuint vs = compile(api, GL_VERTEX_SHADER, vertexSource, error);
    if (!vs) return false;
    GLuint fs = compile(api, GL_FRAGMENT_SHADER, fragmentSource, error);
    if (!fs) {
        glDeleteShader(vs);
        return false;
    }
    program_ = glCreateProgram();
    glAttachShader(program_, vs);
    glAttachShader(program_, fs);
    glLinkProgram(program_);
    // GL keeps an attached shader until its program is deleted, so both can be released here
    // whether or not the link worked.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program_, GL_LINK_STATUS, &ok);
    if (ok) return true;
    char log[1024] = {};
    glGetProgramInfoLog(program_, sizeof(log), nullptr, log);
    error = std::string("shader link: ") + log;
    glDeleteProgram(program_);
    // Cleared so that the destructor does not delete the program again.
    program_ = 0;
    return false;
}

void ShaderProgram::use() const { glUseProgram(program_); }

// Asks GL at each call. The result is -1 for a name the linked program does not use, and GL
// ignores a set() to -1.
int ShaderProgram::uniform(const char* name) const { return glGetUniformLocation(program_, name); }

void ShaderProgram::set(int location, float v) { glUniform1f(location, v); }
void ShaderProgram::set(int location, int v) { glUniform1i(location, v); }
void ShaderProgram::set(int location, const glm::vec2& v) { glUniform2fv(location, 1, glm::value_ptr(v)); }
void ShaderProgram::set(int location, const glm::vec3& v) { glUniform3fv(location, 1, glm::value_ptr(v)); }
void ShaderProgram::set(int location, const glm::vec4& v) { glUniform4fv(location, 1, glm::value_ptr(v)); }
// No transpose is asked for, because glm stores its matrices by column, as GL expects.
void ShaderProgram::set(int location, const glm::mat4& m) {
    glUniformMatrix4fv(location, 1, GL_FALSE, glm::value_ptr(m));
}

}  // namespace gh
