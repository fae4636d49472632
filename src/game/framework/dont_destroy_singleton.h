#pragma once

#include "game/framework/singleton.h"

namespace Tolvane {

/// A singleton that outlives scene loads. The copy that a later scene brings destroys itself.
template <class T>
class DontDestroySingleton : public Singleton<T> {
 public:
  void OnCreate() override {
    if (Singleton<T>::Instance()) return this->object().DestroyNow();
    this->BecomeInstance();
    this->object().KeepAcrossLoads();
  }
};

}  // namespace Tolvane
