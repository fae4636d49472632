#pragma once

#include <filesystem>
#include <glm/glm.hpp>
#include <glm/gtc/type_precision.hpp>
#include <vector>

namespace Host {

/// What a window showed: opaque pixels, in rows from the top down.
struct Screenshot {
  glm::ivec2 size{0};
  std::vector<glm::u8vec4> pixels;

  /// Makes the folder if need be. Throws when the file cannot be written.
  void SavePng(const std::filesystem::path& file) const;
};

}  // namespace Host
