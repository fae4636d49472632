#pragma once

#include <GLES3/gl3.h>

#include <string_view>
#include <vector>

// Owners of OpenGL objects. Each needs a current context for as long as it lives.
namespace Host::Gl {

template <auto Generate, auto Delete>
class Object {
 public:
  Object() { Generate(1, &name); }
  ~Object() { Delete(1, &name); }
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  operator GLuint() const { return name; }

 private:
  GLuint name = 0;
};

using Buffer = Object<glGenBuffers, glDeleteBuffers>;
using Framebuffer = Object<glGenFramebuffers, glDeleteFramebuffers>;
using Renderbuffer = Object<glGenRenderbuffers, glDeleteRenderbuffers>;
using Texture = Object<glGenTextures, glDeleteTextures>;
using VertexArray = Object<glGenVertexArrays, glDeleteVertexArrays>;

class Program {
 public:
  /// The sources leave out the version and precision lines. Throws with the driver's message.
  Program(std::string_view vertexSource, std::string_view fragmentSource);
  ~Program() { glDeleteProgram(name); }
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  void Use() const { glUseProgram(name); }
  GLint Uniform(const char* uniform) const { return glGetUniformLocation(name, uniform); }

 private:
  GLuint name;
};

/// Whether the processor does the drawing, for want of a GPU.
bool IsSoftware();

/// Binds `texture` and makes it smoothly filtered and clamped at its edges, with no mipmaps.
void BindSmooth(const Texture& texture);

/// Adds a vertex attribute to the bound array. Whole numbers reach the shader as 0 to 1.
void Attribute(GLuint index, GLint size, GLenum type, GLsizei stride, size_t offset);

/// For data that is drawn once.
template <class T>
void Upload(GLenum target, GLuint buffer, const std::vector<T>& data) {
  glBindBuffer(target, buffer);
  glBufferData(target, static_cast<GLsizeiptr>(data.size() * sizeof(T)), data.data(), GL_STREAM_DRAW);
}

}  // namespace Host::Gl
