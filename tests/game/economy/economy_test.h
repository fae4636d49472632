#pragma once

#include "engine/ui/joystick.h"
#include "game/world/building_views.h"
#include "support/game_test.h"

/// Walks the player onto the pad of a building to the north, named "Plot".
class EconomyTest : public GameTest {
 protected:
  using enum ResType;

  static constexpr Vec3 kPlot{0, 0, 5.6f}, kPad{0, 0, 3};

  /// One of templates/buildings at kPlot; `fields` is the inside of a JSON object.
  static std::string Plot(std::string_view kind, std::string_view fields) {
    return fmt::format(
        R"({{"template": "templates/buildings/{}", "name": "Plot", "position": [0, 0, 5.6], {}}})", kind,
        fields);
  }

  void SaveAsBuilt(Vec3 position = kPlot, int level = 1) {
    save.LevelPlayerDatas[save.CurrentLevel].BuildingLevels[position] = level;
  }

  /// Stays for `seconds`, in which no stock may be negative.
  void Visit(float seconds) {
    ASSERT_TRUE(WalkTo(kPad));
    const Ecs::Filter owners = game().World->Filter<Inventory>();
    for (float time = 0; time < seconds; time += frameTime) {
      RunFrames();
      for (Entity owner : owners) {
        for (const auto& [type, count] : pool().Inventory.Get(owner).Value) {
          ASSERT_GE(count, 0) << EnumName(type);
        }
      }
    }
  }
  void Leave() { ASSERT_TRUE(WalkTo(kZero)); }

  void KillPlayer() {
    pool().Hp.Edit(kPlayer).CurHp = 0;
    pool().Dead.Add(kPlayer);
    RunFrames(2);
  }

  static int& Held(ResType type) { return player().PlayerInventory[type]; }
  static bool HasControls() { return game().Joystick->object().IsActive() && !pool().CantMove.Has(kPlayer); }
  int& Stocked(ResType type) { return pool().Inventory.Edit(EntityAt("Plot")).Value[type]; }
  int LevelOf(std::string_view building) { return pool().Level.Get(EntityAt(building)).Value; }
  float PadFill() { return At<Image>("Plot/Zone/Fill").fillAmount; }
  std::string TextAt(std::string_view path) { return At<Text>(path).text; }
};
