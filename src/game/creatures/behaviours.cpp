/*
 * Adds the creature systems to the registry, one group for each header of this folder, so a new
 * system needs an entry here besides its class. The damage and life cycle groups are listed in the
 * order of the stages in their headers. Keep to it when inserting one, since those stages depend
 * on what earlier ones have written or tagged.
 */
#include "game/behaviours.h"
#include "game/creatures/animation_systems.h"
#include "game/creatures/damage_pipeline.h"
#include "game/creatures/destroyed_objects.h"
#include "game/creatures/helper_routes.h"
#include "game/creatures/life_cycle.h"
#include "game/creatures/movement.h"
#include "game/creatures/pursuit.h"
#include "game/creatures/weapons.h"

void RegisterCreatures(Registry& registry) {
  registry.Add<JoystickInputSystem, TargetMoveSystem, ReachSystem, MoveApplySystem>();
  registry.Add<DeagroTickSystem, EnemiesFollowSystem, StopColliderTriggersSystem, HelperMoveSystem>();
  registry.Add<ShotSystem, BombPlaceSystem, BombTickSystem>();
  registry.Add<CreateDamageSystem, CheckLevelMatchSystem, DeleteDamageToInvincibleSystem,
               DeleteHelperStoneDamageSystem, ArmorDamageReductionSystem, RedirectDamageApplierSystem,
               DamageApplySystem, KnockbackSystem>();
  registry
      .Add<CheckDeadSystem, HpRegenDelaySystem, HpRegenSystem, ActiveObjectOnDeathSystem, InsectSpawnSystem,
           VFXOnDeathSpawnSystem, StartRespawnSystem, RespawnTickSystem, DestroyDeadSystem>();
  registry.Add<AnimationSystem, LevelMismatchAnimationSystem, CollapseAnimationSystem>();
  registry.Add<SaveDestroyedNonRespawnablesSystem, CheckRespawnablesConditionSystem>();
}
