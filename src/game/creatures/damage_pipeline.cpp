/*
 * Carries a hit from HitEvent to lost health. The first stage raises a DamageEvent, and the later
 * ones edit that same event in place. A refused hit is set to 0 and not removed, so whatever
 * listens for DamageEvents still hears of it. Sender stays the bullet or bomb itself until
 * RedirectDamageApplierSystem replaces it, so checks on the kind of sender belong before that
 * stage.
 */
#include "game/creatures/damage_pipeline.h"

#include "engine/physics/rigid_body.h"
#include "game/data/arithmetic.h"

namespace Source::Scripts::inline System {

void CreateDamageSystem::OnUpdate() {
  for (Entity event : filter) {
    const HitEvent hit = pool().HitEvent.Get(event);
    pool().DamageEvent.Raise({.Target = hit.Target, .Damage = DamageOf(hit), .Sender = hit.Sender});
  }
}

// The target decides which component the sender must have: MineDamage for a deposit, Damage for
// the rest. The boost counts only for the player against deposits, where a MineDamage of 5 becomes
// 500.
int CreateDamageSystem::DamageOf(HitEvent hit) const {
  constexpr int kBoostFactor = 100;
  if (pool().Inter.Get(hit.Target).Value != InteractibleType::RESOURCE) {
    return pool().Damage.Get(hit.Sender).Value;
  }
  const bool boosted = hit.Sender == game->PlayerEntity && game->BoostAttack;
  return Product(pool().MineDamage.Get(hit.Sender).Value, boosted ? kBoostFactor : 1);
}

void CheckLevelMatchSystem::OnUpdate() {
  for (Entity event : filter) {
    DamageEvent& hit = pool().DamageEvent.Edit(event);
    if (!IsRefused(hit)) continue;
    hit.Damage = 0;
    pool().LevelMismatchEvent.Raise({hit.Target});
  }
}

// A sender without Ups is not refused at a deposit. At a cracked wall only bombs are judged, by
// the upgrades of the entity they are credited to, which is why this must run while Sender is
// still the bomb.
bool CheckLevelMatchSystem::IsRefused(const DamageEvent& hit) const {
  switch (pool().Inter.Get(hit.Target).Value) {
    case InteractibleType::RESOURCE:
      return pool().MineDamage.Has(hit.Sender) && pool().Ups.Has(hit.Sender) &&
             IsMismatch(hit.Sender, hit.Target, UpType::MINE);
    case InteractibleType::CRACKED_WALL:
      return pool().Bomb.Has(hit.Sender) &&
             IsMismatch(pool().RedirectDamageApplier.Get(hit.Sender).Value, hit.Target, UpType::BOMB_DAMAGE);
    default:
      return false;
  }
}

bool CheckLevelMatchSystem::IsMismatch(Entity sender, Entity target, UpType upType) const {
  // Upgrades are stored from 0 but shown from 1. Against a requirement of 3, a stored 1 counts as
  // 2 and is refused, while a stored 2 counts as 3 and passes.
  return pool().Ups.Get(sender).Value[upType] + 1 < pool().LevelRequired.Get(target).Value;
}

void DeleteDamageToInvincibleSystem::OnUpdate() {
  for (Entity event : filter) {
    DamageEvent& hit = pool().DamageEvent.Edit(event);
    if (pool().InvincibleTag.Has(hit.Target)) hit.Damage = 0;
  }
}

void DeleteHelperStoneDamageSystem::OnUpdate() {
  for (Entity event : filter) {
    DamageEvent& hit = pool().DamageEvent.Edit(event);
    const bool isStone =
        pool().Lootable.Has(hit.Target) && pool().Lootable.Get(hit.Target).ResType == ResType::STONE;
    if (isStone && pool().Helper.Has(hit.Sender)) hit.Damage = 0;
  }
}

void ArmorDamageReductionSystem::OnUpdate() {
  for (Entity event : filter) {
    DamageEvent& hit = pool().DamageEvent.Edit(event);
    // A hit of 40 on an armour of 25 loses 10 and leaves 30.
    const int absorbed = PercentOf(hit.Damage, pool().Armor.Get(hit.Target).Value);
    hit.Damage = static_cast<int>(int64_t{hit.Damage} - absorbed);
  }
}

void RedirectDamageApplierSystem::OnUpdate() {
  for (Entity event : filter) {
    // A reference into the event, so the assignment below changes what later readers see as the
    // sender.
    Entity& sender = pool().DamageEvent.Edit(event).Sender;
    if (pool().RedirectDamageApplier.Has(sender)) sender = pool().RedirectDamageApplier.Get(sender).Value;
  }
}

void DamageApplySystem::OnUpdate() {
  for (Entity event : filter) {
    const DamageEvent& hit = pool().DamageEvent.Get(event);
    if (pool().Hp.Has(hit.Target)) pool().Hp.Edit(hit.Target).CurHp -= static_cast<float>(hit.Damage);
  }
}

void KnockbackSystem::OnUpdate() {
  for (Entity event : filter) {
    const KnockbackEvent& blow = pool().KnockbackEvent.Get(event);
    if (!pool().Rb.Has(blow.Target)) continue;
    pool()
        .Rb.Get(blow.Target)
        .Value->AddExplosionForce(blow.Force, pool().ObjectOf(blow.Sender).position() + kUp);
    Start(KnockTick(blow.Target));
  }
}

Routine KnockbackSystem::KnockTick(Entity target) {
  constexpr float kKnockbackTime = 0.3f;
  GetOrCreateRef(pool().RbAnimatingTag, target);
  // The target may be deleted during the wait. The packed form then unpacks to nothing, and no
  // other entity loses its tag by mistake.
  const PackedEntity packed = world().Pack(target);
  co_await Seconds(kKnockbackTime);
  if (const auto alive = packed.Unpack()) pool().RbAnimatingTag.Delete(*alive);
}

}  // namespace Source::Scripts::inline System
