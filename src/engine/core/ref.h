#pragma once

#include <concepts>
#include <cstdint>
#include <typeinfo>
#include <vector>

namespace Engine {

/// Base of everything that a Ref can point to. It owns a slot in one table; the slot's generation moves on
/// when the referent expires, which is how every Ref to it learns of that.
class Referent {
 public:
  Referent(const Referent&) = delete;
  Referent& operator=(const Referent&) = delete;

  /// True once destroyed. The memory of a scene's object lasts until the frame ends.
  bool IsExpired() const { return slot == 0; }

 protected:
  Referent();
  ~Referent() { Expire(); }
  void Expire();

 private:
  template <class T>
  friend class Ref;

  struct Slot {
    Referent* target = nullptr;
    uint32_t generation = 0;
  };
  static inline std::vector<Slot> slots{1};  // slot 0 stays empty: it is "none"
  static inline std::vector<uint32_t> freeSlots;

  uint32_t slot = 0;
};

[[noreturn]] void ThrowMissing(const std::type_info& type);

/// A reference that does not own. It reads as missing once its target is destroyed, and throws when it is
/// followed then.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(T* target) {
    if (!target) return;
    slot = static_cast<const Referent*>(target)->slot;
    generation = Referent::slots[slot].generation;
  }
  Ref(T& target) : Ref(&target) {}
  template <std::derived_from<T> U>
  Ref(Ref<U> other) : slot(other.slot), generation(other.generation) {}

  /// The target, or null when it is missing.
  T* Get() const { return static_cast<T*>(Target()); }
  T& operator*() const {
    T* target = Get();
    if (!target) ThrowMissing(typeid(T));
    return *target;
  }
  T* operator->() const { return &**this; }
  explicit operator bool() const { return Target() != nullptr; }
  bool operator==(const Ref& other) const { return Target() == other.Target(); }

 private:
  template <class U>
  friend class Ref;

  Referent* Target() const {
    const Referent::Slot& entry = Referent::slots[slot];
    return entry.generation == generation ? entry.target : nullptr;
  }

  uint32_t slot = 0;
  uint32_t generation = 0;
};

}  // namespace Engine
