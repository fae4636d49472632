#pragma once

#include <map>
#include <vector>

#include "engine/ui/graphic.h"
#include "game/data/enums.h"

namespace Tolvane {

/// The balance tables, and the templates and icons that systems need.
class GameConfig final : public Asset {
 public:
  /// Seconds.
  float SpellCastTime = 0;
  /// Seconds for which an enemy keeps up a chase after losing the player.
  float DeagroTime = 0;
  LayerMask BombLayerMask;
  int MaxResModelsLoot = 0;
  /// Share of the remaining turn that a body makes in each physics step.
  float UnitRotSpeed = 0;
  /// Percent.
  int InsectSpawnChance = 0;
  float KnockbackForce = 0;
  /// Seconds for which the player stands in a zone before it acts.
  float ZoneActivationTime = 0;
  int BombDamageToPlayerPercent = 0;
  std::vector<int> HelpersCountPerHouseLevel;

  std::map<ResType, Cost> ResBuyCosts;
  /// The stat at each stored level.
  std::map<UpType, std::vector<int>> PlayerUps;
  /// The price of each stored level; the first is never charged.
  std::map<UpType, std::vector<Cost>> PlayerUpsCosts;
  /// The artefact that a *shown* level needs.
  std::map<UpType, std::map<int, ResType>> PlayerUpsArtefactsCosts;
  std::map<BuildingType, std::vector<ResType>> ArtefactReqs;
  std::map<ResType, BuildingType> ArtefactToBuilding;

  std::map<ResType, Template> ResLoot;
  Template InsectTemplate;
  Template HelperTemplate;
  Template BombTemplate;
  Template PlayerBulletTemplate;
  Template EnemyBulletTemplate;
  /// By required level, less one.
  std::vector<Template> StoneTemplates;
  Template CollapseVFX;
  Template ResTakeVFX;
  Template HelperSpawnVFX;
  Template BombExplosionVFX;
  Template FireballHitVFX;
  Template FoundCharVFX;
  Template FadingUpUIViewTemplate;
  std::map<UpType, const Sprite*> ActiveUpIcons;
  std::map<ResType, const Sprite*> ActiveResIcons;

  /// These four are in seconds.
  float BoostersCD = 180;
  float BoostersOnScreen = 20;
  float BoosterMoveSpeedTime = 30;
  float BoosterAttackTime = 30;

  /// The highest stored level that has a stat.
  int LastLevel(UpType type) const;

  void Describe(Members& members) override;
};

}  // namespace Tolvane
