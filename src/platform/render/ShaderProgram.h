#pragma once
// A linked GLSL program with cached uniform locations. Its sources are written once, without a
// version line: the one for the context's API is put in front when they are compiled.
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <string>

#include "platform/render/GlApi.h"

namespace gh {

class ShaderProgram {
public:
    ShaderProgram() = default;
    ~ShaderProgram();
    // A copy would delete the same program name twice.
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;

    // False with the compiler's message in error.
    bool build(GlApi api, const char* vertexSource, const char* fragmentSource, std::string& error);
    // What goes before a source: "#version 330 core", or for ES "#version 300 es" and the
    // precision every stage uses (a uniform both stages declare must agree in both).
    static const char* versionHeader(GlApi api);
    void use() const;
    int uniform(const char* name) const;
    unsigned id() const { return program_; }

    static void set(int location, float v);
    static void set(int location, int v);
    static void set(int location, const glm::vec2& v);
    static void set(int location, const glm::vec3& v);
    static void set(int location, const glm::vec4& v);
    static void set(int location, const glm::mat4& m);

private:
    // Zero until a build succeeds.
    unsigned program_ = 0;
};

}  // namespace gh
