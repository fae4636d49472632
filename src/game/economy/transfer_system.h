#pragma once

#include "game/framework/game_system.h"

namespace Source::Scripts::inline System::inline Buildings {

/// Base of the systems that book transfers. Each sees every batch, as it leaves and as it lands, and picks
/// out those of its own actions.
class TransferSystem : public GameSystem {
 public:
  void OnInit() override {
    filterGive = eventWorld().Filter<ResGiveEvent>();
    filterGet = eventWorld().Filter<ResGetEvent>();
  }

  void OnUpdate() final {
    for (Entity event : filterGive) OnGive(pool().ResGiveEvent.Edit(event));
    for (Entity event : filterGet) OnLand(pool().ResGetEvent.Get(event));
  }

 protected:
  virtual void OnGive(ResGiveEvent& batch) = 0;
  virtual void OnLand(const ResGetEvent& batch) = 0;

  int& Stock(Entity owner, ResType type) const { return pool().Inventory.Edit(owner).Value[type]; }

  void MoveStock(const ResGiveEvent& batch) const {
    Stock(batch.Sender, batch.ResType) -= batch.Count;
    Stock(batch.Target, batch.ResType) += batch.Count;
  }

 private:
  Ecs::Filter filterGive, filterGet;
};

}  // namespace Source::Scripts::inline System::inline Buildings
