/*
 * Brings buildings in line with their saved levels when the scene starts, and again after each
 * purchase. Both paths go through React, which reads the level but does not change it; only a
 * purchase plays effects. CheckDecorSeq then decides which decor can be bought next.
 * FoundCharSystem opens a building once its character is found, in a coroutine that saves the find
 * before it celebrates. The saved FoundCharBuildingTypes link the two systems: at the next start
 * one opens the building from them and the other removes the character.
 */
#include "game/economy/building_reactions.h"

#include <algorithm>

#include "engine/physics/collider.h"
#include "game/presentation/animation_view.h"
#include "game/presentation/camera_switcher_view.h"
#include "game/world/base_view.h"
#include "game/world/fabric.h"
#include "game/world/position_service.h"

namespace Source::Scripts::inline System::inline Buildings {
namespace {

constexpr float kWallShakeStrength = 0.5f;
constexpr float kHelperSpacing = 0.8f;
/// Seconds.
constexpr float kCelebrationTime = 1.5f;

void ToggleFoundCharBuilding(Pools& pool, Entity building, bool found) {
  pool.FoundCharBuilding.Get(building).Value->ToggleChar(found);
  pool.BuildingView.Get(building).Value->ToggleZone(found);
}

}  // namespace

void BuyBuildingReactionSystem::OnInit() {
  filterBuilding = world().Filter<Building>();
  filterFoundCharBuilding = world().Filter<Building, FoundCharBuilding>();
  filterBought = eventWorld().Filter<BuildingBoughtEvent>();

  for (Entity building : filterBuilding) {
    // Level 0 means not built yet, so there is nothing to react to.
    if (LevelOf(building) > 0) React(building, false);
  }
  InitFoundCharBuildings();
  // Needed even though React calls it too: while no decor owner is built, React does not get that
  // far, and the first owner's zone would not be switched on.
  CheckDecorSeq();
}

void BuyBuildingReactionSystem::OnUpdate() {
  for (Entity event : filterBought) React(pool().BuildingBoughtEvent.Get(event).Value, true);
}

void BuyBuildingReactionSystem::React(Entity ent, bool playEffect) {
  ViewOf(ent).SetByLevel(LevelOf(ent), playEffect);
  // The shake lasts as long as the wall takes to fall. On loading the wall fell long ago, so the
  // camera stays still.
  if (playEffect && pool().Building.Get(ent).Type == BuildingType::MAGIC_WALL) {
    game->CameraSwitcherView->Shake(kWallShakeStrength,
                                    pool().ObjectOf(ent).Get<FallingBuildingView>().fallTime);
  }
  if (pool().Pillar.Has(ent)) SecureStones(pool().Pillar.Get(ent));
  for (const Ref<Collider> obstacle : pool().ObstacleOwner.Get(ent).Value) obstacle->SetEnabled(false);
  if (pool().GameObjectsOwner.Has(ent)) CheckDecorSeq();
  if (pool().Storage.Has(ent)) {
    CounterUIView& counter = *pool().CounterView.Get(ent).Value->CounterUIView;
    ParentOf(counter).SetActive(true);
    counter.SetResImage(pool().Storage.Get(ent).ResType);
  }
  // Runs on loading as well as on purchase, so a house that was built in an earlier session gets
  // its helpers again.
  if (pool().HelperHouse.Has(ent)) StaffHouse(ent);
  if (pool().AdditionalHelperBuilding.Has(ent)) {
    const Entity house = pool().AdditionalHelperBuilding.Get(ent).Building;
    // The extra helper belongs to the linked house and not to the building that was bought, so it
    // also takes its resource type from that house.
    SpawnHelper(house, pool().HelperHouse.Get(house).HelperSpawnPlace->position());
  }
}

void BuyBuildingReactionSystem::SecureStones(const Pillar& pillar) {
  for (const Entity stone : pillar.StonesToCover) {
    // One that is broken just now will never die again, which is when a stone is otherwise saved as gone.
    if (pool().RespawningTick.Has(stone)) {
      player->CurrentLevelData().DestroyedNonRespPositions.push_back(pool().Respawnable.Get(stone).Position);
    }
    // Respawnable may go only now, because the position to save was read from it above.
    pool().Respawnable.Delete(stone);
    pool().RespawningTick.Delete(stone);
    pool().ActiveObjectOnDeath.Delete(stone);
  }
}

void BuyBuildingReactionSystem::StaffHouse(Entity house) {
  // The level is capped at the last entry: with three counts, level 7 uses index 2. An empty table
  // makes at() throw.
  const std::vector<int>& counts = config->HelpersCountPerHouseLevel;
  // A damaged save can hold any level.
  const int count = counts.at(std::min<size_t>(LevelOf(house), counts.size() - 1));
  const SceneObject& place = *pool().HelperHouse.Get(house).HelperSpawnPlace;
  for (int i = 0; i < count; ++i) {
    // The helpers queue up behind the spawn place: three of them stand 0, 0.8 and 1.6 back from
    // it.
    SpawnHelper(house, place.position() - place.forward() * (kHelperSpacing * i));
  }
}

void BuyBuildingReactionSystem::SpawnHelper(Entity ent, Vec3 spawnPos) {
  Instantiate(config->HelperSpawnVFX, spawnPos);
  const Entity helper = game->Fabric->InitView(Instantiate(config->HelperTemplate, spawnPos).Get<BaseView>());
  pool().Helper.Add(helper, {ent, HelperDestType::BASE, kZero});
  // The house must have a Storage, as the helper's is set to the same resource.
  pool().Storage.Edit(helper).ResType = pool().Storage.Get(ent).ResType;
  pool().InteractableSpawnEvent.Raise({world().Pack(helper)});
}

void BuyBuildingReactionSystem::InitFoundCharBuildings() {
  for (Entity building : filterFoundCharBuilding) {
    const bool found = player->CurrentLevelData().IsCharFound(pool().Building.Get(building).Type);
    ToggleFoundCharBuilding(pool(), building, found);
  }
}

// Opens decor one owner at a time, in the order of filterBuilding. Say A is built, and B and C are
// not: A's zone goes off and those of its unbuilt members go on, B's zone goes on, and C's is left
// as it was. The members of B and C have their zones off.
void BuyBuildingReactionSystem::CheckDecorSeq() {
  bool metUnbuilt = false;
  for (Entity owner : filterBuilding) {
    if (!pool().GameObjectsOwner.Has(owner)) continue;
    const bool built = LevelOf(owner) != 0;
    for (const Ref<BaseView> view : pool().GameObjectsOwner.Get(owner).Value) {
      const Entity member = view->Entity;
      if (built) ViewOf(member).SetByLevel(LevelOf(member), false);
      ViewOf(member).ToggleZone(built && LevelOf(member) == 0);
    }
    if (built) {
      // exchange() returns the old value, so the branch below is taken only for the first unbuilt
      // owner.
      ViewOf(owner).ToggleZone(false);
    } else if (!std::exchange(metUnbuilt, true)) {
      ViewOf(owner).ToggleZone(true);
    }
  }
}

void FoundCharSystem::OnInit() {
  filter = eventWorld().Filter<FoundCharEvent>();
  // A game that was saved during a celebration has the character both found and still lost.
  for (Entity character : world().Filter<FoundChar>()) {
    if (player->CurrentLevelData().IsCharFound(pool().FoundChar.Get(character).Value)) {
      pool().Dead.Add(character);
    }
  }
}

void FoundCharSystem::OnUpdate() {
  for (Entity event : filter) {
    const Entity character = pool().FoundCharEvent.Get(event).Value;
    // An event that comes while cor is set is passed over, not queued. The test for Dead keeps a
    // character from being celebrated again after its end.
    if (!cor && !pool().Dead.Has(character)) cor = Start(FindCor(character));
  }
}

Routine FoundCharSystem::FindCor(Entity ent) {
  const BuildingType type = pool().FoundChar.Get(ent).Value;
  const Entity building = game->PositionService->FindBuildingEntByType(type);
  ToggleFoundCharBuilding(pool(), building, true);
  // Recorded before the wait, so that leaving the game during the celebration does not lose the
  // find.
  player->CurrentLevelData().FoundCharBuildingTypes.push_back(type);
  pool().PlayerDataChangedEvent.Raise();

  // The player may have the tag already, so it is not simply added. It stays on through the wait
  // and is deleted right after.
  GetOrCreateRef(pool().InvincibleTag, game->PlayerEntity);
  Instantiate(config->FoundCharVFX, pool().ObjectOf(ent).position());
  pool().Anim.Get(ent).Value->Play("Happy");
  co_await Seconds(kCelebrationTime);

  pool().InvincibleTag.Delete(game->PlayerEntity);
  pool().Dead.Add(ent);
  // The building was opened before the wait, so the camera arrives at one that already shows its
  // character.
  game->CameraSwitcherView->ShowTarget(pool().ObjectOf(building), CameraSwitcherView::kFlightTime, true);
}

}  // namespace Source::Scripts::inline System::inline Buildings
