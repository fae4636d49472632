#pragma once

#include "game/prelude.h"

namespace Tolvane {

/// Base of a behaviour of which a scene has one. The first to be created destroys the objects of any others.
template <class T>
class Singleton : public Behaviour {
 public:
  static Ref<T> Instance() { return instance; }

  void OnCreate() override {
    for (const Ref<T> other : FindAllInScene<T>()) {
      if (!other || other.Get() == this) continue;
      Log::Error("Found duplicate Singleton in scene hierarchy. Type of: {} and GO name: {}!",
                 ClassName(typeid(T)), other->object().name);
      other->object().DestroyNow();
    }
    BecomeInstance();
  }

  void OnQuit() override { instance = {}; }

 protected:
  void BecomeInstance() { instance = static_cast<T*>(this); }

 private:
  static inline Ref<T> instance;
};

}  // namespace Tolvane
