/*
 * Gives each finder its world, from which the pool references are bound, and leads from entities
 * to scene objects.
 */
#include "game/world/pools.h"

#include "game/world/base_view.h"

namespace Source::Scripts::inline System::inline Util {

Pools::Pools(Ecs::World& world, Ecs::World& eventWorld) : entities{world}, events{eventWorld} {}

SceneObject& Pools::ObjectOf(Entity entity) const { return View.Get(entity).Value->object(); }

}  // namespace Source::Scripts::inline System::inline Util
