#include "engine/ui/graphic.h"

namespace Engine {

void Sprite::Load(Content& content, const std::string& path) { file = content.Locate(path + ".svg"); }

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
