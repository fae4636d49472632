#pragma once

#include <type_traits>
#include <vector>

#include "engine/scene/behaviour.h"

namespace Engine {

/// Running behaviours of one kind, in the order in which they joined. An entry lapses by itself when its
/// behaviour stops running, so a behaviour joins in OnEnable() and never has to leave.
template <class T>
class Roster {
 public:
  void Add(T& behaviour) {
    // A roster that is never walked, like the renderers' without a window, must not grow for ever.
    if (!walking && entries.size() == entries.capacity()) std::erase_if(entries, HasLapsed);
    entries.push_back({behaviour, behaviour.runCount});
  }

  /// `visit` may change the scene; who joins meanwhile waits for the next walk. If `visit` returns a bool,
  /// false takes the behaviour off the roster. It must not throw, nor walk this roster.
  template <class Visit>
  void ForEach(Visit visit) {
    walking = true;
    const size_t count = entries.size();
    size_t kept = 0;
    for (size_t i = 0; i < count; ++i) {
      const Entry entry = entries[i];
      if (HasLapsed(entry)) continue;
      if constexpr (std::is_void_v<std::invoke_result_t<Visit, T&>>) {
        visit(*entry.behaviour);
      } else if (!visit(*entry.behaviour)) {
        continue;
      }
      entries[kept++] = entry;
    }
    entries.erase(entries.begin() + kept, entries.begin() + count);
    walking = false;
  }

 private:
  struct Entry {
    Ref<T> behaviour;
    uint32_t runCount;
  };

  static bool HasLapsed(const Entry& entry) {
    const T* behaviour = entry.behaviour.Get();
    return !behaviour || behaviour->runCount != entry.runCount;
  }

  std::vector<Entry> entries;
  bool walking = false;
};

}  // namespace Engine
