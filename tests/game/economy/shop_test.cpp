/*
 * Opens shops by standing on their pads and checks what their windows sell, what they refuse and
 * how the controls come back, then follows artefacts from the ground through the backpack to a
 * shop. Purchases change the player's data at once, while the new tool shows when the window
 * closes. A carried artefact takes up the backpack until it is delivered, and delivery unlocks a
 * further upgrade. That journey has to survive the game being killed.
 */
#include "economy_test.h"
#include "game/presentation/fading_views.h"
#include "game/presentation/shop_screen.h"
#include "game/services/iron_source_loader.h"
#include "game/world/base_view.h"

namespace {

class ShopTest : public EconomyTest {
 protected:
  // The shop is saved as built, so standing on its pad opens the window. Level1 has its own shop
  // on the same spot, so Visit works whichever level the save points to. `more` must begin with a
  // comma, since it follows the first object.
  void StartAtShop(std::string_view type, const std::string& more = "") {
    SaveAsBuilt();
    StartLevel(Plot("shop", fmt::format(R"("BuildingView": {{"BuildingType": "{}"}})", type)) + more,
               R"("Level1": {"children": [{"template": "templates/buildings/shop", "name": "Tower",
                   "position": [0, 0, 5.6], "BuildingView": {"BuildingType": "MAGE_TOWER"}}]})");
  }

  void Buy(const std::string& row) { Tap(At("Shop/" + row + "/Buy")); }
  /// As if nothing in the window stood in the way.
  void ForceBuy(const std::string& row) { At<Button>("Shop/" + row + "/Buy").clicked.Raise(); }
  bool IsOpen() { return At("Shop/Screen").IsShown(); }
};

TEST_F(ShopTest, ATapBuysAnUpgradeWhichShowsWhenTheWindowCloses) {
  save.PlayerInventory[STONE] = 2;
  save.PlayerInventory[GOLD] = 10;
  StartAtShop("SMITH");
  Visit(1.5f);
  ASSERT_TRUE(IsOpen());
  EXPECT_FALSE(HasControls());
  EXPECT_FALSE(At("Shop/Attack").IsShown() || At("Shop/Key").IsShown());

  Buy("Mine");
  Buy("Armor");
  // One of two stones paid for the first pickaxe. The stone left must not buy the next, by a tap
  // or by a raised click.
  Buy("Mine");
  ForceBuy("Mine");
  RunFrames();
  EXPECT_EQ(Stored().Ups[UpType::MINE], 1);
  EXPECT_EQ(Stored().PlayerInventory[STONE], 1);
  EXPECT_EQ(pool().MineDamage.Get(kPlayer).Value, 20);
  EXPECT_EQ(pool().Armor.Get(kPlayer).Value, 25);
  EXPECT_THAT(log, testing::Contains(HasSubstr("upgrade_pickaxe_lvl2")));
  EXPECT_TRUE(At("Pick1").IsShown());

  // Makes an ad due, so closing the window has to bring it up.
  app->time.now = IronSourceLoader::instance()->nextInterTime();
  Tap(At("Shop/Close"));
  EXPECT_TRUE(!IsOpen() && HasControls() && At("Pick2").IsShown());
  // One message for each of the two upgrades.
  EXPECT_EQ(FindAllInScene<FadingUpUIView>().size(), 2);
  EXPECT_TRUE(app->time.paused) << "for an ad";
}

TEST_F(ShopTest, NothingIsSoldPastAMissingArtefactOrTheMaximum) {
  save.PlayerInventory[GOLD] = 1000;
  StartAtShop("TRAINER");
  Visit(1.5f);
  Buy("Attack");
  // The click bypasses the plank in the window, so the sale itself has to refuse.
  ForceBuy("Attack");
  EXPECT_EQ(player().Ups[UpType::ATTACK], 1);
  EXPECT_TRUE(At("Shop/Attack/Plank").IsShown() && At("Wanted").IsShown());
  EXPECT_EQ(TextAt("Shop/Attack/Label"), "Attack\nLevel 3");

  for (int i = 0; i < 3; ++i) ForceBuy("Hp");
  EXPECT_EQ(pool().Hp.Get(kPlayer).CurHp, 300);
  EXPECT_EQ(TextAt("Shop/Hp/Label"), "Health\nMax");
  // 130 went on the upgrades granted; the refused clicks cost nothing.
  EXPECT_EQ(Held(GOLD), 870);
}

TEST_F(ShopTest, PickaxesAboveTheTenthAreSoldOnlyInTheSecondLevel) {
  save.Ups[UpType::MINE] = 9;
  save.PlayerInventory[STONE] = 10;
  save.PlayerInventory[GOLD] = 10;
  for (const int level : {0, 1}) {
    // Set before StartAtShop, which marks the shop as built in the current level. Index 9 is the
    // tenth pickaxe.
    save.CurrentLevel = level;
    StartAtShop("MAGE_TOWER");
    Visit(1.5f);
    ForceBuy("Mine");
    EXPECT_EQ(player().Ups[UpType::MINE], 9 + level);
  }
  Buy("Staff");
  Tap(At("Shop/Close"));
  EXPECT_TRUE(At("Staff2").IsActive());
}

TEST_F(ShopTest, TheKeyIsSoldOnceAfterTheGateWasTouched) {
  save.PlayerInventory[GOLD] = 120;
  StartAtShop("SMITH");
  game().IsDoorTouched = true;
  Visit(1.5f);
  Buy("Key");
  EXPECT_FALSE(At("Shop/Key").IsShown());
  Tap(At("Shop/Close"));
  Leave();
  Visit(1.5f);
  // The 70 gold left would pay for another key at 50, so the offer is gone because the key was
  // sold.
  EXPECT_TRUE(IsOpen() && !At("Shop/Key").IsShown());
  EXPECT_EQ(Stored().PlayerInventory[KEY], 1);
  EXPECT_EQ(Held(GOLD), 70);
}

TEST_F(ShopTest, BombsAreSoldWhileThePlayerCanPayAndDyingClosesTheWindow) {
  save.PlayerInventory[MUSHROOM] = 12;
  StartAtShop("ALCHEMIST");
  Visit(1.5f);
  // At 5 mushrooms each, 12 buy two and leave 2; the third click is refused.
  for (int i = 0; i < 3; ++i) ForceBuy("Bomb");
  EXPECT_EQ(Held(BOMB), 2);
  EXPECT_EQ(Held(MUSHROOM), 2);
  KillPlayer();
  EXPECT_TRUE(!IsOpen() && HasControls());
}

TEST_F(ShopTest, AShopThatOpenedBehindTheWheelGivesTheControlsBackWhenTheWheelCloses) {
  StartAtShop("SMITH");
  Visit(0.1f);
  Tap(At("WheelButton"));
  Run(1.5f);
  ASSERT_TRUE(IsOpen());
  Tap(At("ExitButton"));
  Run(1);
  EXPECT_FALSE(IsOpen());
  EXPECT_TRUE(WalkTo(kZero));
}

TEST_F(ShopTest, SomeoneElseLeavingThePadDoesNotEmptyItsFill) {
  StartAtShop("SMITH", R"(, {"name": "Passer", "BaseView": {}})");
  Visit(0.1f);
  // The event names another entity as the one who left, so the player's fill must stay.
  pool().ZoneExitEvent.Raise({EntityAt("Passer"), EntityAt("Plot")});
  RunFrames();
  EXPECT_GT(PadFill(), 0);
  PlacePlayer(kZero);
  Run(1);
  EXPECT_EQ(PadFill(), 0);
  EXPECT_FALSE(IsOpen());
}

class ArtefactTest : public ShopTest {
 protected:
  static std::string Artefact(std::string_view type, float x) {
    return fmt::format(R"(, {{"template": "templates/artefact", "name": "{0}", "position": [{1}, 0, 0],
                              "LootableView": {{"resType": "{0}"}}}})",
                       type, x);
  }

  /// Returns in the update of the pick-up.
  void Touch(ResType type) {
    // Walks east, so the artefact must lie at a positive x.
    Steer({1, 0});
    ASSERT_TRUE(RunUntil([&] { return Held(type) > 0; }));
    Steer({});
  }
  static bool IsCarrying() { return game().PlayerView->Backpack->IsCarryingArtefact(); }
};

TEST_F(ArtefactTest, OneIsCarriedAcrossAKillAndDeliveredToUnlockItsUpgrade) {
  save.Ups[UpType::MINE] = 2;
  save.PlayerInventory[STONE] = 3;
  StartAtShop("SMITH", Artefact("HAMMER", 3));
  Touch(HAMMER);
  RestartAfterKill();
  EXPECT_TRUE(IsCarrying());
  EXPECT_ANY_THROW(At("HAMMER"));

  Steer({0, 1});
  ASSERT_TRUE(RunUntil([&] { return !IsCarrying(); }));
  Steer({});
  RestartAfterKill();
  EXPECT_EQ(Held(HAMMER), 0);
  EXPECT_FALSE(IsCarrying());
  Visit(1.5f);
  Buy("Mine");
  EXPECT_EQ(player().Ups[UpType::MINE], 3);
  EXPECT_EQ(Stocked(HAMMER), 1);
}

TEST_F(ArtefactTest, TheBackpackIsTakenFromTheTouchOn) {
  StartAtShop("SMITH", Artefact("HAMMER", 5) + Artefact("ANVIL", -5));
  // Three touches in one update: the first fills the backpack, so neither the repeat nor the anvil
  // may count.
  for (const char* name : {"HAMMER", "HAMMER", "ANVIL"}) {
    pool().PickArtefactEvent.Raise({kPlayer, EntityAt(name)});
  }
  Run(0.5f);
  EXPECT_EQ(Held(HAMMER), 1);
  EXPECT_EQ(Held(ANVIL), 0);
  EXPECT_EQ(app->time.scale, 0) << "the camera shows the smith";
  Run(4);

  // A delivery in mid-flight leaves nothing in the backpack.
  const Entity anvil = EntityAt("ANVIL"), smith = EntityAt("Plot");
  // The taker comes first and the source second. The smith takes the hammer, the player picks up
  // the anvil and the smith takes that too, in one update.
  for (const PickArtefactEvent touch :
       {PickArtefactEvent{smith, kPlayer}, {kPlayer, anvil}, {smith, kPlayer}}) {
    pool().PickArtefactEvent.Raise(touch);
  }
  Run(1);
  EXPECT_EQ(Stocked(HAMMER) + Stocked(ANVIL), 2);
  EXPECT_FALSE(IsCarrying());
}

TEST_F(ArtefactTest, TheStaffAndTheBestPickaxeAreGrantedWheneverTheGameIsKilled) {
  struct Case {
    ResType type;
    int pickBefore, pickAfter;
  };
  for (const auto [type, pickBefore, pickAfter] :
       {Case{STAFF, 2, 2}, Case{MAX_PICK, 2, 9}, Case{MAX_PICK, 10, 10}}) {
    // The first pass is killed mid-show, before the grant is stored; the restart has to make up
    // for it. With pickaxe 10 the reward of 9 must not be a step back.
    for (const bool showEnds : {false, true}) {
      SCOPED_TRACE(fmt::format("{} at pickaxe {}, show ends: {}", EnumName(type), pickBefore, showEnds));
      save.Ups[UpType::MINE] = pickBefore;
      StartAtShop("SMITH", Artefact(EnumName(type), 3));
      Touch(type);
      Run(showEnds ? 2.6f : 1);
      EXPECT_EQ(HasControls(), showEnds);
      EXPECT_EQ(pool().InvincibleTag.Has(kPlayer), !showEnds);
      EXPECT_EQ(Stored().Ups[UpType::MINE], showEnds ? pickAfter : pickBefore);
      EXPECT_EQ(Stored().IsRangeAttackEnabled, showEnds && type == STAFF);

      RestartAfterKill();
      EXPECT_EQ(player().IsRangeAttackEnabled, type == STAFF);
      EXPECT_EQ(pool().MineDamage.Get(kPlayer).Value, config.PlayerUps[UpType::MINE][pickAfter]);
      EXPECT_FALSE(IsCarrying());
    }
  }
}

}  // namespace
