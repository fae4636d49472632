#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/content/content.h"
#include "engine/scene/roster.h"
#include "engine/scene/routine.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/tween.h"

namespace Engine {

/// Owns the objects that are in play, and calls their behaviours. Application decides when.
class Scene {
 public:
  Scene();

  /// The unnamed object above the top of the hierarchy.
  SceneObject& root() { return top; }

  void RunFirstFrames();
  void RunPhysicsStep();
  void RunFrame();
  void RunLateFrame();
  /// Carries out the destruction that was asked for during the frame.
  void EndFrame();

  /// Calls every running behaviour.
  void Broadcast(const std::function<void(Behaviour&)>& callback);
  /// Destroys the objects and cancels their routines and tweens.
  void Unload(bool evenKeptObjects);

  RoutineRunner routines;
  TweenRunner tweens;

 private:
  friend class Behaviour;
  friend class SceneObject;

  struct Callbacks {
    Roster<Behaviour> physicsStep, frame, lateFrame;
  };

  void Enlist(Behaviour& behaviour);
  void Run(Roster<Behaviour> Callbacks::*roster, void (Behaviour::*callback)(), Behaviour::Callback flag);

  SceneObject top;
  std::vector<Ref<Behaviour>> awaitingFirstFrame;
  std::map<int, Callbacks> byExecutionOrder;
  std::vector<Ref<SceneObject>> doomedObjects;
  std::vector<Ref<Behaviour>> doomedBehaviours;
  /// Destroyed, but kept in memory until the frame ends, since a caller up the stack may be one of them.
  std::vector<std::unique_ptr<SceneObject>> deadObjects;
};

/// Makes a copy of a template, with the template's local pose. Its creation callbacks have run on return.
SceneObject& Instantiate(Template source, SceneObject* parent = nullptr);
/// Makes a copy at the top of the scene.
SceneObject& Instantiate(Template source, Vec3 position, Quat rotation = kNoRotation);

}  // namespace Engine
