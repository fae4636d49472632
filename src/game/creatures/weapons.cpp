/*
 * Turns shot events and the bomb button into bullets and bombs, and burns the bombs down to
 * DamageEvents. Both kinds are made alike: a template is instantiated, Fabric makes an entity of
 * its view, and the components are then filled in. Damage is fixed at that moment, so a later
 * upgrade does not alter a bomb that already lies there. RedirectDamageApplier ties each one to
 * whoever sent it.
 */
#include "game/creatures/weapons.h"

#include <set>

#include "engine/physics/physics.h"
#include "game/data/arithmetic.h"
#include "game/presentation/feedback_views.h"
#include "game/world/base_view.h"
#include "game/world/fabric.h"

namespace Source::Scripts::inline System {

void ShotSystem::OnUpdate() {
  for (Entity event : filter) {
    const auto [sender, target] = pool().ShotEvent.Get(event);
    if (sender == game->PlayerEntity) {
      // The player's damage comes from the staff's stored level and not from a Damage component.
      // at() throws for a level without a stat, which is why PlayerData::Repair caps loaded levels
      // at the last one that has one.
      const int damage = config->PlayerUps.at(UpType::STAFF).at(player->Ups[UpType::STAFF]);
      const Entity bullet = SpawnBullet(sender, damage, config->PlayerBulletTemplate);
      pool().FollowTarget.Add(bullet, {target});
      pool().VfxOnDeath.Add(bullet, {config->FireballHitVFX});
    } else {
      SpawnBullet(sender, pool().Damage.Get(sender).Value, config->EnemyBulletTemplate);
    }
  }
}

Entity ShotSystem::SpawnBullet(Entity sender, int damage, Template bulletTemplate) {
  const Vec3 forward = pool().ObjectOf(sender).forward();
  const Vec3 muzzle = pool().Ranged.Get(sender).BulletSP->position();
  const Entity bullet =
      game->Fabric->InitView(Instantiate(bulletTemplate, muzzle, LookRotation(forward)).Get<BaseView>());

  pool().Dir.Edit(bullet).Value = forward;
  // The bullet flies at its own MaxSpeed, not at the sender's.
  pool().Speed.Add(bullet, {pool().MaxSpeed.Get(bullet).Value});
  pool().Damage.Edit(bullet).Value = damage;
  pool().RedirectDamageApplier.Add(bullet, {sender});
  pool().Bullet.Add(bullet);
  pool().BulletSpawnEvent.Raise({world().Pack(bullet)});
  return bullet;
}

void BombPlaceSystem::OnClick() {
  // An inactive player object counts as dead, and a click then costs no bomb.
  const bool isAlive = game->PlayerView->object().IsActive();
  if (isAlive) SetBomb();
}

void BombPlaceSystem::SetBomb() {
  // A reference into the inventory that the saved game shares, so the decrement needs no writing
  // back. The event at the end of the method announces it.
  int& held = player->PlayerInventory[ResType::BOMB];
  if (held <= 0) return;
  --held;

  const SceneObject& placer = game->PlayerView->object();
  const Entity bomb = game->Fabric->InitView(
      Instantiate(config->BombTemplate, placer.position(), placer.rotation()).Get<BaseView>());
  const int level = player->Ups[UpType::BOMB_DAMAGE];
  pool().RedirectDamageApplier.Add(bomb, {game->PlayerEntity});
  pool().ModelChangerComponent.Get(bomb).Value->SetModel(level);
  pool().Damage.Edit(bomb).Value = config->PlayerUps.at(UpType::BOMB_DAMAGE).at(level);
  pool().VfxOnDeath.Add(bomb, {config->BombExplosionVFX});
  // The pulse is given the whole fuse time, as BombTickSystem has burnt none of it yet.
  pool().PulsingViewComponent.Get(bomb).Value->AnimatePulse(pool().BombTick.Get(bomb).Time);
  pool().PlayerDataChangedEvent.Raise();
}

void BombTickSystem::OnUpdate() {
  for (Entity bomb : filterBomb) {
    float& fuse = pool().BombTick.Edit(bomb).Time;
    // Tested before burning, so a fuse that drops to 0 or below explodes on the next update.
    if (fuse <= 0) {
      ExplodeBomb(bomb);
    } else {
      fuse -= App().time.delta;
    }
  }
}

void BombTickSystem::ExplodeBomb(Entity bombEnt) {
  const Vec3 center = pool().ObjectOf(bombEnt).position();
  const float range = pool().BombTick.Get(bombEnt).Range;
  const int damage = pool().Damage.Get(bombEnt).Value;

  // Several colliders can lead up to one view. insert() reports false for an entity that is
  // already in the set, so each is hit once per blast.
  std::set<Entity> struck;
  for (const Ref<Collider> collider : App().physics().OverlapSphere(center, range, config->BombLayerMask)) {
    const BaseView* view = collider->object().FindInParents<BaseView>();
    if (!view || !pool().Hp.Has(view->Entity) || !struck.insert(view->Entity).second) continue;
    const bool isPlayer = view->Entity == game->PlayerEntity;
    // With a damage of 15 and 30 percent, the player takes 450 / 100 = 4.5, cut to 4, and anyone
    // else the full 15.
    pool().DamageEvent.Raise(
        {.Target = view->Entity,
         .Damage = isPlayer ? PercentOf(damage, config->BombDamageToPlayerPercent) : damage,
         .Sender = bombEnt});
  }
  pool().PulsingViewComponent.Get(bombEnt).Value->StopAnimation();
  pool().Dead.Add(bombEnt);
}

}  // namespace Source::Scripts::inline System
