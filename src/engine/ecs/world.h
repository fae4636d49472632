#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/ref.h"
#include "engine/ecs/filter.h"

namespace Engine::Ecs {

class World;

/// Names one life of an entity, whose id may later be given to another.
class PackedEntity {
 public:
  /// None once the entity, or its world, is gone.
  std::optional<Entity> Unpack() const;

 private:
  friend class World;

  Ref<World> world;
  Entity entity = kNoEntity;
  uint32_t generation = 0;
};

/// What a pool does whatever its type of component.
class AnyPool {
 public:
  virtual ~AnyPool() = default;

  /// False for any id that is not a live entity.
  bool Has(Entity entity) const;
  /// Does nothing when the component is absent. An entity goes with its last component.
  void Delete(Entity entity);

 protected:
  AnyPool(World& world, const std::type_info& type) : world(world), type(type) {}

  void Attach(Entity entity);
  virtual void Reset(Entity entity) = 0;
  [[noreturn]] void Fail(Entity entity, const char* problem) const;

  World& world;

 private:
  friend class World;

  void NotifyFilters(Entity entity, const Mask& before);

  const std::type_info& type;
  size_t bit = 0;
  std::vector<FilterState*> filters;
};

template <class T>
class Pool;

/// The components that a filter's entities must lack: `world.Filter<Hp>(Without<DeadTag>())`.
template <class... T>
struct Without {};

/// A set of entities. Ids count up from 0, and the id that was freed last is used first.
class World : public Referent {
 public:
  Entity NewEntity();
  /// With all its components.
  void DeleteEntity(Entity entity);
  bool IsAlive(Entity entity) const {
    return static_cast<size_t>(entity) < entities.size() && entities[entity].alive;
  }
  PackedEntity Pack(Entity entity);

  /// A pool lives as long as its world.
  template <class T>
  Pool<T>& PoolOf() {
    AnyPool*& pool = poolsByType[typeid(T)];
    if (!pool) pool = &Register(std::make_unique<Pool<T>>(*this));
    return static_cast<Pool<T>&>(*pool);
  }

  /// Makes a filter that lives as long as the world: build it once, and keep it.
  template <class... Included, class... Excluded>
  Ecs::Filter Filter(Without<Excluded...> = {}) {
    return MakeFilter({&PoolOf<Included>()...}, {&PoolOf<Excluded>()...});
  }

 private:
  friend class AnyPool;
  friend class PackedEntity;

  struct Record {
    Mask components;
    uint32_t generation = 0;
    bool alive = false;
  };

  AnyPool& Register(std::unique_ptr<AnyPool> pool);
  Ecs::Filter MakeFilter(const std::vector<AnyPool*>& included, const std::vector<AnyPool*>& excluded);
  void Free(Entity entity);

  std::vector<Record> entities;
  std::vector<Entity> freeIds;
  std::vector<std::unique_ptr<AnyPool>> pools;
  std::unordered_map<std::type_index, AnyPool*> poolsByType;
  std::vector<std::unique_ptr<FilterState>> filters;
};

inline bool AnyPool::Has(Entity entity) const {
  return static_cast<size_t>(entity) < world.entities.size() && world.entities[entity].components[bit];
}

/// The components of one type. They lie in pages that never move, so a reference holds until its component is
/// deleted. A `static void AutoReset(T&)` in T prepares each record that is added or deleted.
template <class T>
class Pool final : public AnyPool {
 public:
  explicit Pool(World& world) : AnyPool(world, typeid(T)) {}

  /// Throws when the entity has the component already.
  T& Add(Entity entity) {
    Attach(entity);
    while (pages.size() <= static_cast<size_t>(entity) / kPageSize) pages.push_back(std::make_unique<Page>());
    Reset(entity);
    return At(entity);
  }
  T& Add(Entity entity, T value) { return Add(entity) = std::move(value); }

  /// Adds the component to a new entity: how an event is raised.
  void Raise(T value = {}) { Add(world.NewEntity(), std::move(value)); }

  /// An absent component reads as zeroes.
  const T& Get(Entity entity) const { return Has(entity) ? At(entity) : kAbsent; }
  /// Throws when the component is absent.
  T& Edit(Entity entity) {
    if (!Has(entity)) Fail(entity, "lacks");
    return At(entity);
  }

 private:
  static constexpr size_t kPageSize = 256;
  using Page = std::array<T, kPageSize>;
  static inline const T kAbsent{};

  T& At(size_t entity) const { return (*pages[entity / kPageSize])[entity % kPageSize]; }

  void Reset(Entity entity) override {
    At(entity) = T{};
    if constexpr (requires(T & record) { T::AutoReset(record); }) T::AutoReset(At(entity));
  }

  std::vector<std::unique_ptr<Page>> pages;
};

/// Runs a list of systems over one world.
class Runner {
 public:
  using System = std::function<void(World&)>;

  explicit Runner(World& world, std::vector<System> systems = {})
      : world(world), systems(std::move(systems)) {}

  void Run() const {
    for (const System& system : systems) system(*world);
  }

 private:
  Ref<World> world;
  std::vector<System> systems;
};

}  // namespace Engine::Ecs
