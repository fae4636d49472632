/*
 * Runs the game's loop and owns its interface, graphics and physics. Frame wraps RunFrame, which
 * first moves a pending scene load on, then sets the clock, and then updates the systems in a
 * fixed order. LoadScene merely notes a request, so code that calls it finishes its frame in the
 * old scene. One application exists at a time and is found through Detail::currentApplication.
 */
#include "engine/application.h"

#include <algorithm>
#include <exception>

#include "engine/animation/animator.h"
#include "engine/content/object_builder.h"
#include "engine/graphics/graphics.h"
#include "engine/physics/physics.h"
#include "engine/ui/ui.h"

namespace Engine {
namespace {

constexpr float kParsedProgress = 0.45f;

}  // namespace

Application::Application(Content& content, Preferences& preferences, Device& device, uint64_t seed)
    : content(content), preferences(preferences), device(device), random(seed) {
  if (Detail::currentApplication) throw std::logic_error("there is an application already");
  // Set before the systems are built, so that their constructors already find the application.
  Detail::currentApplication = this;
  ownUi = std::make_unique<Ui>();
  ownGraphics = std::make_unique<Graphics>();
  ownPhysics = std::make_unique<Physics>();
}

Application::~Application() {
  // Every object still exists while the behaviours hear of the end, and the pointer is cleared
  // last, so callbacks can still reach the application.
  scene.Broadcast([](Behaviour& behaviour) { behaviour.OnQuit(); });
  scene.Unload(/*evenKeptObjects=*/true);
  Detail::currentApplication = nullptr;
}

void Application::Start() {
  preferences.AllOrNothing([this] {
    LoadScene(0);
    // Carries out the load that was just requested, with no time passing.
    Frame(0);
    // Counts the faults that were reported and not thrown, which would otherwise go unnoticed
    // here.
    if (failures == 0) return;
    scene.Unload(/*evenKeptObjects=*/true);
    throw std::runtime_error("the game could not start");
  });
}

void Application::Frame(float seconds) {
  try {
    RunFrame(seconds);
  } catch (const ContentError&) {
    // As after a failed start: what the scene's last callbacks write is dropped, and the fault goes on.
    const std::exception_ptr fault = std::current_exception();
    preferences.AllOrNothing([&] {
      scene.Unload(/*evenKeptObjects=*/true);
      std::rethrow_exception(fault);
    });
  }
}

void Application::RunFrame(float seconds) {
  ++time.frame;
  if (load) AdvanceLoad();
  // The upper limit keeps a long stall from turning into one huge step.
  time.unscaledDelta = std::clamp(seconds, 0.0f, Time::kLongestFrame);
  time.delta = time.paused ? 0 : time.unscaledDelta * time.scale;
  time.now += time.delta;

  ui().Update();
  scene.RunFirstFrames();
  RunPhysicsSteps();
  scene.RunFrame();
  scene.routines.Update();
  scene.tweens.Update();
  physics().Report2DOverlaps();
  // After the behaviours' frame, so that states they chose show at once, and before the late
  // frame, which sees the parts posed.
  animators.ForEach([this](Animator& animator) { animator.Advance(time.delta); });
  scene.RunLateFrame();
  graphics().Update();

  scene.EndFrame();
  // Last, so that everything above works with the same input.
  input.EndFrame();
}

void Application::RunPhysicsSteps() {
  // What is too short for a step is carried over: 2.5 steps' worth of time runs two steps, and the
  // 0.5 left is passed to ShowBodies.
  unsimulatedTime += time.delta;
  // During the steps time.delta is the length of a step; the frame's own value is put back
  // afterwards.
  const float frameDelta = std::exchange(time.delta, Time::kPhysicsStep);
  for (; unsimulatedTime >= Time::kPhysicsStep; unsimulatedTime -= Time::kPhysicsStep) {
    physics().ShowBodies(1);
    scene.RunPhysicsStep();
    physics().Step();
  }
  physics().ShowBodies(unsimulatedTime / Time::kPhysicsStep);
  time.delta = frameDelta;
}

void Application::SetFocus(bool hasFocus) {
  scene.Broadcast([hasFocus](Behaviour& behaviour) { behaviour.OnFocus(hasFocus); });
}

void Application::LoadScene(int index) {
  if (index < 0 || index >= std::ssize(content.settings.scenes)) {
    throw DataError(fmt::format("settings.json: at /scenes: expected a scene {}", index));
  }
  // Replaces a request that is still pending, along with any objects built for it.
  load = SceneLoad{content.settings.scenes[index]};
}

void Application::LoadSceneAsync(int index) {
  LoadScene(index);
  load->spread = true;
}

std::optional<float> Application::LoadProgress() const {
  return load ? std::optional(load->progress) : std::nullopt;
}

// An ordinary load runs through in one call. A spread one takes three frames: one opens the file,
// one builds the objects, and one swaps the scenes.
void Application::AdvanceLoad() {
  const Document& document = content.Open(load->path);
  if (load->spread && load->progress < kParsedProgress) {
    load->progress = kParsedProgress;
    return;
  }
  if (!load->objects) {
    load->objects = BuildObjects(document);
    load->progress = kReadyProgress;
    if (load->spread) return;
  }
  std::unique_ptr<SceneObject> objects = std::move(load->objects);
  // Cleared before the old scene is unloaded, so that a load requested by its last callbacks is
  // not wiped out.
  load.reset();
  scene.Unload(/*evenKeptObjects=*/false);
  graphics().DropParticles();
  // Slow motion or the like from the old scene must not carry over.
  time.scale = 1;
  scene.root().Adopt(std::move(objects));
  // Before any input: a tap must not reach a screen that the new scene has yet to close.
  scene.RunFirstFrames();
}

void Application::ReportFailure(const std::string& where, const std::exception& error) {
  // Start reads this count to decide whether the game came up.
  ++failures;
  Log::Error("{}: {}", where, error.what());
}

}  // namespace Engine
