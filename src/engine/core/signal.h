#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/ref.h"

namespace Engine {

/// Names one handler of one Signal. A new one names none.
enum class Subscription : int {};

/// A notification. Handlers run in the order in which they were added, and may add, remove and raise: one
/// that is added during a raise waits for the next, and one that is removed is not called again.
template <class... Args>
class Signal {
 public:
  Subscription Add(std::function<void(Args...)> handler) {
    const auto id = static_cast<Subscription>(++lastId);
    entries.push_back(std::make_unique<Entry>(Entry{id, std::move(handler)}));
    return id;
  }

  /// Calls `method` for as long as `owner` lives.
  template <class T, class Method>
  Subscription Add(T* owner, Method method) {
    return Add([owner = Ref<T>(owner), method](Args... args) {
      if (owner) std::invoke(method, *owner, args...);
    });
  }

  void Remove(Subscription id) {
    for (auto& entry : entries) entry->removed |= entry->id == id;
    Sweep();
  }

  void Clear() {
    for (auto& entry : entries) entry->removed = true;
    Sweep();
  }

  void Raise(Args... args) {
    const Raising raising(*this);
    for (size_t i = 0, count = entries.size(); i < count; ++i) {
      if (!entries[i]->removed) entries[i]->handler(args...);
    }
  }

 private:
  struct Entry {
    Subscription id;
    std::function<void(Args...)> handler;
    bool removed = false;
  };

  struct Raising {
    explicit Raising(Signal& signal) : signal(signal) { ++signal.depth; }
    ~Raising() {
      --signal.depth;
      signal.Sweep();
    }
    Signal& signal;
  };

  void Sweep() {
    if (depth == 0) std::erase_if(entries, [](const auto& entry) { return entry->removed; });
  }

  std::vector<std::unique_ptr<Entry>> entries;
  int lastId = 0;
  int depth = 0;
};

}  // namespace Engine
