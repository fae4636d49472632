/*
 * Turns requests for pictures into numbered PNG files once their delay has run out. After each
 * frame Watch asks for what is on show, counts down the waiting shots and saves those that are
 * due. The same things are asked for frame after frame, so the set of names already requested
 * decides what is taken.
 */
#include "playtest/photographer.h"

#include "engine/ui/ui.h"
#include "game/framework/bootstrap.h"

namespace Playtest {

Photographer::Photographer(std::filesystem::path folder, glm::ivec2 size)
    : folder(std::move(folder)), screen(size) {
  std::filesystem::create_directories(this->folder);
}

void Photographer::Request(const std::string& name, float delay, Clock clock) {
  if (requested.insert(name).second) waiting.push_back({name, delay, clock});
}

void Photographer::Watch(float frameTime) {
  constexpr float kCutsceneInterval = 1.5f;
  const Bootstrap& bootstrap = *Bootstrap::Instance();
  const bool inCutscene = bootstrap.GetCurrentGamestateID() == GameStateID::StartCutscene;
  cutsceneTime = inCutscene ? cutsceneTime + frameTime : 0;
  if (inCutscene) {
    // The rounded number gives a new name every 1.5 seconds: at 3.1 seconds it is 2, and 3 follows
    // just after 3.75.
    Request(fmt::format("cutscene {}-{:.0f}", bootstrap.PlayerData().CurrentLevel,
                        cutsceneTime / kCutsceneInterval),
            0.2f);
  } else {
    WatchScreens();
  }

  for (auto& [name, delay, clock] : waiting) {
    delay -= clock == Clock::Game ? App().time.delta : frameTime;
    if (delay > 0) continue;
    std::ranges::replace_if(
        name, [](unsigned char c) { return !std::isalnum(c) && c != '-'; }, '_');
    screen.Capture(App()).SavePng(folder / fmt::format("{:03}_{}.png", ++taken, name));
  }
  std::erase_if(waiting, [](const Shot& shot) { return shot.delay <= 0; });
}

void Photographer::WatchScreens() {
  constexpr float kSettleTime = 0.45f;
  if (App().LoadProgress() > 0.0f) return Request("loading", 0);
  SceneObject& hud = App().scene.root().At("Hud");
  if (hud.At("Congratulations").Child(0).IsShown()) Request("congratulations", 2 * kSettleTime);

  // A window is known by the buttons that it brings, so that each shop gets a picture of its own.
  bool isNew = false;
  for (const Ref<Button> button : hud.FindAllInChildren<Button>()) {
    const SceneObject& object = button->object();
    // The order matters: a button that is covered at its own position is not marked as seen, so it
    // still counts once uncovered.
    if (App().ui().HitAt(object.position()) != &object || !seenButtons.insert(object.Path()).second) continue;
    if (!std::exchange(isNew, true)) {
      Request(fmt::format("screen {} {}", ParentOf(object).name, object.name), kSettleTime);
    }
  }
}

}  // namespace Playtest
