/*
 * Gathers the registration functions of the folders behind a single call, which passes one
 * registry to each in turn.
 */
#pragma once

#include "engine/content/registry.h"

// Each folder lists its classes in its own behaviours.cpp.
void RegisterFramework(Engine::Registry& registry);
void RegisterWorld(Engine::Registry& registry);
void RegisterPresentation(Engine::Registry& registry);
void RegisterCreatures(Engine::Registry& registry);
void RegisterEconomy(Engine::Registry& registry);
void RegisterProgression(Engine::Registry& registry);
void RegisterServices(Engine::Registry& registry);
void RegisterSamples(Engine::Registry& registry);

/// Lets content name the game's classes.
inline void RegisterGameBehaviours(Engine::Registry& registry) {
  // The functions share one signature, so the braces form a list of pointers, called in the order
  // written. A new folder needs an entry here besides its declaration.
  for (const auto add : {RegisterFramework, RegisterWorld, RegisterPresentation, RegisterCreatures,
                         RegisterEconomy, RegisterProgression, RegisterServices, RegisterSamples}) {
    add(registry);
  }
}
