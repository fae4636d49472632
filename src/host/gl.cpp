/*
 * Wraps the OpenGL ES calls for building shader programs, setting up textures and describing
 * vertex data. A Program compiles and attaches both stages before it links them, and a failure at
 * either step becomes an exception with the driver's log. The functions act on the context's
 * current bindings, so the order of calls matters to the caller.
 */
#include "host/gl.h"

#include <fmt/format.h>

#include <stdexcept>
#include <string>

namespace Host::Gl {
namespace {

void Attach(GLuint program, GLenum stage, std::string_view source) {
  // The version directive has to come before the shader's other code, so it is put in front of the
  // source here.
  const std::string text = fmt::format("#version 300 es\nprecision highp float;\n{}", source);
  const char* lines = text.c_str();
  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 1, &lines, nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);

  GLint compiled = GL_FALSE;
  char message[1024] = "";
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  glGetShaderInfoLog(shader, sizeof message, nullptr, message);
  glDeleteShader(shader);  // it lives on while it is attached
  if (!compiled) throw std::runtime_error(fmt::format("a shader does not compile: {}", message));
}

}  // namespace

Program::Program(std::string_view vertexSource, std::string_view fragmentSource) : name(glCreateProgram()) {
  Attach(name, GL_VERTEX_SHADER, vertexSource);
  Attach(name, GL_FRAGMENT_SHADER, fragmentSource);
  glLinkProgram(name);

  GLint linked = GL_FALSE;
  char message[1024] = "";
  glGetProgramiv(name, GL_LINK_STATUS, &linked);
  glGetProgramInfoLog(name, sizeof message, nullptr, message);
  if (!linked) throw std::runtime_error(fmt::format("a shader does not link: {}", message));
}

bool IsSoftware() {
  const std::string_view renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  return renderer.starts_with("llvmpipe");
}

void BindSmooth(const Texture& texture) {
  glBindTexture(GL_TEXTURE_2D, texture);
  // The default minifying filter expects mipmaps, and without them the texture would be incomplete
  // and could not be sampled properly.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

void Attribute(GLuint index, GLint size, GLenum type, GLsizei stride, size_t offset) {
  glEnableVertexAttribArray(index);
  // The offset counts bytes into the buffer bound to GL_ARRAY_BUFFER at this moment, so bind that
  // first. Types other than float are normalised: an unsigned byte of 51 arrives as 0.2, and 255
  // as 1.
  glVertexAttribPointer(index, size, type, type != GL_FLOAT, stride, reinterpret_cast<const void*>(offset));
}

}  // namespace Host::Gl
