/*
 * Start-up steps that read the scene or the save and hand the result to Bootstrap through its
 * fields and events. States come first, then the player's data. Injection only subscribes in
 * Process() and does its work on GamePreStartEvent, so it picks up whatever has joined
 * itemsToInject by then. The camera step stands apart: it records each camera's lens value once
 * and derives every fitted value from that record.
 */
#include "game/framework/installers.h"

#include <algorithm>
#include <set>

#include "game/framework/game_system.h"
#include "game/framework/save_extension.h"

namespace Tolvane {
namespace {

// Returns a reference, so that the same choice serves to read the base value in Record() and to
// write the fitted one in Resize().
float& LensOf(Camera& camera) { return camera.orthographic ? camera.orthographicSize : camera.fieldOfView; }

}  // namespace

void GameStateInstaller::Process() {
  Bootstrap& bootstrap = *Bootstrap::Instance();
  const auto components = FindAllInScene<GameStateComponent>();
  fsm = std::make_shared<Bootstrap::StateMachine>();

  std::set<GameStateID> seen;
  for (const Ref<GameStateComponent> component : components) {
    // insert() reports false for an ID already in the set, so a repeat stops start-up before its
    // state is created or subscribed.
    if (!seen.insert(component->ID()).second) {
      throw std::runtime_error(fmt::format("the scene has a second state {}", EnumName(component->ID())));
    }
    const std::shared_ptr<GameState> state = component->CreateState();
    fsm->AddState(state->ID, state);
    // Each callback shares ownership of the state. Every state hears of every entry and exit, with
    // the ID concerned, not just of its own.
    fsm->OnStateEnter.Add([state](GameStateID id) { state->EnterState(id); });
    fsm->OnStateExit.Add([state](GameStateID id) { state->ExitState(id); });
    bootstrap.GameStartEvent.Add([state] { state->GameStart(); });
    bootstrap.GameEndEvent.Add([state] { state->GameEnd(); });
  }
  // A second pass, because a state may name others that stand later in the scene's list; all must
  // be in the machine before StatesOf() looks them up.
  for (const Ref<GameStateComponent> component : components) {
    if (!component->UseAdditionalStates()) continue;
    fsm->GetState(component->ID())
        .JoinStates(StatesOf(component->AdditionalStatesInTheBegining()),
                    StatesOf(component->AdditionalStatesInTheEnd()));
  }

  // Without useArray the launch list has one entry, firstGameState, and gameStatesOrder is
  // ignored.
  bootstrap.launchStates = useArray ? gameStatesOrder : std::vector{firstGameState};
  bootstrap.fsm = fsm;
}

std::vector<GameState*> GameStateInstaller::StatesOf(const std::vector<GameStateID>& ids) const {
  std::vector<GameState*> states;
  // These pointers own nothing; the states are kept by the machine and by the callbacks added in
  // Process().
  for (const GameStateID id : ids) states.push_back(&fsm->GetState(id));
  return states;
}

void GameStateInstaller::Describe(Members& members) {
  members("useArray", useArray);
  members("firstGameState", firstGameState);
  members("gameStatesOrder", gameStatesOrder);
}

void PlayerDataInstaller::Process() {
  Bootstrap& bootstrap = *Bootstrap::Instance();
  data = std::make_shared<PlayerData>(Load());
  // Repaired before it is offered for injection, so that no system is handed the record as it was
  // loaded.
  data->Repair(*bootstrap.config);
  bootstrap.itemsToInject.push_back(data);
  bootstrap.SaveEvent.Add(this, &PlayerDataInstaller::Save);
}

PlayerData PlayerDataInstaller::Load() { return SaveExtension::Load(saveKey, PlayerData()); }

void PlayerDataInstaller::Save() const { SaveExtension::Save(*data, saveKey); }

void InjectionsInstaller::Process() {
  Bootstrap::Instance()->GamePreStartEvent.Add(this, &InjectionsInstaller::Inject);
}

void InjectionsInstaller::Inject() {
  struct Injector final : Members {
    void Field(std::string_view, void* field, const FieldType& type) override {
      for (const auto& item : items) type.offer(item, field);
    }
    std::vector<std::shared_ptr<Described>> items;
  } injector;

  // A copy, so that the additional assets do not end up in Bootstrap's own list.
  injector.items = Bootstrap::Instance()->itemsToInject;
  for (const AnyAsset& extra : additionalInjections) injector.items.push_back(Borrowed(*extra.asset));
  for (const auto& [name, system] : Bootstrap::Instance()->systems) system->Describe(injector);
}

void InjectionsInstaller::Describe(Members& members) {
  members("additionalInjections", additionalInjections);
}

void CameraInstaller::Process() {
  if (!scaleFOV) return;
  for (const Ref<Camera> camera : allCameras ? FindAllInScene<Camera>() : cameras) {
    if (!Record(*camera)) throw std::runtime_error(camera->object().Path() + " is listed twice");
  }
  Resize();
}

// Must see a camera before Resize() has altered it. A second entry would take a fitted value for
// the base, and the camera would be scaled twice.
bool CameraInstaller::Record(Camera& camera) {
  if (std::ranges::any_of(fovDictionary, [&](const auto& entry) { return entry.first == camera; })) {
    return false;
  }
  fovDictionary.emplace_back(camera, LensOf(camera));
  return true;
}

void CameraInstaller::AddCamera(Camera& camera, bool autoResize) {
  if (!scaleFOV) return;
  if (!Record(camera)) return Log::Info("Camera was already added");
  if (autoResize) Resize();
}

void CameraInstaller::Resize() {
  if (!scaleFOV) return Log::Info("Resize is disabled in Installer's settings");
  fittedScreen = App().device.ScreenSize();
  const float current = static_cast<float>(fittedScreen.x) / static_cast<float>(fittedScreen.y);
  float target = targetResolution.x / targetResolution.y;
  // With the default clamp of 0 to 1, a target of 1080x1920 keeps its 0.5625, while 1920x1080
  // (1.78) is cut to 1.
  if (clampAspectRatio) {
    target = target < screenRatioClamp.x ? screenRatioClamp.x : std::min(target, screenRatioClamp.y);
  }
  Log::Info("Current screen size is {0}x{1}. Aspect ratio is {2}", fittedScreen.x, fittedScreen.y, current);

  // A window that is wider than it is high shows more to the sides, or it would be left with a slit.
  const float fitted = std::min(current, 1.0f);
  // Starts from the recorded base, so repeated resizes do not add up. For a base of 60 degrees and
  // a target of 0.5625, the horizontal angle is about 36 degrees; a 1080x2400 screen (0.45) then
  // needs about 71.6 degrees vertically to show the same width.
  for (const auto& [camera, base] : fovDictionary) {
    const float horizontal = 2 * std::atan(std::tan(glm::radians(base) / 2) * target);
    LensOf(*camera) = glm::degrees(2 * std::atan(std::tan(horizontal / 2) / fitted));
  }
}

void CameraInstaller::OnFrame() {
  // A window, unlike a phone's screen, can change its shape during play.
  if (!fovDictionary.empty() && fittedScreen != App().device.ScreenSize()) Resize();
}

void CameraInstaller::Describe(Members& members) {
  members("scaleFOV", scaleFOV);
  members("allCameras", allCameras);
  members("clampAspectRatio", clampAspectRatio);
  members("cameras", cameras);
  members("targetResolution", targetResolution);
  members("screenRatioClamp", screenRatioClamp);
}

}  // namespace Tolvane
