/*
 * Turns one SDL event into calls on the engine's input. Fingers arrive as shares of the window and
 * the mouse in points; both are brought to shares, and then to pixels counted from the bottom
 * left. The left button is a key as well as a pointer, and its held state decides whether a later
 * motion counts as a drag.
 */
#include "host/sdl_input.h"

#include <utility>

namespace Host {
namespace {

using namespace Engine;
using Phase = PointerEvent::Phase;

constexpr int kMousePointer = -1;

// By their place on the keyboard, so that WASD is the same four keys in every layout.
constexpr std::pair<SDL_Scancode, Key> kKeys[] = {
    {SDL_SCANCODE_UP, Key::Up},       {SDL_SCANCODE_DOWN, Key::Down},   {SDL_SCANCODE_LEFT, Key::Left},
    {SDL_SCANCODE_RIGHT, Key::Right}, {SDL_SCANCODE_SPACE, Key::Space}, {SDL_SCANCODE_A, Key::A},
    {SDL_SCANCODE_C, Key::C},         {SDL_SCANCODE_D, Key::D},         {SDL_SCANCODE_E, Key::E},
    {SDL_SCANCODE_Q, Key::Q},         {SDL_SCANCODE_S, Key::S},         {SDL_SCANCODE_W, Key::W},
    {SDL_SCANCODE_X, Key::X},         {SDL_SCANCODE_Z, Key::Z}};

}  // namespace

void TranslateInput(const SDL_Event& event, Vec2 pointSize, Vec2 pixelSize, Input& input) {
  // `share` is of the window, from its top left corner.
  const auto point = [&](Phase phase, int pointer, Vec2 share) {
    // SDL's y runs down and the engine's up: the share (0.25, 0.25) of a 1080 by 1920 window is
    // the pixel (270, 1440).
    input.AddPointerEvent({phase, pointer, Vec2(share.x, 1 - share.y) * pixelSize});
  };
  // SDL reports each touch as the mouse too, and on phones the mouse as a touch.
  const auto touch = [&](Phase phase) {
    if (event.tfinger.touchId == SDL_MOUSE_TOUCHID) return;
    point(phase, static_cast<int>(event.tfinger.fingerId), {event.tfinger.x, event.tfinger.y});
  };

  switch (event.type) {
    case SDL_FINGERDOWN:
      return touch(Phase::Down);
    case SDL_FINGERMOTION:
      return touch(Phase::Move);
    case SDL_FINGERUP:
      return touch(Phase::Up);

    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      const SDL_MouseButtonEvent& click = event.button;
      const bool down = event.type == SDL_MOUSEBUTTONDOWN;
      if (click.which == SDL_TOUCH_MOUSEID) return;
      // The right button is a key alone and makes no pointer event.
      if (click.button == SDL_BUTTON_RIGHT) input.SetKey(Key::MouseRight, down);
      if (click.button != SDL_BUTTON_LEFT) return;
      input.SetKey(Key::MouseLeft, down);
      return point(down ? Phase::Down : Phase::Up, kMousePointer, Vec2(click.x, click.y) / pointSize);
    }
    case SDL_MOUSEMOTION: {
      const SDL_MouseMotionEvent& motion = event.motion;
      if (motion.which == SDL_TOUCH_MOUSEID) return;
      // From points to pixels: in a window of 540 points and 1080 pixels across, a motion of 10
      // becomes 20.
      input.MoveMouse(Vec2(motion.xrel, -motion.yrel) / pointSize * pixelSize);
      // A mouse that merely hovers moves no pointer, so a Move comes only while the button is
      // held.
      if (input.IsHeld(Key::MouseLeft)) {
        point(Phase::Move, kMousePointer, Vec2(motion.x, motion.y) / pointSize);
      }
      return;
    }

    case SDL_KEYDOWN:
    case SDL_KEYUP:
      // SDL repeats SDL_KEYDOWN while a key is held, so SetKey() can be told of the same press
      // many times. Keys outside the table are passed over.
      for (const auto& [scancode, key] : kKeys) {
        if (scancode == event.key.keysym.scancode) input.SetKey(key, event.type == SDL_KEYDOWN);
      }
      return;
  }
}

}  // namespace Host
