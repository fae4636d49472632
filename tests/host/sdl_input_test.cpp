/*
 * Feeds a fixed list of SDL events through TranslateInput and checks the pointer events that come
 * out. The window is 100 by 200 units and 200 by 400 pixels, so mouse positions double and y is
 * flipped: (25, 50) becomes (50, 400 - 100) = (50, 300). Finger positions are fractions of the
 * window instead.
 */
#include "host/sdl_input.h"

#include "support/engine_test.h"

namespace {

using Phase = PointerEvent::Phase;
using testing::FieldsAre;

TEST(SdlInputTest, EachFingerAndTheMouseIsOnePointerInPixelsFromTheBottomLeft) {
  const SDL_Event events[] = {
      {.motion = {.type = SDL_MOUSEMOTION, .x = 1, .y = 1}},
      {.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 25, .y = 50}},
      {.button = {.type = SDL_MOUSEBUTTONUP, .button = SDL_BUTTON_RIGHT}},
      {.motion = {.type = SDL_MOUSEMOTION, .x = 50, .y = 200}},
      {.tfinger = {.type = SDL_FINGERDOWN, .fingerId = 0, .x = 0.5f, .y = 0}},
      {.button = {.type = SDL_MOUSEBUTTONDOWN, .which = SDL_TOUCH_MOUSEID, .button = SDL_BUTTON_LEFT}},
      {.tfinger = {.type = SDL_FINGERUP, .fingerId = 1, .x = 1, .y = 0.75f}},
  };
  Input input;
  for (const SDL_Event& event : events) Host::TranslateInput(event, {100, 200}, {200, 400}, input);
  EXPECT_THAT(
      input.PointerEvents(),
      ElementsAre(FieldsAre(Phase::Down, -1, Vec2(50, 300)), FieldsAre(Phase::Move, -1, Vec2(100, 0)),
                  FieldsAre(Phase::Down, 0, Vec2(100, 400)), FieldsAre(Phase::Up, 1, Vec2(200, 100))));
}

}  // namespace
