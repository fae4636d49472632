/*
 * Tells how far a stat table reaches, and passes each field of the config to Members under its own
 * name. PlayerData::Repair clamps saved upgrade levels to what LastLevel returns, so shortening a
 * table in PlayerUps also lowers the levels of players who were beyond its new end.
 */
#include "game/data/game_config.h"

namespace Tolvane {

int GameConfig::LastLevel(UpType type) const {
  // Looked up with find(), since at() would throw for a type that has no table.
  const auto stats = PlayerUps.find(type);
  // The size becomes an int before 1 is taken off, so an empty table gives -1, which is raised to
  // 0, and not a huge unsigned number. Five stats give 4. The result is never negative, which the
  // clamp in Repair relies on.
  return stats == PlayerUps.end() ? 0 : std::max(static_cast<int>(stats->second.size()) - 1, 0);
}

void GameConfig::Describe(Members& members) {
  members("SpellCastTime", SpellCastTime);
  members("DeagroTime", DeagroTime);
  members("BombLayerMask", BombLayerMask);
  members("MaxResModelsLoot", MaxResModelsLoot);
  members("UnitRotSpeed", UnitRotSpeed);
  members("InsectSpawnChance", InsectSpawnChance);
  members("KnockbackForce", KnockbackForce);
  members("ZoneActivationTime", ZoneActivationTime);
  members("BombDamageToPlayerPercent", BombDamageToPlayerPercent);
  members("HelpersCountPerHouseLevel", HelpersCountPerHouseLevel);
  members("ResBuyCosts", ResBuyCosts);
  members("PlayerUps", PlayerUps);
  members("PlayerUpsCosts", PlayerUpsCosts);
  members("PlayerUpsArtefactsCosts", PlayerUpsArtefactsCosts);
  members("ArtefactReqs", ArtefactReqs);
  members("ArtefactToBuilding", ArtefactToBuilding);
  members("ResLoot", ResLoot);
  members("InsectTemplate", InsectTemplate);
  members("HelperTemplate", HelperTemplate);
  members("BombTemplate", BombTemplate);
  members("PlayerBulletTemplate", PlayerBulletTemplate);
  members("EnemyBulletTemplate", EnemyBulletTemplate);
  members("StoneTemplates", StoneTemplates);
  members("CollapseVFX", CollapseVFX);
  members("ResTakeVFX", ResTakeVFX);
  members("HelperSpawnVFX", HelperSpawnVFX);
  members("BombExplosionVFX", BombExplosionVFX);
  members("FireballHitVFX", FireballHitVFX);
  members("FoundCharVFX", FoundCharVFX);
  members("FadingUpUIViewTemplate", FadingUpUIViewTemplate);
  members("ActiveUpIcons", ActiveUpIcons);
  members("ActiveResIcons", ActiveResIcons);
  members("BoostersCD", BoostersCD);
  members("BoostersOnScreen", BoostersOnScreen);
  members("BoosterMoveSpeedTime", BoosterMoveSpeedTime);
  members("BoosterAttackTime", BoosterAttackTime);
}

}  // namespace Tolvane
