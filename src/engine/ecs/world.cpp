/*
 * Tracks which entities are alive and, as one bit mask each, which pools hold a component of
 * theirs. Attaching or deleting a component changes the mask and then tells the filters that watch
 * the pool. An entity that loses its last component is freed, and its id is reused under a higher
 * generation, so that an older PackedEntity no longer unpacks.
 */
#include "engine/ecs/world.h"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/core/names.h"

namespace Engine::Ecs {

std::optional<Entity> PackedEntity::Unpack() const {
  if (!world || !world->IsAlive(entity) || world->entities[entity].generation != generation) return {};
  return entity;
}

void AnyPool::Attach(Entity entity) {
  if (!world.IsAlive(entity)) Fail(entity, "does not exist and cannot get");
  if (Has(entity)) Fail(entity, "already has");
  // A copy, since the filters have to compare the mask before the change with the one after it.
  const Mask before = world.entities[entity].components;
  world.entities[entity].components.set(bit);
  NotifyFilters(entity, before);
}

void AnyPool::Delete(Entity entity) {
  if (!Has(entity)) return;
  Mask& components = world.entities[entity].components;
  const Mask before = components;
  components.reset(bit);
  Reset(entity);
  NotifyFilters(entity, before);
  // Comes after the filters have been told, so that the id is not up for reuse while they still
  // list the entity.
  if (components.none()) world.Free(entity);
}

void AnyPool::NotifyFilters(Entity entity, const Mask& before) {
  for (FilterState* filter : filters) {
    // Toggle() flips membership without looking at the mask, so it may be called only when the
    // result of the match has changed.
    if (filter->Matches(before) != filter->Matches(world.entities[entity].components)) filter->Toggle(entity);
  }
}

void AnyPool::Fail(Entity entity, const char* problem) const {
  throw std::logic_error(fmt::format("entity {} {} {}", entity, problem, ClassName(type)));
}

Entity World::NewEntity() {
  if (freeIds.empty()) {
    // A new id goes through the free list too, so that both cases continue alike below.
    freeIds.push_back(static_cast<Entity>(entities.size()));
    entities.emplace_back();
  }
  const Entity entity = freeIds.back();
  freeIds.pop_back();
  entities[entity].alive = true;
  return entity;
}

void World::DeleteEntity(Entity entity) {
  for (const auto& pool : pools) pool->Delete(entity);
  // Deleting the last component has already freed the entity. Only one that had no components is
  // still alive here, and freeing twice would hand out its id twice.
  if (IsAlive(entity)) Free(entity);
}

void World::Free(Entity entity) {
  entities[entity].alive = false;
  ++entities[entity].generation;
  freeIds.push_back(entity);
}

PackedEntity World::Pack(Entity entity) {
  PackedEntity packed;
  if (!IsAlive(entity)) return packed;
  packed.world = this;
  packed.entity = entity;
  packed.generation = entities[entity].generation;
  return packed;
}

AnyPool& World::Register(std::unique_ptr<AnyPool> pool) {
  if (pools.size() == Mask().size()) throw std::length_error("too many types of component in one world");
  // A pool's bit is its index in `pools`, so the width of Mask limits how many there can be.
  pool->bit = pools.size();
  return *pools.emplace_back(std::move(pool));
}

Ecs::Filter World::MakeFilter(const std::vector<AnyPool*>& included, const std::vector<AnyPool*>& excluded) {
  FilterState& filter = *filters.emplace_back(std::make_unique<FilterState>());
  const auto watch = [&](const std::vector<AnyPool*>& watched, Mask& mask) {
    for (AnyPool* pool : watched) {
      mask.set(pool->bit);
      pool->filters.push_back(&filter);
    }
  };
  watch(included, filter.included);
  watch(excluded, filter.excluded);
  // Entities that match already join now, in ascending order; later changes arrive through the
  // pools registered above.
  for (Entity entity = 0; entity < std::ssize(entities); ++entity) {
    if (filter.Matches(entities[entity].components)) filter.Toggle(entity);
  }
  return Ecs::Filter(filter);
}

}  // namespace Engine::Ecs
