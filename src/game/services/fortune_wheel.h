#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/ui/graphic.h"
#include "game/prelude.h"

/// A slice's number and its label.
using SliceStats = std::pair<int, std::string>;

/// What one slice of a wheel shows.
struct WheelElement {
  std::string label = "50";
  Color labelColor{0, 0, 0, 1};
  float fontSize = 5;
  bool showLabelInWheel = true;
  Color fillColor;
  const Sprite* icon = nullptr;

  void Describe(Members& members);
};

/// A widget that draws one of its elements by lot.
class FortuneMachine : public Behaviour {
 public:
  /// Each element is shown twice.
  bool doubleChance = false;

  virtual void CreateFortune() = 0;
  virtual Routine StartFortune() = 0;
  virtual std::optional<std::string> GetLatestResult() const = 0;
  virtual int GetLatestResultID() const = 0;

  void Describe(Members& members) override { members("doubleChance", doubleChance); }
};

/// A wheel of equal slices under a fixed pointer. A spin picks its slice first, and turns, on unscaled time,
/// until that slice's trigger has met the pointer six or seven times.
class FortuneWheel final : public FortuneMachine {
 public:
  enum class PointerPosition { Top, Botton, Right, Left, Center };
  static constexpr float CIRCLE_RADIUS = 55;

  FortuneWheel() = default;
  FortuneWheel(std::vector<WheelElement> elements, float wheelSpeed, float wheelSize, bool doubleChance,
               float labelOrientation, float labelOffset, float iconOffset, float sliceThickness,
               PointerPosition pointerPosition, float pointerSize);

  std::vector<WheelElement> slices;
  /// The icon object of each slice.
  std::vector<Ref<SceneObject>> createdSlices;
  /// With the slice's number, while the wheel is still turning to that slice's middle.
  Signal<int> OnWheelStopped;
  bool _isSpinning = false;

  /// Throws if a template that a wheel loads by name is missing or faulty.
  static void CheckTemplates();

  /// A wheel can be built only once.
  void CreateFortune() override;
  /// Ends without a notice if the wheel is destroyed on the way.
  Routine StartFortune() override;
  /// None, with a warning, before the first spin.
  std::optional<std::string> GetLatestResult() const override;
  /// Throws before the first spin.
  int GetLatestResultID() const override { return _result.value().first; }
  /// Counts a slice's meeting with the pointer.
  void RecieveLatestTick(int id);
  /// Gives a new wheel something to show.
  void Reset();

  void Describe(Members& members) override;
  void OnCreate() override;

 private:
  friend class FortuneCreator;

  void Prepare();
  void CreateSlice(int number);
  void FillLabel(Text& label, const WheelElement& element) const;
  void FillIcon(Image& icon, const WheelElement& element) const;
  void CreatePointer();
  Routine RollWheel();

  /// These two multiply the pointer's scale.
  float wheelSize = 3, pointerScaleSize = 1;
  /// Degrees a second, at the start of a spin.
  float wheelSpeed = 200;
  float sliceThickness = 0;
  float labelRotation = 0;
  /// In radii.
  float iconOffset = 2;
  float labelOffset = 1;
  bool createOnStart = true;
  Color sliceOutlineColor;
  const Sprite* pointerIcon = nullptr;
  const Font* font = nullptr;
  PointerPosition pointerPositionIndex = PointerPosition::Top;

  Template _circleAsset, _pointerAsset, _outlineAsset, _centerAsset;
  /// The part that turns.
  Ref<SceneObject> wheel;
  Vec3 offsetDistance{0};
  int _fortuneSize = 0;
  float _sliceProp = 0;
  std::map<int, std::string> _slicesStats;

  /// Passes of the chosen slice that are still to come.
  int _rotationIterations = 0;
  int _randomSelectedChioceID = -1;
  int _latestTickStats = 0;
  std::optional<SliceStats> _result;
};

/// Tells its wheel when it meets the pointer, and flicks the pointer.
class Slice final : public Behaviour {
 public:
  void SetStats(SliceStats value) { stats = std::move(value); }

  void OnFirstFrame() override { fortuneWheel = ParentOf(ParentOf(*this)).Find<FortuneWheel>(); }
  void OnTriggerEnter2D(SceneObject& other) override;

 private:
  Ref<FortuneWheel> fortuneWheel;
  SliceStats stats;
};

/// Tries a wheel out: spins it and shows the result.
class FortuneWheelManager final : public Behaviour {
 public:
  void Spin() { Start(SpinAndShowResult()); }

  void Describe(Members& members) override;

 private:
  Routine SpinAndShowResult();

  Ref<FortuneWheel> fortuneWheel;
  Ref<Text> resultLabel;
};

/// Builds the wheel on its object on demand.
class FortuneCreator final : public Behaviour {
 public:
  void Create();

  void Describe(Members& members) override;
};
