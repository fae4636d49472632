/*
 * Runs tutorial nodes step by step and records each node once its last step is done. The system
 * subscribes to the current step's CompleteEvent and updates that step every frame; completion
 * unsubscribes, advances the index and begins the next step, taking the first unrecorded node when
 * one is finished. The shouldUpdate flag also marks that a subscription is live.
 */
#include "game/samples/tutorial.h"

#include <algorithm>

#include "game/framework/save_extension.h"

namespace Snippets::Tutorial {

void TutorialStep::Begin(TutorialSystem& runner) {
  system = runner;
  Log::Info("Tutorial step {} begins", ClassName(typeid(*this)));
  OnBegin();
}

void TutorialStep::Complete() {
  Log::Info("Tutorial step {} completed", ClassName(typeid(*this)));
  OnComplete();
  CompleteEvent.Raise();
}

void Read(const Reader& reader, std::unique_ptr<TutorialStep>& step) {
  const Registry::Class* type =
      reader.MemberCount() == 1 ? reader.content().registry.Find(reader.Key(0)) : nullptr;
  std::unique_ptr<Described> made = type ? type->make() : nullptr;
  // A dynamic_cast of null gives null, so this one test covers a wrong number of keys, an unknown
  // class and a class that is not a step.
  if (!dynamic_cast<TutorialStep*>(made.get())) reader.Expected("one key, the class of a tutorial step");
  step.reset(static_cast<TutorialStep*>(made.release()));
  Read(reader.Value(0), *step);
}

void TutorialNode::Load(Content& content, const std::string& path) {
  Asset::Load(content, path);
  // Step() indexes the list without a check, so a node without steps must be caught at loading.
  if (steps.empty()) Reader(content.Open(path)).Expected("at least one step");
}

// The set is built from data, which is ready by then because it is declared first.
TutorialDataController::TutorialDataController()
    : data(SaveExtension::Load(saveKey, TutorialData(), TextForm::Json)),
      nodesMap(data.CompletedNodes.begin(), data.CompletedNodes.end()) {}

void TutorialDataController::CompleteNode(const std::string& key) {
  Log::Info("Node with key: {} completed", key);
  data.CompletedNodes.push_back(key);
  nodesMap.insert(key);
  SaveExtension::Save(data, saveKey, TextForm::Json);
}

void TutorialDataController::Reset() {
  data.CompletedNodes.clear();
  nodesMap.clear();
}

void TutorialSystem::Describe(Members& members) {
  members("nodes", nodes);
  members.Method("Begin", [this] { Begin(); });
}

void TutorialSystem::Begin() {
  ExitStep();  // or a step that is running already would complete twice
  dataController.emplace();
  if (IsTutorialCompleted()) return;
  SelectNode();
  BeginStep();
}

void TutorialSystem::TestStep(const TutorialNode* testedNode, TutorialStep* testedStep) {
  debugNode = testedNode;
  debugStep = testedStep;
}

void TutorialSystem::OnFrame() {
  if (shouldUpdate) Step().OnUpdate();
}

const TutorialNode* TutorialSystem::FirstOpenNode() const {
  const auto open = std::ranges::find_if(
      nodes, [this](const TutorialNode* each) { return !dataController->HasKey(each->Key()); });
  return open == nodes.end() ? nullptr : *open;
}

bool TutorialSystem::IsTutorialCompleted() const {
  if (FirstOpenNode()) return false;
  Log::Info("Tutorial passed");
  return true;
}

void TutorialSystem::SelectNode() {
  const TutorialNode* open = FirstOpenNode();
  // If the open node is already current, its step index is kept, so calling Begin again resumes at
  // the same step.
  if (!open || open == node) return;
  node = open;
  stepIndex = 0;
}

void TutorialSystem::BeginStep() {
  // After the last node, SelectNode leaves `node` on the finished one, so this test is what ends
  // the run.
  if (IsTutorialCompleted()) return;
  TutorialStep& step = Step();
  stepCompletion = step.CompleteEvent.Add(this, &TutorialSystem::CompleteStepAndContinue);
  shouldUpdate = true;  // first, since a step may complete as it begins
  step.Begin(*this);
  OnStepBegin.Raise(step);
}

void TutorialSystem::CompleteStepAndContinue() {
  CompleteStep();
  BeginStep();
}

void TutorialSystem::CompleteStep() {
  // Must come before the index moves, because it unsubscribes from whichever step Step() returns.
  ExitStep();
  OnStepComplete.Raise(Step());
  if (++stepIndex < node->Steps().size()) return;
  // Recorded before SelectNode, which would otherwise find this node still open and stay on it.
  dataController->CompleteNode(node->Key());
  stepIndex = 0;
  SelectNode();
}

void TutorialSystem::ExitStep() {
  // Clearing the flag makes a second call harmless, and testing it first avoids Step() while no
  // node is selected.
  if (std::exchange(shouldUpdate, false)) Step().CompleteEvent.Remove(stepCompletion);
}

}  // namespace Snippets::Tutorial
