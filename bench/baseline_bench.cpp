// What the game's figures are measured against, and the ECS beside plain arrays.

#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include "engine/physics/collider.h"
#include "running_game.h"

namespace {

btVector3 ToBullet(Vec3 v) { return {v.x, v.y, v.z}; }

// Bullet takes half extents for a box, hence the division: a size of 4 at scale 1 becomes 2. A
// sphere and a capsule scale their radius by x alone. Bullet's capsule height is the distance
// between the centres of its two caps, so both radii come off: height 2 and radius 0.5, unscaled,
// leave 1.
std::unique_ptr<btCollisionShape> ShapeOf(const Collider& collider) {
  const Vec3 scale = collider.object().scale();
  switch (collider.shape) {
    case Collider::Shape::Box:
      return std::make_unique<btBoxShape>(ToBullet(collider.size * scale / 2.0f));
    case Collider::Shape::Sphere:
      return std::make_unique<btSphereShape>(collider.radius * scale.x);
    default:
      return std::make_unique<btCapsuleShape>(collider.radius * scale.x,
                                              (collider.height - 2 * collider.radius) * scale.y);
  }
}

/// The colliders and bodies of Frame, at the speeds that they have there, in Bullet's own dynamics world.
void BarePhysicsStep(benchmark::State& state) {
  RunningGame running(LateMineSave());
  running.EnterTheCrowd();
  running.RunRound();

  // Bullet keeps bare pointers to shapes and bodies. Declared before the world, these outlive it,
  // since locals are destroyed in reverse order.
  std::vector<std::unique_ptr<btCollisionShape>> shapes;
  std::vector<std::unique_ptr<btRigidBody>> bodies;
  std::vector<std::pair<btRigidBody*, btVector3>> movers;
  btDefaultCollisionConfiguration configuration;
  btCollisionDispatcher dispatcher(&configuration);
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world(&dispatcher, &broadphase, &solver, &configuration);
  world.setGravity({0, 0, 0});
  world.setForceUpdateAllAabbs(false);

  for (const Ref<Collider> collider : FindAllInScene<Collider>()) {
    const SceneObject& object = collider->object();
    const RigidBody* owner = object.FindInParents<RigidBody>();
    btCollisionShape* shape = shapes.emplace_back(ShapeOf(*collider)).get();
    // Mass 0 makes a static body in Bullet. No inertia is passed, so contacts cannot turn the
    // moving ones.
    btRigidBody& body =
        *bodies.emplace_back(std::make_unique<btRigidBody>(owner ? owner->mass : 0, nullptr, shape));
    const Quat turn = object.rotation();
    body.setWorldTransform(
        btTransform({turn.x, turn.y, turn.z, turn.w}, ToBullet(object.matrix() * Vec4(collider->center, 1))));
    if (collider->trigger) {
      body.setCollisionFlags(body.getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE);
    }
    if (owner) {
      // Without this, Bullet would put slow bodies to sleep, and later steps would cost less.
      body.setActivationState(DISABLE_DEACTIVATION);
      body.setLinearFactor({1, 0, 1});
      movers.emplace_back(&body, ToBullet(owner->velocity()));
    }
    // The group is a single bit, the object's own layer, so layer 3 gives 8; the mask holds the
    // layers that it touches.
    world.addRigidBody(&body, 1 << object.layer,
                       static_cast<int>(running.content.LayersTouching(object.layer).bits));
  }

  // Steps 0 to 24 go forward, 25 to 49 back, and step 50 goes forward again.
  constexpr int kStepsEachWay = 25;
  int step = 0;
  for (auto _ : state) {
    // There and back, so that the crowd stays together.
    const float way = step++ / kStepsEachWay % 2 ? -1 : 1;
    // Contacts change the velocities, so they are set afresh before each step.
    for (const auto& [body, velocity] : movers) body->setLinearVelocity(velocity * way);
    // With 0 substeps allowed, Bullet takes a single step of exactly the length given.
    world.stepSimulation(Time::kPhysicsStep, 0);
  }
  state.counters["colliders"] = static_cast<double>(bodies.size());
}

constexpr int kWalkers = 10'000;

void EcsWalk(benchmark::State& state) {
  struct Position {
    Vec3 Value;
  };
  struct Velocity {
    Vec3 Value;
  };
  Ecs::World world;
  auto& positions = world.PoolOf<Position>();
  auto& velocities = world.PoolOf<Velocity>();
  for (int i = 0; i < kWalkers; ++i) {
    const Entity entity = world.NewEntity();
    positions.Add(entity);
    velocities.Add(entity, {kOne});
  }
  const Ecs::Filter filter = world.Filter<Position, Velocity>();
  for (auto _ : state) {
    // Both pools are reached through the entity, a lookup that ArrayWalk does without.
    for (Entity entity : filter) positions.Edit(entity).Value += velocities.Get(entity).Value;
    benchmark::ClobberMemory();
  }
}

void ArrayWalk(benchmark::State& state) {
  std::vector<Vec3> positions(kWalkers, kZero), velocities(kWalkers, kOne);
  // Lets the addresses escape, so that ClobberMemory obliges the compiler to carry out the
  // additions in every round.
  benchmark::DoNotOptimize(positions.data());
  benchmark::DoNotOptimize(velocities.data());
  for (auto _ : state) {
    for (int i = 0; i < kWalkers; ++i) positions[i] += velocities[i];
    benchmark::ClobberMemory();
  }
}

BENCHMARK(BarePhysicsStep)->Unit(benchmark::kMicrosecond);
BENCHMARK(EcsWalk)->Unit(benchmark::kMicrosecond);
BENCHMARK(ArrayWalk)->Unit(benchmark::kMicrosecond);

}  // namespace
