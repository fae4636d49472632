/*
 * Checks what the game makes of trigger contacts: who is in reach, who is hit, who gives chase and
 * which zone events are raised. The constructor starts one level for all the tests, and Enter and
 * Exit hand a contact straight to the listener of the named trigger. Results are read at once from
 * the pools or through Events. Waiting events do not outlast the frames that handle them, so they
 * must be read before the next RunFrames.
 */
#include "game/world/base_view.h"
#include "game/world/fabric.h"
#include "game/world/trigger_views.h"
#include "support/game_test.h"

namespace {

using testing::UnorderedElementsAre;

/// The contacts here are told to the listeners by hand, between updates, as the physics would.
class TriggerSystemTest : public GameTest {
 protected:
  TriggerSystemTest() {
    // Rock and Ore are both deposits, and the override of Ore's resource is what lets a helper
    // tell them apart.
    StartLevel(R"(
      {"template": "templates/deposit", "name": "Rock", "position": [20, 0, 0]},
      {"template": "templates/deposit", "name": "Ore", "position": [22, 0, 0], "LootableView": {"resType": "IRON_ORE"}},
      {"template": "templates/creatures/orc", "position": [0, 0, 20]},
      {"template": "templates/creatures/insect", "position": [0, 0, -20]},
      {"template": "templates/buildings/shop", "name": "Smith", "position": [-20, 0, 0], "BuildingView": {"Costs": [{"Count": 9}]}},
      {"template": "templates/artefact", "position": [20, 0, 20]})");
  }

  // The first path names the owner of the trigger, the second the object that touches it. Swapping
  // them asks the wrong listener.
  void Enter(std::string_view trigger, std::string_view other) {
    Listener(trigger).OnTriggerEnter(At(other));
  }
  void Exit(std::string_view trigger, std::string_view other) { Listener(trigger).OnTriggerExit(At(other)); }
  const AttackTriggerers& InReachOf(std::string_view path) {
    return pool().AttackTriggerers.Get(EntityAt(path));
  }

  /// Each waiting event of that kind, as "Sender>Target".
  template <class T>
  std::vector<std::string> Events() {
    // Names are looked up at the time of the call, so both the sender and the target must still
    // have their objects.
    std::vector<std::string> all;
    for (Entity entity : game().EventWorld->Filter<T>()) {
      const T& event = game().EventWorld->PoolOf<T>().Get(entity);
      all.push_back(pool().ObjectOf(event.Sender).name + ">" + pool().ObjectOf(event.Target).name);
    }
    return all;
  }

 private:
  TriggerListenerComponent& Listener(std::string_view path) {
    return *At(path).FindInChildren<TriggerListenerComponent>();
  }
};

TEST_F(TriggerSystemTest, ASwingHitsAllInReachAndOnlyThePlayersKnocksBack) {
  // The player is put into its own reach as well and must not hit itself. The insect leaves again
  // before the swing, so it is not hit either.
  for (const char* other : {"Orc", "Insect", "Player"}) Enter("Player/Melee", other);
  Enter("Player/Reach", "Rock");
  Exit("Player/Melee", "Insect");
  // The orc has a rock, another creature and the player in reach, and its blow lands on the player
  // alone.
  for (const char* other : {"Rock", "Insect", "Player"}) Enter("Orc/Melee", other);
  At<DamagerAnimationView>("Player/Model").Hit();
  At<DamagerAnimationView>("Orc/Model").Hit();

  EXPECT_THAT(Events<HitEvent>(), UnorderedElementsAre("Player>Rock", "Player>Orc", "Orc>Player"));
  EXPECT_THAT(Events<KnockbackEvent>(), ElementsAre("Player>Orc"));
  // One frame uses up the knockback, so a single swing cannot push twice.
  RunFrames();
  EXPECT_THAT(Events<KnockbackEvent>(), IsEmpty());
}

TEST_F(TriggerSystemTest, AFighterThatDiedInThisUpdateLandsNoBlow) {
  // The player has to be in reach first; otherwise no hit would be expected even from a living
  // insect.
  Enter("Insect/Melee", "Player");
  At<BaseView>("Insect").Die();
  game().World->DeleteEntity(EntityAt("Insect"));
  // Its animator runs once more before its object goes.
  At<DamagerAnimationView>("Insect/Model").Hit();
  EXPECT_THAT(Events<HitEvent>(), IsEmpty());
}

TEST_F(TriggerSystemTest, TheStaffAimsOnlyOnceItIsUnlocked) {
  Enter("Player/StaffRange", "Orc");
  At<DamagerAnimationView>("Player/Model").Shot();
  // The orc entered while the staff was locked and is not remembered after the unlocking, though
  // it never left the range. The insect enters afterwards and becomes the target.
  player().IsRangeAttackEnabled = true;
  Enter("Player/StaffRange", "Insect");
  At<DamagerAnimationView>("Player/Model").Shot();
  EXPECT_THAT(Events<ShotEvent>(), ElementsAre("Player>Insect"));
}

TEST_F(TriggerSystemTest, ASpawnedHelperIsWiredUpAndMinesOnlyItsOwnResource) {
  SceneObject& object = Instantiate(config.HelperTemplate, Vec3(-20, 0, 20));
  object.name = "Hand";
  const Entity helper = game().Fabric->InitView(object.Get<BaseView>());
  // The resource is set before the contacts are told, because it decides which deposits count as
  // being in reach.
  pool().Storage.Edit(helper).ResType = ResType::IRON_ORE;
  // The spawn event is what gets the listeners of a new object wired up, and that happens in the
  // frame run below. Contacts told before it would be too early.
  pool().InteractableSpawnEvent.Raise({game().World->Pack(helper)});
  pool().InteractableSpawnEvent.Raise({});  // of one that died meanwhile
  RunFrames();

  for (const char* other : {"Rock", "Ore", "Orc"}) Enter("Hand/Reach", other);
  EXPECT_THAT(InReachOf("Hand").Melee, ElementsAre(EntityAt("Ore")));
  // The event with the empty entity must be cleared away too, not left waiting.
  EXPECT_TRUE(game().EventWorld->Filter<InteractableSpawnEvent>().IsEmpty());
}

TEST_F(TriggerSystemTest, ABulletPassesItsShooterAndDiesOnAWallOrATarget) {
  SceneObject& object = Instantiate(config.PlayerBulletTemplate, Vec3(-20, 0, 20));
  object.name = "Shot";
  const Entity bullet = game().Fabric->InitView(object.Get<BaseView>());
  // Names the orc as the one behind the bullet, which is why touching the orc does not end it
  // below.
  pool().RedirectDamageApplier.Add(bullet, {EntityAt("Orc")});
  pool().BulletSpawnEvent.Raise({game().World->Pack(bullet)});
  RunFrames();

  Enter("Shot", "Orc");
  EXPECT_FALSE(pool().Dead.Has(bullet));
  Enter("Shot", "Smith/Solid");
  EXPECT_TRUE(pool().Dead.Has(bullet));
  Enter("Shot", "Insect");
  // The sender is the bullet itself, not the orc. Neither the orc nor the wall appears as a
  // target.
  EXPECT_THAT(Events<HitEvent>(), ElementsAre("Shot>Insect"));
}

TEST_F(TriggerSystemTest, AnEnemyThatComesBackInTimeKeepsChasing) {
  const Entity orc = EntityAt("Orc");
  Enter("Player/Scent", "Orc");
  Enter("Player/Scent", "Rock");
  Exit("Player/Scent", "Orc");
  // No frame has run since the exit, so the countdown still holds its full time.
  EXPECT_EQ(pool().DeagroTick.Get(orc).Value, config.DeagroTime);
  Enter("Player/Scent", "Orc");
  EXPECT_TRUE(pool().FollowTarget.Has(orc));
  // Coming back removes the countdown and leaves the chase in place. The rock went through the
  // same trigger and must not start following.
  EXPECT_FALSE(pool().DeagroTick.Has(orc) || pool().FollowTarget.Has(EntityAt("Rock")));
}

TEST_F(TriggerSystemTest, TagsTellZonesPickUpsAndHandInsApart) {
  for (const char* other : {"Smith/Zone", "Smith/HandIn", "Artefact"}) {
    // Both triggers are told of every object, yet each event below appears once, so an object
    // counts for one of the two at most.
    Enter("Player/Feet", other);
    Enter("Player/Reach", other);
    Exit("Player/Feet", other);
  }
  EXPECT_THAT(Events<ZoneEnterEvent>(), ElementsAre("Player>Smith"));
  EXPECT_THAT(Events<ZoneExitEvent>(), ElementsAre("Player>Smith"));
  // At the hand-in the building is the sender and the player the target, while for the artefact
  // itself the player is the sender. The order is that of the loop.
  EXPECT_THAT(Events<PickArtefactEvent>(), ElementsAre("Smith>Player", "Player>Artefact"));
}

}  // namespace
