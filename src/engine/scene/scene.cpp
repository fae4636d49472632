/*
 * Drives the callbacks of the behaviours in play and destroys what was doomed. A behaviour that
 * starts goes through Enlist(): first to the queue for OnFirstFrame(), then to the rosters of its
 * execution order, which Run() walks. Destroy() and Remove() only queue; EndFrame() works off both
 * queues and then frees the dead objects.
 */
#include "engine/scene/scene.h"

#include <algorithm>

#include "engine/application.h"
#include "engine/content/object_builder.h"

namespace Engine {
namespace {

std::unique_ptr<SceneObject> Copy(Template source) {
  if (!source) ThrowMissing(typeid(Template));
  return BuildObjects(*source.document);
}

}  // namespace

Scene::Scene() {
  // PropagateShown() shows an object only under a shown parent, so the root, which has none, is
  // given its odd count by hand.
  top.isSceneRoot = true;
  top.showCount = 1;
}

void Scene::Enlist(Behaviour& behaviour) {
  if (!behaviour.hadFirstFrame) {
    awaitingFirstFrame.emplace_back(behaviour);
    return;
  }
  Callbacks& callbacks = byExecutionOrder[behaviour.ExecutionOrder()];
  if (!(behaviour.unused & Behaviour::kPhysicsStep)) callbacks.physicsStep.Add(behaviour);
  if (!(behaviour.unused & Behaviour::kFrame)) callbacks.frame.Add(behaviour);
  if (!(behaviour.unused & Behaviour::kLateFrame)) callbacks.lateFrame.Add(behaviour);
}

void Scene::RunFirstFrames() {
  // Behaviours that start during these callbacks queue up anew and get their first frame in the
  // next round of this same call.
  while (!awaitingFirstFrame.empty()) {
    std::vector<Ref<Behaviour>> due = std::exchange(awaitingFirstFrame, {});
    std::erase_if(due, [](Ref<Behaviour> behaviour) { return !behaviour; });
    std::ranges::stable_sort(due, {}, [](Ref<Behaviour> behaviour) { return behaviour->ExecutionOrder(); });
    for (const Ref<Behaviour> ref : due) {
      Behaviour* behaviour = ref.Get();
      // The flag is exchanged last, so a behaviour that has stopped keeps its claim to a first
      // frame, and one queued twice by a restart gets it once.
      if (!behaviour || !behaviour->IsRunning() || std::exchange(behaviour->hadFirstFrame, true)) continue;
      // Before the callback: if that stops the behaviour, runCount moves on and these entries
      // lapse.
      Enlist(*behaviour);
      behaviour->Guarded([&] { behaviour->OnFirstFrame(); });
    }
  }
}

void Scene::Run(Roster<Behaviour> Callbacks::*roster, void (Behaviour::*callback)(),
                Behaviour::Callback flag) {
  for (auto& [order, callbacks] : byExecutionOrder) {
    (callbacks.*roster).ForEach([&](Behaviour& behaviour) {
      behaviour.Guarded([&] { (behaviour.*callback)(); });
      // Without an override the base body has just set the flag, for example 0 | 2 for OnFrame(),
      // and the false returned here takes the behaviour off the roster.
      return !(behaviour.unused & flag);
    });
  }
}

void Scene::RunPhysicsStep() {
  Run(&Callbacks::physicsStep, &Behaviour::OnPhysicsStep, Behaviour::kPhysicsStep);
}

void Scene::RunFrame() { Run(&Callbacks::frame, &Behaviour::OnFrame, Behaviour::kFrame); }

void Scene::RunLateFrame() { Run(&Callbacks::lateFrame, &Behaviour::OnLateFrame, Behaviour::kLateFrame); }

void Scene::EndFrame() {
  // By index: a destruction callback may doom more.
  for (size_t i = 0; i < doomedObjects.size(); ++i) {
    if (SceneObject* object = doomedObjects[i].Get()) object->DestroyNow();
  }
  // An object doomed by the behaviours' last callbacks below waits for the next EndFrame().
  doomedObjects.clear();
  for (size_t i = 0; i < doomedBehaviours.size(); ++i) {
    Behaviour* behaviour = doomedBehaviours[i].Get();
    if (!behaviour) continue;
    behaviour->Finish();
    std::erase_if(behaviour->object().ownBehaviours, [&](const auto& own) { return own.get() == behaviour; });
  }
  doomedBehaviours.clear();
  deadObjects.clear();
}

void Scene::Broadcast(const std::function<void(Behaviour&)>& callback) {
  for (const Ref<Behaviour> behaviour : top.FindAllInChildren<Behaviour>()) {
    if (behaviour && behaviour->IsRunning()) behaviour->Guarded([&] { callback(*behaviour); });
  }
}

void Scene::Unload(bool evenKeptObjects) {
  const auto leaving = [&] {
    std::vector<Ref<SceneObject>> objects;
    for (const auto& object : top.children()) {
      if (evenKeptObjects || !object->keptAcrossLoads) objects.emplace_back(*object);
    }
    return objects;
  };
  // Every last callback runs while the rest of the scene can still be reached.
  for (const Ref<SceneObject> object : leaving()) {
    if (object) object->FinishTree();
  }
  // Listed afresh: what those callbacks made must not stray into the next scene.
  for (const Ref<SceneObject> object : leaving()) {
    // Finish() works once per behaviour, so DestroyNow() makes last callbacks only for behaviours
    // added since the first pass.
    if (object) object->DestroyNow();
  }
  tweens.Clear();
  routines.Sweep();
  EndFrame();
}

SceneObject& Instantiate(Template source, SceneObject* parent) {
  return (parent ? *parent : App().scene.root()).Adopt(Copy(source));
}

SceneObject& Instantiate(Template source, Vec3 position, Quat rotation) {
  std::unique_ptr<SceneObject> copy = Copy(source);
  // Set before Adopt(), so that the creation callbacks already see this pose.
  copy->SetLocalPosition(position);
  copy->SetLocalRotation(rotation);
  return App().scene.root().Adopt(std::move(copy));
}

}  // namespace Engine
