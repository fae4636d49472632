#pragma once

#include "engine/application.h"
#include "engine/core/signal.h"
#include "engine/ecs/world.h"

// The game is one program, so its files see the engine's names and each other's without qualifying them. The
// namespaces inside these two are inline, and only group things.
namespace Tolvane {}
namespace Source::Scripts {}

using namespace Engine;
using namespace Tolvane;
using namespace Source::Scripts;

using Ecs::Entity;
using Ecs::kNoEntity;
using Ecs::PackedEntity;
using Ecs::Without;
