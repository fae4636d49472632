/*
 * Lets the automatic player go through the whole game under different options and checks what it
 * reports. Each test runs through Play, which also expects an empty failure text and no errors, so
 * the tests add only their own claims.
 */
#include <gmock/gmock.h>

#include "playtest/playthrough.h"

namespace {

using testing::AllOf;
using testing::Each;
using testing::Ge;
using testing::Le;

Playtest::Report Play(Playtest::Options options) {
  const Playtest::Report report = Playtest::Playthrough(std::move(options)).Run();
  EXPECT_EQ(report.failure, "");
  EXPECT_EQ(report.errors, 0);
  return report;
}

TEST(Playtest, TheGameIsFinishedAtTheIntendedPace) {
  const Playtest::Report report = Play({});
  EXPECT_TRUE(report.finished);
  EXPECT_THAT(report.gameSeconds, Each(AllOf(Ge(12 * 60), Le(30 * 60))));
  EXPECT_LE(report.longestMissionSeconds, 3 * 60);
}

TEST(Playtest, TheGameSurvivesTheMonkey) { EXPECT_TRUE(Play({.seed = 2, .monkeyFrames = 200}).finished); }

// Under the sanitizers, these two would take many minutes to show nothing new.
#ifndef __SANITIZE_ADDRESS__

TEST(Playtest, NothingIsLostToQuitsAndKills) {
  const Playtest::Report report = Play({.seed = 3, .restarts = 200});
  EXPECT_TRUE(report.finished);
  // Up to 20 of the 200 restarts asked for may fall away before the test fails.
  EXPECT_GE(report.restarts, 180);
}

TEST(Playtest, TheSeedDecidesTheWholeGame) {
  const uint64_t hash = Play({.seed = 4}).stateHash;
  EXPECT_EQ(Play({.seed = 4}).stateHash, hash);
  EXPECT_NE(Play({.seed = 5}).stateHash, hash);
}

#endif

}  // namespace
