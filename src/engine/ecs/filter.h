#pragma once

#include <bitset>
#include <vector>

namespace Engine::Ecs {

using Entity = int;
inline constexpr Entity kNoEntity = -1;

/// One bit for each pool of a world.
using Mask = std::bitset<128>;

struct FilterState {
  bool Matches(const Mask& components) const {
    return (components & included) == included && (components & excluded).none();
  }
  /// Adds the entity if it is no member, and removes it if it is; after the walks, if any are under way.
  void Toggle(Entity entity);
  void EndWalk();

  Mask included, excluded;
  std::vector<Entity> members;
  std::vector<int> places;  // by entity: its index in `members`, or -1
  std::vector<Entity> deferred;
  int walks = 0;
};

/// The entities that have some components and lack others, in the order in which they came to match, except
/// that the last takes the place of one that leaves. Its members do not change while it is being walked.
class Filter {
 public:
  class Walk {
   public:
    explicit Walk(FilterState& state)
        : state(state), next(state.members.data()), end(next + state.members.size()) {
      ++state.walks;
    }
    Walk(const Walk&) = delete;
    ~Walk() {
      if (--state.walks == 0 && !state.deferred.empty()) state.EndWalk();
    }

    Entity operator*() const { return *next; }
    void operator++() { ++next; }
    bool operator!=(std::nullptr_t) const { return next != end; }

   private:
    FilterState& state;
    const Entity* next;
    const Entity* end;
  };

  Filter() = default;
  explicit Filter(FilterState& state) : state(&state) {}

  Walk begin() const { return Walk(*state); }
  std::nullptr_t end() const { return nullptr; }
  int Count() const { return static_cast<int>(state->members.size()); }
  bool IsEmpty() const { return state->members.empty(); }

 private:
  FilterState* state = nullptr;
};

}  // namespace Engine::Ecs
