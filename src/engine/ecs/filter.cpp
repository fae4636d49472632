/*
 * Keeps a filter's members packed without gaps, and puts changes off while a walk points into the
 * list.
 */
#include "engine/ecs/filter.h"

namespace Engine::Ecs {

void FilterState::Toggle(Entity entity) {
  if (walks > 0) return deferred.push_back(entity);
  if (entity >= std::ssize(places)) places.resize(entity + 1, -1);
  if (const int place = places[entity]; place >= 0) {
    members[place] = members.back();
    places[members.back()] = place;
    members.pop_back();
    // Must come last: if the entity was itself the last member, its place has just been rewritten
    // above.
    places[entity] = -1;
  } else {
    places[entity] = static_cast<int>(members.size());
    members.push_back(entity);
  }
}

void FilterState::EndWalk() {
  for (const Entity entity : deferred) Toggle(entity);
  deferred.clear();
}

}  // namespace Engine::Ecs
