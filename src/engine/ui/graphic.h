#pragma once

#include <string>

#include "engine/content/content.h"
#include "engine/scene/scene_object.h"

namespace Engine {

/// An SVG picture.
class Sprite final : public Asset {
 public:
  std::filesystem::path file;

  void Load(Content& content, const std::string& path) override;
};

/// A typeface, described by a small file of its own.
class Font final : public Asset {
 public:
  void Describe(Members& members) override;
};

/// Something that is drawn in its object's Rect.
class Graphic : public Behaviour {
 public:
  Color color;
  /// Takes the presses that land on it, so that nothing beneath gets them.
  bool blocksInput = false;

  void Describe(Members& members) override;
};

class Image final : public Graphic {
 public:
  enum class Fill { None, Horizontal, Radial };

  /// A plain rectangle without one.
  const Sprite* sprite = nullptr;
  bool keepAspect = false;
  /// A radial fill starts at the top and runs clockwise.
  Fill fill = Fill::None;
  float fillAmount = 1;
  /// Copies in `outlineColor` are drawn behind it, this far off in each diagonal direction.
  Vec2 outlineDistance{0};
  Color outlineColor{0, 0, 0, 1};

  void Describe(Members& members) override;
};

class Text final : public Graphic {
 public:
  std::string text;
  /// The game's usual one without one.
  const Font* font = nullptr;
  float fontSize = 48;
  /// As a share of the widest outline that still reads well.
  float outlineWidth = 0.5f;
  Color outlineColor{0.17f, 0.11f, 0.18f, 1};

  void Describe(Members& members) override;
};

}  // namespace Engine
