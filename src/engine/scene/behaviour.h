#pragma once

#include <exception>

#include "engine/content/fields.h"
#include "engine/core/ref.h"
#include "engine/scene/routine.h"

namespace Engine {

class SceneObject;

/// Code and data attached to a scene object. It *runs* while it is enabled and its object is shown.
class Behaviour : public Described, public Referent {
 public:
  SceneObject& object() const { return *owner; }

  void SetEnabled(bool value);
  bool IsRunning() const { return runCount & 1; }
  /// Takes this behaviour off its object at the end of the frame.
  void Remove();

  /// Runs the first step now. The routine stops when the object is hidden or this behaviour is destroyed.
  RoutineHandle Start(Routine routine);
  /// Calls a method that Describe() lists, after so much game time, even if the object is hidden then.
  void CallLater(std::string method, float seconds);

  /// Runs one callback. An exception ends only that callback, and is logged with the object's path; a
  /// ContentError goes on to end the frame.
  template <class Callback>
  void Guarded(Callback&& callback) {
    try {
      callback();
    } catch (const ContentError&) {
      throw;
    } catch (const std::exception& error) {
      ReportFailure(error);
    }
  }

  /// Among behaviours that are due the same callback, the lower order goes first.
  virtual int ExecutionOrder() const { return 0; }

  /// After each file that names it has set its fields, outside any scene. Throwing rejects the file.
  virtual void OnLoad() {}
  /// When the object is first shown.
  virtual void OnCreate() {}
  /// When the behaviour starts to run, and when it stops.
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  /// Once, at the start of the first frame in which it runs.
  virtual void OnFirstFrame() {}
  /// Only if it was created.
  virtual void OnDestroy() {}

  // These bodies take the behaviour off the list, so that the thousands without an override cost nothing.
  // An override must not call them.
  virtual void OnPhysicsStep() { unused |= kPhysicsStep; }
  virtual void OnFrame() { unused |= kFrame; }
  virtual void OnLateFrame() { unused |= kLateFrame; }

  /// The object's world pose went out of date; not called again until that pose has been read. Must not
  /// change the scene.
  virtual void OnMoved() {}
  virtual void OnFocus(bool /*hasFocus*/) {}
  virtual void OnQuit() {}

  // Contacts of this object's colliders. `other` is the other collider's own object.
  virtual void OnTriggerEnter(SceneObject& /*other*/) {}
  virtual void OnTriggerExit(SceneObject& /*other*/) {}
  virtual void OnCollisionEnter(SceneObject& /*other*/) {}
  virtual void OnCollisionExit(SceneObject& /*other*/) {}
  virtual void OnTriggerEnter2D(SceneObject& /*other*/) {}
  virtual void OnTriggerExit2D(SceneObject& /*other*/) {}
  virtual void OnCollisionEnter2D(SceneObject& /*other*/) {}
  virtual void OnCollisionExit2D(SceneObject& /*other*/) {}

 private:
  friend class Scene;
  friend class SceneObject;
  template <class T>
  friend class Roster;

  enum Callback : uint8_t { kPhysicsStep = 1, kFrame = 2, kLateFrame = 4 };

  /// Makes whichever of OnCreate, OnEnable and OnDisable is due.
  void Refresh();
  /// The last callbacks.
  void Finish();
  void ReportFailure(const std::exception& error) const;

  SceneObject* owner = nullptr;
  uint32_t runCount = 0;  // starts and stops so far
  uint8_t unused = 0;
  bool enabled = true;
  bool created = false;
  bool hadFirstFrame = false;
  bool finished = false;
};

}  // namespace Engine
