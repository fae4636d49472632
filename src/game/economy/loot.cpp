/*
 * Hits become loot in two steps. TryLootSystem turns each DamageEvent into LootEvents, carrying
 * fractions over in the target's Lootable, and LootSystem moves the amounts from that Lootable
 * into the receiver's inventory before any model flies.
 */
#include "game/economy/loot.h"

#include "game/data/arithmetic.h"
#include "game/world/flying_model.h"

namespace Source::Scripts::inline System::inline Move {

void TryLootSystem::OnUpdate() {
  for (Entity event : filter) {
    const DamageEvent& hit = pool().DamageEvent.Get(event);
    if (!pool().Hp.Has(hit.Target) || !pool().Lootable.Has(hit.Target) || !pool().Inventory.Has(hit.Sender)) {
      continue;
    }

    const Hp& hp = pool().Hp.Get(hit.Target);
    if (pool().Inter.Get(hit.Target).Value == InteractibleType::RESOURCE) {
      Lootable& loot = pool().Lootable.Edit(hit.Target);
      // The fraction is kept for the next hit. With MaxValue 10 and MaxHp 20, a hit of 3 adds 1.5:
      // one is earned now and 0.5 stays, so a second such hit reaches 2 and earns two.
      loot.ValueToNextDrop += static_cast<float>(Product(loot.MaxValue, hit.Damage)) / hp.MaxHp;
      const int earned = Truncated(loot.ValueToNextDrop);
      loot.ValueToNextDrop -= static_cast<float>(earned);
      LootInv(hit, earned, false);
    }
    if (hp.CurHp <= 0) LootInv(hit, 0, true);
  }
}

void TryLootSystem::LootInv(const DamageEvent& damageEvent, int count, bool lootAll) {
  pool().LootEvent.Raise(
      {.From = damageEvent.Target, .To = damageEvent.Sender, .Count = count, .LootAll = lootAll});
}

void LootSystem::OnUpdate() {
  for (Entity event : filter) {
    const LootEvent& payment = pool().LootEvent.Get(event);
    Lootable& loot = pool().Lootable.Edit(payment.From);
    int amount = payment.Count;
    // Capping at CurValue keeps the stock from going negative. A killing hit on a deposit raises
    // two events, and in either order they add up to what was left.
    if (payment.LootAll || loot.CurValue < amount) {
      amount = loot.CurValue;
      loot.ValueToNextDrop = 0;
    }
    pool().Inventory.Edit(payment.To).Value[loot.ResType] += amount;
    loot.CurValue -= amount;

    for (int i = 0; i < std::min(amount, config->MaxResModelsLoot); ++i) {
      LootAnimation(loot.ResType, payment.To, pool().ObjectOf(payment.From), pool().ObjectOf(payment.To));
    }
  }
}

void LootSystem::LootAnimation(ResType resType, Entity toEnt, SceneObject& from, SceneObject& to) {
  constexpr float kScatter = 1.5f;
  constexpr float kFlightTime = 0.25f;
  FlyModel(config->ResLoot.at(resType), from, kScatter, to, kFlightTime, [=, this, &to](SceneObject& model) {
    model.Destroy();
    Instantiate(config->ResTakeVFX, &to).SetLocalPosition(kZero);
    if (toEnt != game->PlayerEntity) return;
    pool().PlayerDataChangedEvent.Raise();
    pool().PlayerGetResEvent.Raise({resType});
  });
}

}  // namespace Source::Scripts::inline System::inline Move
