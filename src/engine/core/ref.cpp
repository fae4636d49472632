/*
 * Manages the slot table behind Ref: a Referent takes a slot when built and returns it on expiry.
 */
#include "engine/core/ref.h"

#include <stdexcept>

#include "engine/core/names.h"

namespace Engine {

Referent::Referent() {
  if (freeSlots.empty()) {
    slot = static_cast<uint32_t>(slots.size());
    slots.emplace_back();
  } else {
    slot = freeSlots.back();
    freeSlots.pop_back();
  }
  slots[slot].target = this;
}

void Referent::Expire() {
  if (IsExpired()) return;
  // The new generation keeps old Refs from matching whichever referent takes this slot next.
  slots[slot] = {nullptr, slots[slot].generation + 1};
  freeSlots.push_back(slot);
  slot = 0;
}

void ThrowMissing(const std::type_info& type) {
  throw std::runtime_error("the " + ClassName(type) + " is missing or was destroyed");
}

}  // namespace Engine
