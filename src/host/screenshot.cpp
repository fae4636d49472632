/*
 * Writes the pixels as a PNG through a temporary SDL surface, making the folder first.
 */
#include "host/screenshot.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include <memory>
#include <stdexcept>

namespace Host {

void Screenshot::SavePng(const std::filesystem::path& file) const {
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
  // The surface borrows the pixels, and freeing it leaves them to the vector. SDL asks for a
  // mutable pointer, hence the cast.
  const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<glm::u8vec4*>(pixels.data()), size.x, size.y, 32,
                                         size.x * 4, SDL_PIXELFORMAT_RGBA32),
      SDL_FreeSurface);
  if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) {
    throw std::runtime_error(fmt::format("cannot write {} ({})", file.string(), SDL_GetError()));
  }
}

}  // namespace Host
