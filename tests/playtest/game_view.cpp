/*
 * Gathers the level's data, screens and entity filters once, then answers questions about them for
 * the planner and the route search. The answers are worked out from live game state at each call,
 * so they can change between frames.
 */
#include "playtest/game_view.h"

#include "engine/physics/collider.h"

namespace Playtest {

GameView::GameView()
    : config(*Bootstrap::Instance()->config),
      game(Bootstrap::Instance()->GameData()),
      player(Bootstrap::Instance()->PlayerData()),
      pool(*game.Pools),
      missions(GetInScene<NewMissionsSystem>()),
      shop(GetInScene<ShopUIScreen>()),
      bombScreen(GetInScene<BombUIScreen>()),
      buildings(game.World->Filter<Building>()),
      chasers(game.World->Filter<FollowTarget, Hp>()),
      bombs(game.World->Filter<BombTick>()),
      transfers(game.World->Filter<ResGiverTick>()) {
  SceneObject& body = game.PlayerView->object();
  for (const char* part : {".", "Feet", "Reach"}) {
    // Joins the layers that the body, feet and reach each touch, so that one overlap query finds
    // everything the player can meet.
    landmarks.bits |= App().content.LayersTouching(body.At(part).layer).bits;
  }
}

Entity GameView::EntityAt(const SceneObject& object) {
  const BaseView* view = object.FindInParents<BaseView>();
  return view ? view->Entity : kNoEntity;
}

Entity GameView::BarrierAt(const SceneObject& solid) const {
  const Entity entity = EntityAt(solid);
  if (pool.Inter.Get(entity).Value == InteractibleType::CRACKED_WALL) return entity;
  for (const Ref<Collider> obstacle : pool.ObstacleOwner.Get(entity).Value) {
    if (&obstacle->object() == &solid) return entity;
  }
  // A deposit that grows back may be in the way for good unless a pillar covers it. The result is
  // then the unbuilt pillar, not the deposit's own entity.
  if (!pool.Respawnable.Has(entity) || !CanMine(entity)) return kNoEntity;
  for (Entity pillar : buildings) {
    if (!IsBuilt(pillar) && std::ranges::count(pool.Pillar.Get(pillar).StonesToCover, entity) > 0) {
      return pillar;
    }
  }
  return kNoEntity;
}

bool GameView::CanMine(Entity entity) const {
  return pool.Inter.Get(entity).Value == InteractibleType::RESOURCE && pool.Hp.Has(entity) &&
         pool.LevelRequired.Get(entity).Value <= ShownLevel(UpType::MINE);
}

bool GameView::CanBeat(Entity enemy) const {
  const auto timeToKill = [this](Entity attacker, Entity victim) {
    const float pace =
        static_cast<float>(pool.Damage.Get(attacker).Value * pool.AttackSpeed.Get(attacker).Value);
    // 100 hit points against 10 damage at speed 2 take 5 seconds. Full health is used, so present
    // wounds do not count, and a tie counts as a loss.
    return pool.Hp.Get(victim).MaxHp / pace;
  };
  return timeToKill(game.PlayerEntity, enemy) < timeToKill(enemy, game.PlayerEntity);
}

bool GameView::IsBusyInZone() const {
  const Entity me = game.PlayerEntity;
  for (Entity giver : transfers) {
    // The player may be on either side of a transfer.
    if (giver == me || pool.ResGiverTick.Get(giver).Target == me) return true;
  }
  return pool.ZoneActivationTick.Has(me) || pool.SpellCastTick.Has(me);
}

}  // namespace Playtest
