/*
 * Republishes an object's collision and trigger callbacks as signals, in one class for 3D physics
 * and one for 2D, so that other code can subscribe without being a behaviour on that object.
 */
#pragma once

#include "game/prelude.h"

namespace Tolvane {

/// Passes its object's contacts on to code that lives elsewhere.
class CollisionListener final : public Behaviour {
 public:
  // The argument is the other object in the contact, not the listener's own. A handler subscribed
  // to several listeners must remember for itself which one it serves.
  Signal<SceneObject&> CollisionEnterEvent, CollisionExitEvent, TriggerEnterEvent, TriggetExitEvent;

  void OnCollisionEnter(SceneObject& other) override { CollisionEnterEvent.Raise(other); }
  void OnCollisionExit(SceneObject& other) override { CollisionExitEvent.Raise(other); }
  void OnTriggerEnter(SceneObject& other) override { TriggerEnterEvent.Raise(other); }
  void OnTriggerExit(SceneObject& other) override { TriggetExitEvent.Raise(other); }
};

/// The same for a Collider2D.
class CollisionListener2D final : public Behaviour {
 public:
  Signal<SceneObject&> CollisionEnterEvent2D, CollisionExitEvent2D, TriggerEnterEvent2D, TriggetExitEvent2D;

  void OnCollisionEnter2D(SceneObject& other) override { CollisionEnterEvent2D.Raise(other); }
  void OnCollisionExit2D(SceneObject& other) override { CollisionExitEvent2D.Raise(other); }
  void OnTriggerEnter2D(SceneObject& other) override { TriggerEnterEvent2D.Raise(other); }
  void OnTriggerExit2D(SceneObject& other) override { TriggetExitEvent2D.Raise(other); }
};

}  // namespace Tolvane
