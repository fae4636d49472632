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
  /// A TrueType file of the system.
  std::string file;

  void Describe(Members& members) override { members("file", file); }
  void Load(Content& content, const std::string& path) override;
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
  /// Above 0, only the middle quarter of the sprite stretches, and the rest makes a border this wide.
  float border = 0;
  /// A radial fill starts at the top and runs clockwise.
  Fill fill = Fill::None;
  float fillAmount = 1;
  /// Copies in `outlineColor` are drawn behind it, this far off in each diagonal direction.
  Vec2 outlineDistance{0};
  Color outlineColor{0, 0, 0, 1};
  /// One more copy, behind those.
  Vec2 shadowOffset{0};
  Color shadowColor{0, 0, 0, 0.3f};

  void Describe(Members& members) override;
};

/// Lines of text, centred in the height of the Rect. They shrink until they fit into it.
class Text final : public Graphic {
 public:
  enum class Align { Left, Center, Right };

  std::string text;
  /// The game's usual one without one.
  const Font* font = nullptr;
  float fontSize = 48;
  Align align = Align::Center;
  /// Breaks lines between words too.
  bool wrap = false;
  /// As a share of the widest outline that still reads well.
  float outlineWidth = 0.5f;
  Color outlineColor{0.17f, 0.11f, 0.18f, 1};

  void Describe(Members& members) override;
};

}  // namespace Engine
