#pragma once

#include <map>
#include <memory>
#include <vector>

#include "game/framework/log_extensions.h"
#include "game/prelude.h"

namespace Tolvane {

/// A state machine keyed by an enumeration. It owns its states.
template <class TKey, class TState>
class FSMProcessor {
 public:
  Signal<TKey> OnStateEnter;
  Signal<TKey> OnStateExit;

  TKey CurrentStateKey() const { return currentKey; }
  /// Null before the first change.
  TState* CurrentState() const { return current; }

  /// Ignored for a key that has a state already.
  void AddState(TKey key, std::shared_ptr<TState> state) { states.emplace(key, std::move(state)); }

  TState& GetState(TKey key) const {
    const auto found = states.find(key);
    if (found == states.end()) throw std::out_of_range(fmt::format("there is no state {}", EnumName(key)));
    return *found->second;
  }

  std::vector<TState*> GetAllStates() const {
    std::vector<TState*> all;
    for (const auto& [key, state] : states) all.push_back(state.get());
    return all;
  }

  /// Changing to the current state leaves it and enters it again.
  void ChangeState(TKey key) {
    if (current) OnStateExit.Raise(currentKey);
    LogExtensions::Log(fmt::format("State changed to <color=orange>{0}</color>", EnumName(key)));
    current = &GetState(key);
    currentKey = key;
    OnStateEnter.Raise(key);
  }

 private:
  std::map<TKey, std::shared_ptr<TState>> states;
  TState* current = nullptr;
  TKey currentKey{};
};

}  // namespace Tolvane
