#pragma once

#include <string_view>

#include "platform/gles/gl_objects.h"

namespace Korvalo::Platform {

/// GLSL ES 3.00, without the version line.
struct ShaderSource {
  std::string_view vertex;
  std::string_view fragment;
};

class ShaderProgram {
 public:
  /// `defines` is put before both stages. Throws std::runtime_error when the driver refuses one.
  explicit ShaderProgram(const ShaderSource& source, std::string_view defines = "");
  ShaderProgram(const ShaderProgram&) = delete;
  ShaderProgram& operator=(const ShaderProgram&) = delete;
  ~ShaderProgram() { glDeleteProgram(program); }

  void Use() const { glUseProgram(program); }

  /// These set a uniform of the program in use, and pass over one that it lacks.
  void Set(const char* name, int value) const { glUniform1i(Find(name), value); }
  void Set(const char* name, float value) const { glUniform1f(Find(name), value); }
  void Set(const char* name, Engine::Vec3 value) const { glUniform3fv(Find(name), 1, &value.x); }
  void Set(const char* name, const Engine::Mat4& value) const {
    glUniformMatrix4fv(Find(name), 1, GL_FALSE, &value[0].x);
  }

 private:
  GLint Find(const char* name) const { return glGetUniformLocation(program, name); }

  GLuint program;
};

}  // namespace Korvalo::Platform
