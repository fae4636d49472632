#pragma once

#include "game/economy/transfer_system.h"

// The buildings that hold and trade resources, in the order in which their systems run.
namespace Source::Scripts::inline System::inline Buildings {

/// Stocks a converter, and sets it going once a landing finds enough in it for the recipe.
class PutToConverterSystem final : public TransferSystem {
 private:
  void OnGive(ResGiveEvent& batch) override;
  void OnLand(const ResGetEvent& batch) override;
};

/// Books what helpers bring to a storage, and what the player takes from it.
class PutTakeStorageSystem final : public TransferSystem {
 public:
  void OnInit() override;

 private:
  void OnGive(ResGiveEvent& batch) override;
  void OnLand(const ResGetEvent& batch) override;
  void Store(ResGiveEvent batch);
  void UpdateStorageUI(Entity ent);
};

/// Pays for each batch as it lands. Until then it is in the exchanger's stock, which a load gives
/// back.
class ExchangerSystem final : public TransferSystem {
 private:
  void OnGive(ResGiveEvent& batch) override;
  void OnLand(const ResGetEvent& batch) override;
};

}  // namespace Source::Scripts::inline System::inline Buildings

namespace Source::Scripts::inline System::inline Res {

/// Pays the player one output for each period. A converter works only while its stock covers the recipe; a
/// remainder waits for the next delivery.
class ConverterTickSystem final : public GameSystem {
 public:
  void OnInit() override { filter = world().Filter<Converter, ConverterTick>(); }
  void OnUpdate() override;

 private:
  Ecs::Filter filter;
};

}  // namespace Source::Scripts::inline System::inline Res
