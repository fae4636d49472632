/*
 * Checks how a scene drives its behaviours, routines and tweens, mostly by reading one shared log.
 * Tracer and the Narrate routine write a word whenever they run, a test lets frames pass, and
 * TakeLog joins the words into a string whose order is the result. Start builds a scene from JSON
 * and can already leave the entries of a first frame behind, so a test that compares the log
 * exactly takes or clears those first. Failures take two ways: a plain exception in a callback is
 * reported and read back with TakeErrors, while ContentError and DataError reach the caller.
 */
#include "engine/ui/button.h"
#include "support/engine_test.h"

namespace {

using testing::Not;

/// Logs each callback as "Object.callback", and throws in the one that `failsIn` names.
class Tracer : public Behaviour {
 public:
  // Compared with the bare callback name, such as "frame". Empty matches no callback, so a Tracer
  // fails only after a test sets this.
  std::string failsIn;

  void Describe(Members& members) override {
    members("failsIn", failsIn);
    // Makes the method reachable by name: the clip event in the "bell" animation and CallLater
    // both find it as "Ring".
    members.Method("Ring", [this] { Note("ring"); });
  }
  void OnCreate() override { Note("create"); }
  void OnEnable() override { Note("enable"); }
  void OnFirstFrame() override { Note("first"); }
  void OnPhysicsStep() override { Note("step"); }
  void OnFrame() override { Note("frame"); }
  void OnLateFrame() override { Note("late"); }
  void OnDisable() override { Note("disable"); }
  void OnQuit() override { Note("quit"); }
  void OnDestroy() override { Note("destroy"); }

 private:
  // Throws before it logs, so a failing callback shows up as a gap in the log and not as an entry.
  void Note(std::string_view callback) {
    if (callback == failsIn) throw std::runtime_error("broken");
    Log::Info("{}.{}", object().name, callback);
  }
};

class LateTracer final : public Tracer {
 public:
  // Any value above that of a plain Tracer will do: it puts this behaviour later in a phase even
  // when its object comes first in the scene.
  int ExecutionOrder() const override { return 1; }
};

/// Writes to the preferences as it goes.
class Saver final : public Behaviour {
 public:
  void OnDestroy() override { App().preferences.SetInt("saved", 1); }
};

/// Leaves an object behind as it goes.
class Litterer final : public Behaviour {
 public:
  // The Tracer on the new object records which callbacks something born during a teardown still
  // gets.
  void OnDestroy() override { App().scene.root().AddChild("Litter").Add<Tracer>(); }
};

// The part before co_await runs inside the call to Start. With a pause of 0, "end" still waits for
// the routines' turn in the next frame, after the OnFrame callbacks.
Routine Narrate(float pause) {
  Log::Info("begin");
  co_await Seconds(pause);
  Log::Info("end");
}

// Waits for a frame first, so that the exception arises while the scene resumes the routine and
// not inside the test's own call to Start.
Routine Stumble() {
  co_await NextFrame();
  throw std::runtime_error("stumbled");
}

// Differs from Stumble only in the type of the exception, which decides whether the frame goes on
// or is given up.
Routine Misread() {
  co_await NextFrame();
  throw ContentError("misread");
}

class SceneTest : public EngineTest {
 protected:
  SceneTest() {
    content.registry.Add<Tracer, LateTracer, Litterer, Saver>();
    // With frames exactly one physics step long, each unpaused frame logs "step" once, which keeps
    // the expected strings fixed.
    frameTime = Time::kPhysicsStep;
  }

  // Empties the log as it reads, so each expectation covers only what happened since the last one.
  std::string TakeLog() { return fmt::to_string(fmt::join(std::exchange(log, {}), " ")); }

  /// One object, "A", with a behaviour that does nothing.
  Behaviour& StartPlain() {
    Start(R"({"children": [{"name": "A"}]})");
    return At("A").Add<Behaviour>();
  }
};

// B stands first in the scene but carries the LateTracer, so A leads in every phase. Start's own
// frame has no physics step; the next one does.
TEST_F(SceneTest, CallbacksGoPhaseByPhaseInExecutionOrder) {
  Start(R"({"children": [{"name": "B", "LateTracer": {}}, {"name": "A", "Tracer": {}}]})");
  EXPECT_EQ(TakeLog(), "A.create A.enable B.create B.enable A.first B.first A.frame B.frame A.late B.late");

  At<Tracer>("A").Start(Narrate(0));
  Tween::After(0, [] { Log::Info("tween"); });
  RunFrames();
  EXPECT_EQ(TakeLog(), "begin A.step B.step A.frame B.frame end tween A.late B.late");

  // B is gone before the app shuts down and therefore gets no OnQuit, while A gets quit, disable
  // and destroy in that order.
  At("B").DestroyNow();
  app.reset();
  EXPECT_EQ(TakeLog(), "B.disable B.destroy A.quit A.disable A.destroy");
}

// Pins the order within one frame: input, physics, OnFrame, tweens, clip events, OnLateFrame, and
// last the removal of destroyed objects.
TEST_F(SceneTest, ClicksOpenTheFrameClipEventsFollowTheTweensAndDestructionEndsIt) {
  content.Add("bell", R"({"layers": [{"states": {"Idle": {"length": 1, "events": [[0, "Ring"]]}}}]})");
  Start(R"({"Canvas": {}, "children": [
    {"name": "A", "Tracer": {}, "Animator": {"clips": "bell"}, "Rect": {"stretch": [1, 1]}, "Button": {}}]})");
  At<Button>("A").clicked.Add([this] {
    Log::Info("click");
    Tween::After(0, [] { Log::Info("tween"); });
    // Destroy only marks the object. A still gets the rest of its callbacks, its clip event
    // included, and goes at the end of the frame.
    At("A").Destroy();
  });
  // Both events are queued before the frame runs, so press and release are handled together. The
  // button stretches over the whole canvas, so the middle of the screen hits it.
  for (const auto phase : {PointerEvent::Phase::Down, PointerEvent::Phase::Up}) {
    app->input.AddPointerEvent({phase, 0, Vec2(device.screenSize / 2)});
  }
  log.clear();
  RunFrames();
  EXPECT_EQ(TakeLog(), "click A.step A.frame tween A.ring A.late A.disable A.destroy");
}

// IsActive is the object's own flag, while IsShown also needs every ancestor active. "Never" keeps
// its own flag off and must not appear in the log at all.
TEST_F(SceneTest, AnObjectIsCreatedWhenFirstShownAndRunsOnlyWhileItIs) {
  Start(R"({"children": [{"name": "Box", "active": false, "children": [
    {"name": "A", "Tracer": {}}, {"name": "Never", "active": false, "Tracer": {}}]}]})");
  EXPECT_TRUE(At("A").IsActive());
  EXPECT_FALSE(At("A").IsShown());
  EXPECT_EQ(TakeLog(), "");

  // Enabling and disabling act at once, but OnFirstFrame waits for a frame: three switches give
  // one create, two enables and a single first.
  for (const bool active : {true, false, true}) At("Box").SetActive(active);
  RunFrames();
  EXPECT_EQ(TakeLog(), "A.create A.enable A.disable A.enable A.first A.step A.frame A.late");

  for (const bool active : {false, true}) At("Box").SetActive(active);
  At("Box").Destroy();
  // The first frame runs in full and then removes A. The second shows that nothing follows.
  RunFrames(2);
  EXPECT_EQ(TakeLog(), "A.disable A.enable A.step A.frame A.late A.disable A.destroy");
}

TEST_F(SceneTest, ARefGoesMissingWithItsTargetAndStaysSo) {
  const Ref<Behaviour> behaviour = StartPlain();
  const Ref<SceneObject> object = At("A"), child = At("A").AddChild();
  object->Destroy();
  // A second Destroy before the frame ends must do no harm, and until then the references stay
  // valid.
  object->Destroy();
  EXPECT_TRUE(object && child && behaviour);

  RunFrames();
  for (int i = 0; i < 10; ++i) app->scene.root().AddChild();  // these take over the free slots
  // The slots are in use again, so a reference that looked only at its slot would now find a
  // stranger.
  EXPECT_FALSE(object || child || behaviour);
  EXPECT_THROW(object->Path(), std::runtime_error);
}

TEST_F(SceneTest, ReparentingKeepsTheWorldPose) {
  // A lies at (-4, 2, 3) from B. Undoing B's quarter turn gives (-3, 2, -4), and halving for its
  // scale of 2 gives the local position (-1.5, 1, -2).
  Start(R"({"children": [{"name": "A", "position": [1, 2, 3], "rotation": [0, 30, 0]},
    {"name": "B", "position": [5, 0, 0], "rotation": [0, 90, 0], "scale": 2}]})");
  At("A").SetParent(&At("B"));
  EXPECT_THAT(At("A").position(), IsNear(Vec3(1, 2, 3), 1e-5f));
  EXPECT_THAT(At("A").localPosition(), IsNear(Vec3(-1.5f, 1, -2), 1e-5f));
  EXPECT_THAT(EulerAngles(At("A").rotation()), IsNear(Vec3(0, 30, 0), 1e-3f));
  EXPECT_EQ(At("A").scale(), kOne);
  // A is already a child of B, so this would close a loop in the tree.
  EXPECT_THROW(At("B").SetParent(&At("A")), std::invalid_argument);
}

// A loses only its "frame" entry: its later callbacks and all of B's still run. The errors come in
// the order of the phases: callback, routine, tween.
TEST_F(SceneTest, AFailureEndsOneCallbackAndNamesItsObject) {
  Start(R"({"name": "Top", "children": [{"name": "A", "Tracer": {}}, {"name": "B", "Tracer": {}}]})");
  At<Tracer>("A").failsIn = "frame";
  const RoutineHandle routine = At<Tracer>("A").Start(Stumble());
  Tween::MoveBy(At("A"), kUp, 0).OnComplete([] { throw std::runtime_error("tripped"); });
  log.clear();
  RunFrames();

  EXPECT_EQ(TakeLog(), "A.step B.step B.frame A.late B.late");
  EXPECT_THAT(TakeErrors(),
              ElementsAre("Top/A (Tracer): broken", "Top/A (Tracer): stumbled", "a tween of Top/A: tripped"));
  EXPECT_FALSE(routine);
}

// Unlike a plain exception, ContentError stops the frame before OnLateFrame and takes the scene
// down without OnQuit, whether it comes from a routine or a tween.
TEST_F(SceneTest, AContentErrorEndsTheFrameAndTheSceneQuitsWithoutWriting) {
  const std::function<void()> faults[] = {[&] { At<Tracer>("A").Start(Misread()); },
                                          [] { Tween::After(0, [] { throw ContentError("misread"); }); }};
  for (const auto& fault : faults) {
    Start(R"({"name": "A", "Tracer": {}, "Saver": {}})");
    fault();
    log.clear();
    EXPECT_THAT([&] { RunFrames(); }, testing::ThrowsMessage<ContentError>("misread"));
    EXPECT_EQ(TakeLog(), "A.step A.frame A.disable A.destroy");
    app.reset();
    // The scene was already torn down when the error came out, so resetting the app logs nothing
    // more.
    EXPECT_EQ(TakeLog(), "");
    // Saver's OnDestroy sets "saved" during that teardown, and the value must not arrive in the
    // preferences.
    EXPECT_FALSE(preferences.Has("saved"));
  }
}

TEST_F(SceneTest, AStallIsCappedAndTimeScaleZeroStopsOnlyGameTime) {
  Start(R"({"name": "A", "Tracer": {}})");
  // Thirty seconds in one frame move game time forward by no more than kLongestFrame.
  app->Frame(30);
  EXPECT_FLOAT_EQ(app->time.now, Time::kLongestFrame);

  At<Tracer>("A").Start(Narrate(0.01f));
  Tween::After(0.01f, [] { Log::Info("scaled"); });
  Tween::After(0.01f, [] { Log::Info("unscaled"); }).Unscaled();
  app->time.scale = 0;
  // Drops the routine's "begin", logged by Start. With the scale at 0 neither its "end" nor
  // "scaled" nor a physics step may follow, though one frame is longer than the 0.01 seconds asked
  // for.
  log.clear();
  RunFrames();
  EXPECT_EQ(TakeLog(), "A.frame unscaled A.late");
}

TEST_F(SceneTest, ARoutineBeginsAtOnceAndItsHandleEmptiesHoweverItEnds) {
  Behaviour& owner = StartPlain();
  RoutineHandle handle = owner.Start(Narrate(0.5f));
  // Stops short of the pause of 0.5; the next 0.06 seconds carry it past, to 0.52.
  Run(0.46f);
  EXPECT_EQ(TakeLog(), "begin");
  EXPECT_TRUE(handle);
  Run(0.06f);
  EXPECT_EQ(TakeLog(), "end");
  EXPECT_FALSE(handle);

  // The entry that destroys A has to stay last, because `owner` is a plain reference and dangles
  // afterwards.
  const std::function<void()> interruptions[] = {[&] { handle.Stop(); },
                                                 [&] {
                                                   At("A").SetActive(false);
                                                   // On a hidden object Start gives back an empty
                                                   // handle and does not run even the first part: a
                                                   // second "begin" would fail the log check below.
                                                   // Showing the object again revives nothing.
                                                   EXPECT_FALSE(owner.Start(Narrate(0)));
                                                   At("A").SetActive(true);
                                                 },
                                                 [&] { At("A").DestroyNow(); }};
  for (const auto& interrupt : interruptions) {
    handle = owner.Start(Narrate(0.1f));
    interrupt();
    EXPECT_FALSE(handle);
    Run(0.2f);
    EXPECT_EQ(TakeLog(), "begin");
  }
}

// Hiding A does not cancel its pending call, but destroying B does.
TEST_F(SceneTest, ADelayedCallReachesAHiddenObjectButNotADestroyedOne) {
  Start(R"({"children": [{"name": "A", "Tracer": {}}, {"name": "B", "Tracer": {}}]})");
  At<Tracer>("A").CallLater("Ring", 0.1f);
  At<Tracer>("B").CallLater("Ring", 0.1f);
  At("A").SetActive(false);
  At("B").DestroyNow();
  log.clear();
  Run(0.2f);
  EXPECT_EQ(TakeLog(), "A.ring");
}

TEST_F(SceneTest, EachStepOfASequenceStartsFromWhereItFindsItsTarget) {
  SceneObject& target = StartPlain().object();
  // The sequence runs on a hidden object, so tweens do not depend on their target being shown.
  target.SetActive(false);
  Tween::Sequence()
      .Append(Tween::MoveTo(target, {4, 0, 0}, 1))
      .AppendWait(1)
      .Append(Tween::MoveBy(target, {0, 0, 2}, 1).Eased(Ease::Linear))
      .Join(Tween::ScaleTo(target, Vec3(3), 1))
      .OnComplete([] { Log::Info("complete"); })
      .OnKill([] { Log::Info("killed"); });

  Run(0.5f);
  // Halfway through, the default easing has covered 1 - 0.5² = 0.75 of the way to 4, which is 3.
  EXPECT_THAT(target.position(), IsNear(Vec3(3, 0, 0), 1e-3f));  // quadratic out
  Run(1);
  // At 1.5 seconds the sequence is in its wait. The relative move begins at 2 and must start from
  // this new place, so at 2.5 it is halfway, at (9, 0, 1).
  target.SetPosition({9, 0, 0});
  Run(1);
  EXPECT_THAT(target.position(), IsNear(Vec3(9, 0, 1), 1e-3f));
  Run(1);
  EXPECT_EQ(target.position(), Vec3(9, 0, 2));
  EXPECT_EQ(target.localScale(), Vec3(3));
  // OnKill also follows a normal completion, after OnComplete.
  EXPECT_EQ(TakeLog(), "complete killed");
}

TEST_F(SceneTest, PunchesShakesAndJumpsLeaveTheirLineAndEndOnIt) {
  SceneObject& target = StartPlain().object();
  const std::function<Tween()> tweens[] = {[&] { return Tween::PunchScale(target, kOne, 1, 10, 1); },
                                           [&] { return Tween::PunchPosition(target, kOne, 1, 10, 1); },
                                           [&] { return Tween::ShakeScale(target, 1, 1, 10, 90); },
                                           [&] { return Tween::JumpLocalTo(target, kZero, 2, 1); }};
  // Adds up distance from the origin and change of scale, so one number serves tweens of either
  // kind. The target starts at 0, and the jump leads to where it already stands, so only its hop
  // shows.
  const auto offset = [&] { return glm::length(target.position()) + glm::length(target.scale() - kOne); };
  for (const auto& play : tweens) {
    play();
    Run(0.06f);
    EXPECT_GT(offset(), 0.1f);
    Run(1);
    EXPECT_NEAR(offset(), 0, 1e-6f);
  }
}

// Four ways to end early: the target goes, the linked object goes, the target of a sequence step
// that has not begun goes, or Kill is called. Each must report "killed" once and never "complete".
TEST_F(SceneTest, ATweenDiesWithoutCompletingWhenItsTargetOrLinkGoes) {
  Start(R"({"children": [{"name": "Target"}, {"name": "Link"}, {"name": "Killed"}]})");
  for (const Tween& tween : {Tween::MoveBy(At("Target"), kUp, 1), Tween::After(1, {}).Link(At("Link")),
                             Tween::Sequence().AppendWait(0.5f).Append(Tween::MoveBy(At("Target"), kUp, 1)),
                             Tween::MoveBy(At("Killed"), kUp, 1)}) {
    tween.OnComplete([] { Log::Info("complete"); }).OnKill([] { Log::Info("killed"); });
  }
  RunFrames();
  At("Target").Destroy();
  At("Link").Destroy();
  Tween::Kill(At("Killed"));
  // Longer than the slowest of them, the sequence of 1.5 seconds, so a survivor would have
  // completed.
  Run(2);
  EXPECT_EQ(TakeLog(), "killed killed killed killed");
}

TEST_F(SceneTest, ALoadReportsProgressThenReplacesTheSceneWithItsRoutinesTweensAndTimeScale) {
  Start(R"({"name": "A", "Tracer": {}})");
  const Ref<SceneObject> old = At("A");
  const RoutineHandle routine = At<Tracer>("A").Start(Narrate(0.5f));
  Tween::After(0.5f, [] { Log::Info("tween"); });
  app->time.scale = 0;

  app->LoadSceneAsync(0);
  std::vector<float> progress;
  // Counts on the reference going missing when the old scene is replaced. Loading goes on although
  // the time scale is 0.
  for (; old; RunFrames()) progress.push_back(app->LoadProgress().value());
  EXPECT_THAT(progress, ElementsAre(0, 0.45f, 0.9f));
  EXPECT_FALSE(app->LoadProgress());
  EXPECT_FALSE(routine);
  EXPECT_EQ(app->time.scale, 1);
  // The old scene is taken down completely before the new one creates anything.
  EXPECT_THAT(TakeLog(), HasSubstr("A.disable A.destroy A.create A.enable A.first"));

  // Time runs again at scale 1, so a tween left over from the old scene would end within this
  // second.
  Run(1);
  EXPECT_THAT(TakeLog(), Not(HasSubstr("tween")));
  EXPECT_THROW(app->LoadScene(1), DataError);
}

// The object made in OnDestroy is created and enabled as usual but goes in the same teardown,
// before any OnFirstFrame. The one child left is the new scene's own.
TEST_F(SceneTest, WhatALastCallbackMakesGoesWithTheOldScene) {
  Start(R"({"name": "A", "Litterer": {}})");
  app->LoadScene(0);
  RunFrames();
  EXPECT_EQ(TakeLog(), "Litter.create Litter.enable Litter.disable Litter.destroy");
  EXPECT_EQ(app->scene.root().children().size(), 1);
}

TEST_F(SceneTest, ASceneThatCannotBeBuiltLeavesTheOldOneToQuitInOrder) {
  Start(R"({"name": "A", "Tracer": {}})");
  // "Gadget" names no registered behaviour. The Tracer beside it is valid, yet must log nothing,
  // since no callback runs until the whole scene is built.
  content.Add("faulty", R"({"Tracer": {}, "children": [{"Gadget": {}}]})");
  content.settings.scenes.push_back("faulty");
  log.clear();
  app->LoadScene(1);
  // LoadScene only notes the request, so the failure appears in the next frame, before A gets any
  // callback in it. A stays alive and still receives OnQuit at the reset.
  EXPECT_THROW(RunFrames(), DataError);
  app.reset();
  EXPECT_EQ(TakeLog(), "A.quit A.disable A.destroy");
}

}  // namespace
