#pragma once

#include <bitset>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

// The boundary between the engine and whatever runs it: a window, a test or the automatic player.
//
// The host makes an Application with a Device, and then, over and over, tells its Input what happened and
// calls Frame(). A host that shows the game also asks graphics() and ui() for what to draw.
namespace Engine {

/// What the game asks of the machine that it runs on.
class Device {
 public:
  virtual ~Device() = default;

  /// In pixels, and never less than 1.
  virtual glm::ivec2 ScreenSize() const = 0;
  /// The wall clock, in seconds since 1970.
  virtual double Now() const = 0;
  virtual bool IsIOS() const = 0;
  /// One short haptic pulse.
  virtual void Pulse() = 0;
  virtual void OpenLink(const std::string& url) = 0;
  virtual void SetTargetFrameRate(int framesPerSecond) = 0;
  virtual void LockCursor() = 0;
};

enum class Key { Up, Down, Left, Right, Space, A, C, D, E, Q, S, W, X, Z, MouseLeft, MouseRight, Count };

/// A finger or the mouse. Positions are in pixels from the bottom left corner.
struct PointerEvent {
  enum class Phase { Down, Move, Up };
  Phase phase;
  int pointer;
  Vec2 position;
};

/// What the player did since the last frame.
class Input {
 public:
  void AddPointerEvent(PointerEvent event) { pointerEvents.push_back(event); }
  void SetKey(Key key, bool down) {
    const auto index = static_cast<size_t>(key);
    if (held[index] != down) (down ? pressed : released).set(index);
    held[index] = down;
  }
  void MoveMouse(Vec2 pixels) { mouseMotion += pixels; }

  const std::vector<PointerEvent>& PointerEvents() const { return pointerEvents; }
  bool IsHeld(Key key) const { return held[static_cast<size_t>(key)]; }
  bool WasPressed(Key key) const { return pressed[static_cast<size_t>(key)]; }
  bool WasReleased(Key key) const { return released[static_cast<size_t>(key)]; }
  /// "Horizontal" and "Vertical" (-1, 0 or 1, from the arrows and WASD), or "Mouse X".
  float Axis(std::string_view name) const;

  void EndFrame();

 private:
  using Keys = std::bitset<static_cast<size_t>(Key::Count)>;

  std::vector<PointerEvent> pointerEvents;
  Keys held, pressed, released;
  Vec2 mouseMotion{0};
};

}  // namespace Engine
