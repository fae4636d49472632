#pragma once

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "game/prelude.h"

namespace Snippets::Tutorial {

class TutorialSystem;

/// One thing for the player to do. It watches for that, and completes itself.
class TutorialStep : public Described {
 public:
  Signal<> CompleteEvent;

  /// Every frame, while the step runs.
  virtual void OnUpdate() = 0;
  virtual void Begin(TutorialSystem& runner);

 protected:
  virtual void OnBegin() = 0;
  virtual void OnComplete() = 0;
  virtual void Complete();

  Ref<TutorialSystem> system;
};

/// Written like a behaviour, as its registered class with its fields: {"TestStep1": {}}.
void Read(const Reader& reader, std::unique_ptr<TutorialStep>& step);

/// Steps that are remembered as one: a node that was left half done starts over.
class TutorialNode final : public Asset {
 public:
  const std::string& Key() const { return name; }
  const std::vector<std::unique_ptr<TutorialStep>>& Steps() const { return steps; }

  void Describe(Members& members) override { members("steps", steps); }
  void Load(Content& content, const std::string& path) override;

 private:
  std::vector<std::unique_ptr<TutorialStep>> steps;
};

struct TutorialData {
  /// In the order of their completion.
  std::vector<std::string> CompletedNodes;

  void Describe(Members& members) { members("CompletedNodes", CompletedNodes); }
};

/// Keeps the keys of the completed nodes in the preferences.
class TutorialDataController {
 public:
  TutorialDataController();

  const std::vector<std::string>& CompletedNodes() const { return data.CompletedNodes; }
  bool HasKey(const std::string& key) const { return nodesMap.contains(key); }
  void CompleteNode(const std::string& key);
  /// In memory only, until the next node is completed.
  void Reset();

 private:
  static constexpr const char* saveKey = "TutorialDataController";

  TutorialData data;
  std::set<std::string> nodesMap;
};

/// Runs the nodes that are not completed yet, step by step, once its owner has called Begin().
class TutorialSystem final : public Behaviour {
 public:
  Signal<TutorialStep&> OnStepBegin, OnStepComplete;

  void Begin();

  // Hooks for trying a step out. They change nothing in the tutorial.
  void TestStep() {}
  void TestStep(const TutorialNode* testedNode, TutorialStep* testedStep);

  void Describe(Members& members) override;
  void OnFrame() override;
  /// The steps belong to the content, which outlives the scene.
  void OnDestroy() override { ExitStep(); }

 private:
  TutorialStep& Step() const { return *node->Steps()[stepIndex]; }
  const TutorialNode* FirstOpenNode() const;
  bool IsTutorialCompleted() const;
  void SelectNode();
  void BeginStep();
  void CompleteStepAndContinue();
  void CompleteStep();
  void ExitStep();

  std::vector<const TutorialNode*> nodes;
  const TutorialNode* node = nullptr;
  size_t stepIndex = 0;
  const TutorialNode* debugNode = nullptr;
  TutorialStep* debugStep = nullptr;
  std::optional<TutorialDataController> dataController;
  Subscription stepCompletion{};
  bool shouldUpdate = false;
};

}  // namespace Snippets::Tutorial
