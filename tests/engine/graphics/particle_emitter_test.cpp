/*
 * Checks particle emitters by counting the draws in a picture, one for each living particle, at
 * chosen moments. The scene holds an emitter and a child emitter, and a test supplies the fields
 * of either. Nothing else in it may be visible, or the counts would be off.
 */
#include "engine/graphics/particle_emitter.h"

#include "engine/graphics/graphics.h"
#include "support/engine_test.h"

namespace {

class ParticleEmitterTest : public EngineTest {
 protected:
  /// `Effect` has the given fields, and its child `Smoke`, if given any, too.
  void StartEffect(std::string_view fields, std::string_view childFields = R"("burst": 0)") {
    // Doubled braces are literal ones for fmt. The fields follow a comma, so they must not be
    // empty.
    Start(fmt::format(R"({{"Camera": {{}}, "children": [
        {{"name": "Effect", "ParticleEmitter": {{"shapes": [{{"sphere": 1}}], {}}}, "children": [
          {{"name": "Smoke", "ParticleEmitter": {{"shapes": [{{"sphere": 1}}], {}}}}}]}}]}})",
                      fields, childFields));
  }

  const std::vector<MeshDraw>& Particles() { return app->graphics().TakePicture().draws; }
};

TEST_F(ParticleEmitterTest, EmitsItsBurstAndThenItsRateForItsDuration) {
  StartEffect(R"("burst": 3, "rate": 10, "duration": 1.05, "life": [3, 3])");
  EXPECT_EQ(Particles().size(), 3u);
  Run(2);
  // The burst of 3 plus 10 a second for 1.05 seconds makes 13, and each lives for 3 seconds.
  EXPECT_EQ(Particles().size(), 13u);
  Run(2.2f);
  EXPECT_THAT(Particles(), IsEmpty());

  At<ParticleEmitter>("Effect").Play();
  RunFrames();
  EXPECT_EQ(Particles().size(), 3u);
}

TEST_F(ParticleEmitterTest, ParticlesOutliveTheirEmitterButNotTheScene) {
  StartEffect(R"("burst": 3, "life": [1, 1])");
  Run(0.6f);
  At<ParticleEmitter>("Effect").Play();
  At("Effect").DestroyNow();
  // Two bursts are alive; the first ends at 1.0 and the second at 1.6, so 3 are left at 1.2.
  EXPECT_EQ(Particles().size(), 6u);
  Run(0.6f);
  EXPECT_EQ(Particles().size(), 3u);

  app->LoadScene(0);
  RunFrames();
  EXPECT_EQ(Particles().size(), 3u);  // the new scene's own
}

TEST_F(ParticleEmitterTest, ParticlesFlyInTheWorldOnGameTime) {
  StartEffect(R"("burst": 1, "life": [2, 2], "speed": [4, 4], "spread": 0, "gravity": 2, "grow": [0, 4, 0])");
  At("Effect").SetPosition({50, 0, 0});
  Run(0.5f);
  app->time.scale = 0;
  Run(5);
  ASSERT_EQ(Particles().size(), 1u);
  // After 0.5 seconds the height is 4 * 0.5 - 2 * 0.25 / 2 = 1.75, and a quarter of the life is
  // halfway to the peak size of 4.
  EXPECT_THAT(Vec3(Particles()[0].transform[3]), IsNear(Vec3(0, 1.75, 0), 0.02f));
  EXPECT_NEAR(Particles()[0].transform[0].x, 2, 0.01f);
}

TEST_F(ParticleEmitterTest, HidesOnlyWhenThoseBeneathAreDoneAndCanPlayAgain) {
  StartEffect(R"("burst": 1, "life": [0.2, 0.2], "whenDone": "Hide")", R"("burst": 2)");
  Run(0.9f);
  EXPECT_TRUE(At("Effect").IsActive());
  Run(0.2f);
  EXPECT_FALSE(At("Effect").IsActive());

  At<ParticleEmitter>("Effect").Play();
  RunFrames();
  EXPECT_EQ(Particles().size(), 3u);
}

TEST_F(ParticleEmitterTest, ALoopRunsUntilItIsStoppedAndNeverDrawsOnTheGamesRandomNumbers) {
  StartEffect(R"("whenDone": "Destroy")", R"("rate": 20, "duration": 1, "loop": true)");
  const Ref<ParticleEmitter> effect = At<ParticleEmitter>("Effect");
  Run(3);
  EXPECT_NEAR(Particles().size(), 20, 1);
  effect->Stop();
  Run(0.5f);
  EXPECT_TRUE(effect);
  Run(0.6f);
  EXPECT_FALSE(effect);
  // A draw by the emitters would have moved this stream past its first number.
  EXPECT_EQ(app->random.Float(0, 1), RandomStream(seed).Float(0, 1));
}

}  // namespace
