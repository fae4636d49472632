/*
 * Checks as assets load that their picture or font file can be used, and lists the fields of the
 * drawn components for content, with the shared Graphic fields ahead of those of Image and Text.
 */
#include "engine/ui/graphic.h"

#include <fstream>
#include <sstream>

namespace Engine {

// Both files are first drawn from during play, which is too late to learn that they are not there.

void Sprite::Load(Content& content, const std::string& path) {
  file = content.Locate(path + ".svg");
  std::ostringstream text;
  text << std::ifstream(file).rdbuf();
  // A file that is missing leaves the text empty, so this one search catches it as well as a
  // picture that was cut short.
  if (text.view().find("</svg>") == std::string_view::npos) {
    throw DataError(path + ".svg", "expected a whole SVG picture");
  }
}

void Font::Load(Content& content, const std::string& path) {
  Asset::Load(content, path);
  // The path in `file` has to be filled in before this test. The description is opened again only
  // on failure, to report the error against it.
  if (!std::ifstream(file)) Reader(content.Open(path)).Expected("the font " + file + " to be installed");
}

void Graphic::Describe(Members& members) {
  members("color", color);
  members("blocksInput", blocksInput);
}

void Image::Describe(Members& members) {
  Graphic::Describe(members);
  members("sprite", sprite);
  members("keepAspect", keepAspect);
  members("border", border);
  members("fill", fill);
  members("fillAmount", fillAmount);
  members("outlineDistance", outlineDistance);
  members("outlineColor", outlineColor);
  members("shadowOffset", shadowOffset);
  members("shadowColor", shadowColor);
}

void Text::Describe(Members& members) {
  Graphic::Describe(members);
  members("text", text);
  members("font", font);
  members("fontSize", fontSize);
  members("align", align);
  members("wrap", wrap);
  members("outlineWidth", outlineWidth);
  members("outlineColor", outlineColor);
}

}  // namespace Engine
