#pragma once

#include <vector>

#include "engine/scene/scene_object.h"

namespace Engine {

/// What the colliders of both dimensions share: being one side of a contact.
class ContactSource : public Behaviour {
 public:
  bool trigger = false;

  /// Counts up as colliders start to run, which gives them an order that is the same in every game. 0 while
  /// this one is not running.
  uint32_t serial() const { return ownSerial; }

  void OnEnable() override;
  void OnDisable() override { ownSerial = 0; }

 private:
  friend class Contacts;

  uint32_t ownSerial = 0;
  uint64_t startFrame = 0;
};

/// Remembers which colliders touch, and turns the changes into enter and exit notices.
class Contacts {
 public:
  using Callback = void (Behaviour::*)(SceneObject&);
  struct Callbacks {
    Callback triggerEnter, triggerExit, collisionEnter, collisionExit;
  };

  struct Pair {
    std::pair<uint32_t, uint32_t> serials;
    Ref<ContactSource> first, second;

    /// False once either collider has stopped, even if it runs again.
    bool IsLive() const;
  };

  explicit Contacts(Callbacks callbacks) : callbacks(callbacks) {}

  /// As of the last Commit().
  const std::vector<Pair>& pairs() const { return touching; }

  /// Lists a pair for the next Commit(), once.
  void Add(ContactSource& a, ContactSource& b);
  /// The pairs that were added take the place of the old ones.
  void Commit();
  /// Sends the notices of all commits so far, except those of colliders too new to have been subscribed to.
  void Deliver();

 private:
  struct Notice {
    Pair pair;
    bool entered;
  };

  void QueueMissing(const std::vector<Pair>& all, const std::vector<Pair>& others, bool entered);
  void Send(const Notice& notice, const ContactSource& to, const ContactSource& other) const;

  Callbacks callbacks;
  std::vector<Pair> touching, added;
  std::vector<Notice> notices;
};

}  // namespace Engine
