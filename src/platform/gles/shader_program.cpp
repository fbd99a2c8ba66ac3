/*
 * Compiles both stages behind a common head and links them, checking only the link, which fails
 * when a stage did, so the remarks of all steps are gathered for one error.
 */
#include "platform/gles/shader_program.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>

#include <fmt/core.h>

namespace Korvalo::Platform {
namespace {

/// As one line.
template <class ReadLog>
std::string LogOf(GLuint object, ReadLog readLog) {
  // Zeroed, so a missing log reads as empty; a long one is cut to 511 characters and its end mark.
  std::array<char, 512> log{};
  readLog(object, log.size(), nullptr, log.data());
  std::ranges::replace(log, '\n', ' ');
  return log.data();
}

/// Returns the compiler's remarks.
std::string Attach(GLuint program, GLenum stage, std::string_view defines, std::string_view body) {
  // The version has to be the first line, and fragment shaders have no default precision for
  // floats.
  const std::string text =
      fmt::format("#version 300 es\nprecision highp float;\n{}\n{}", defines, body);
  const char* characters = text.c_str();
  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 1, &characters, nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
  glDeleteShader(shader);  // It lasts for as long as the program does.
  return LogOf(shader, glGetShaderInfoLog);
}

}  // namespace

ShaderProgram::ShaderProgram(const ShaderSource& source, std::string_view defines)
    : program(glCreateProgram()) {
  std::string remarks = Attach(program, GL_VERTEX_SHADER, defines, source.vertex);
  remarks += Attach(program, GL_FRAGMENT_SHADER, defines, source.fragment);
  glLinkProgram(program);

  GLint isLinked = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &isLinked);
  if (isLinked) return;
  remarks += LogOf(program, glGetProgramInfoLog);
  // The destructor does not run for an object whose constructor throws.
  glDeleteProgram(program);
  throw std::runtime_error(fmt::format("The graphics driver refuses a shader: {}", remarks));
}

}  // namespace Korvalo::Platform
