/*
 * Follows a wound through to healing, respawn or removal. DamageEvents tag those without health as
 * dead and restart the healing delay of the wounded. Systems that react to a death then read the
 * DeadTag while the entity still exists. StartRespawnSystem swaps the tag for a RespawningTick on
 * whatever can return, and DestroyDeadSystem deletes what still has the tag, so these two must
 * keep their order.
 */
#include "game/creatures/life_cycle.h"

#include "game/presentation/animation_view.h"
#include "game/presentation/camera_switcher_view.h"
#include "game/world/base_view.h"
#include "game/world/building_views.h"
#include "game/world/fabric.h"

namespace Source::Scripts::inline System {

void CheckDeadSystem::OnUpdate() {
  for (Entity event : filter) {
    const Entity target = pool().DamageEvent.Get(event).Target;
    // Several hits in one update may find the same target without health, so the tag is fetched or
    // created and not simply added.
    if (pool().Hp.Has(target) && pool().Hp.Get(target).CurHp <= 0) GetOrCreateRef(pool().Dead, target);
  }
}

void HpRegenDelaySystem::OnUpdate() {
  for (Entity event : filter) {
    const Entity target = pool().DamageEvent.Get(event).Target;
    const Hp& hp = pool().Hp.Get(target);
    if (hp.CurHp < hp.MaxHp && pool().HpRegen.Has(target)) {
      GetOrCreateRef(pool().HpRegenDelayTick, target).Value = pool().HpRegen.Get(target).Delay;
    }
  }
}

// The tick is both timer and marker of a wound. Healing begins in the update after the delay has
// run out: 5 points a second at a delta of 0.02 gives 0.1 point.
void HpRegenSystem::OnUpdate() {
  for (Entity entity : filter) {
    float& delay = pool().HpRegenDelayTick.Edit(entity).Value;
    if (delay > 0) {
      delay -= App().time.delta;
      continue;
    }
    Hp& hp = pool().Hp.Edit(entity);
    hp.CurHp = std::min(hp.CurHp + pool().HpRegen.Get(entity).Value * App().time.delta, hp.MaxHp);
    // Exact comparison works here, because std::min returns MaxHp itself once the sum reaches it.
    if (hp.CurHp == hp.MaxHp) pool().HpRegenDelayTick.Delete(entity);
  }
}

void ActiveObjectOnDeathSystem::OnUpdate() {
  for (Entity stone : filter) {
    const Entity pillar = pool().ActiveObjectOnDeath.Get(stone).Value;
    // Level 0 means not built yet. A pillar that already stands needs no zone to offer it.
    if (pool().Level.Get(pillar).Value == 0) pool().BuildingView.Get(pillar).Value->ToggleZone(true);
    pool().ActiveObjectOnDeath.Delete(stone);
  }
}

void InsectSpawnSystem::OnUpdate() {
  for (Entity dead : filter) {
    if (pool().Inter.Get(dead).Value != InteractibleType::RESOURCE) continue;
    // A chance of 5 lets the insect out on draws up to 5.
    if (App().random.Int(1, 101) > config->InsectSpawnChance) continue;
    SceneObject& object = Instantiate(config->InsectTemplate, pool().ObjectOf(dead).position());
    const Entity insect = game->Fabric->InitView(object.Get<BaseView>());
    if (insect != kNoEntity) pool().InteractableSpawnEvent.Raise({world().Pack(insect)});
  }
}

void VFXOnDeathSpawnSystem::OnUpdate() {
  for (Entity dead : filter) {
    const SceneObject& object = pool().ObjectOf(dead);
    Instantiate(pool().VfxOnDeath.Get(dead).VFXTemplate, object.position(), object.rotation());
  }
}

void StartRespawnSystem::OnUpdate() {
  for (Entity dead : filter) {
    pool().View.Get(dead).Value->ToggleRespawnable(false);
    pool().RespawningTick.Add(dead, {pool().Respawnable.Get(dead).Time});
    // Without this, DestroyDeadSystem would delete the entity that has just been given its respawn
    // time.
    pool().Dead.Delete(dead);
    if (dead == game->PlayerEntity) {
      game->CameraSwitcherView->Switch(CameraPositionType::START);
      // A hidden player gives no notice of leaving a pad.
      pool().ResGiverTick.Delete(dead);
      pool().ZoneActivationTick.Delete(dead);
      Analytics();
    }
    if (pool().Anim.Has(dead)) pool().Anim.Get(dead).Value->StopCor();
  }
}

void StartRespawnSystem::Analytics() {
  // Stored from 0, reported from 1: a stored 2 is sent as "player_died_lvl3".
  const int shownLevel = pool().Ups.Get(game->PlayerEntity).Value[UpType::MINE] + 1;
  pool().AnalyticsEvent.Raise({fmt::format("player_died_lvl{}", shownLevel)});
}

void RespawnTickSystem::OnUpdate() {
  for (Entity entity : filter) {
    float& timeLeft = pool().RespawningTick.Edit(entity).Value;
    timeLeft -= App().time.delta;
    if (timeLeft <= 0) Respawn(entity);
  }
}

void RespawnTickSystem::Respawn(Entity entity) {
  BaseView& view = *pool().View.Get(entity).Value;
  // Moved while still hidden, and to the respawn position, which need not be where it died.
  view.object().SetPosition(pool().Respawnable.Get(entity).Position);
  view.ToggleRespawnable(true);
  Hp& hp = pool().Hp.Edit(entity);
  // Health must be refilled, or the next DamageEvent, even one of 0, would find it at or below 0
  // and tag it dead again.
  hp.CurHp = hp.MaxHp;
  if (pool().Lootable.Has(entity)) {
    Lootable& loot = pool().Lootable.Edit(entity);
    loot.CurValue = loot.MaxValue;
  }
  // Ends the countdown and also lets StartRespawnSystem, whose filter excludes this component,
  // accept the entity's next death.
  pool().RespawningTick.Delete(entity);
  if (entity == game->PlayerEntity) game->CameraSwitcherView->Switch(CameraPositionType::PLAYER);
}

void DestroyDeadSystem::OnUpdate() {
  for (Entity dead : filter) {
    if (!pool().View.Has(dead)) continue;
    // The view is told first, since it is reached through the entity that the next line deletes.
    pool().View.Get(dead).Value->Die();
    world().DeleteEntity(dead);
  }
}

}  // namespace Source::Scripts::inline System
