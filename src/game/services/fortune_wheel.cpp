/*
 * Builds a wheel of equal slices from templates and spins it to a slice drawn beforehand. Prepare
 * loads parts and fixes the slice count, and CreateFortune then places the slices, the centre and
 * the pointer, so the two must run in that order. During a spin two routines work side by side:
 * RollWheel turns the wheel while StartFortune waits for _rotationIterations to run out. Slices
 * report their meetings with the pointer through RecieveLatestTick, which lowers that count, so
 * trigger contacts, not a computed angle, decide when a spin ends.
 */
#include "game/services/fortune_wheel.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/content/object_builder.h"
#include "engine/ui/rect.h"

namespace {

constexpr int kFewestPasses = 6, kMostPasses = 7;
constexpr float kSlowestSpeed = 70;  // degrees a second
/// The share of its top speed that a spin loses each second, for each pass that it has to make.
constexpr float kSlowdownPerPass = 0.01f;
/// The widget grows by its own size for each of these pixels of the screen's width.
constexpr int kWidthPerScaleStep = 180;

Template LoadPart(std::string_view name) {
  return App().content.LoadTemplate(fmt::format("ui/wheel/{}", name));
}

SceneObject& AddCentred(Template part, SceneObject& parent) {
  SceneObject& copy = Instantiate(part, &parent);
  copy.SetLocalPosition(kZero);
  return copy;
}

// The turn is added to the present rotation, about the object's own z axis. Normalizing keeps
// rounding errors from piling up over the many small turns of a spin.
void Turn(SceneObject& object, float degrees) {
  object.SetLocalRotation(glm::normalize(object.localRotation() * Euler({0, 0, degrees})));
}

void Enlarge(SceneObject& object, float factor) { object.SetLocalScale(object.localScale() * factor); }

Image& ImageIn(const SceneObject& part) { return SceneObject::Required(part.FindInChildren<Image>()); }

}  // namespace

void WheelElement::Describe(Members& members) {
  members("label", label);
  members("labelColor", labelColor);
  members("fontSize", fontSize);
  members("showLabelInWheel", showLabelInWheel);
  members("fillColor", fillColor);
  members("icon", icon);
}

FortuneWheel::FortuneWheel(std::vector<WheelElement> elements, float wheelSpeed, float wheelSize,
                           bool doubleChance, float labelOrientation, float labelOffset, float iconOffset,
                           float sliceThickness, PointerPosition pointerPosition, float pointerSize)
    : slices(std::move(elements)),
      wheelSize(wheelSize),
      pointerScaleSize(pointerSize),
      wheelSpeed(wheelSpeed),
      sliceThickness(sliceThickness),
      labelRotation(labelOrientation),
      iconOffset(iconOffset),
      labelOffset(labelOffset),
      pointerPositionIndex(pointerPosition) {
  // A base class member cannot stand in the initializer list, so it is set here.
  this->doubleChance = doubleChance;
}

void FortuneWheel::CheckTemplates() {
  // The loaded templates are dropped at once; only a failure to load matters here.
  for (const char* name : {"Pointer", "Circle", "Outline", "Center"}) LoadPart(name);
}

void FortuneWheel::Reset() {
  slices.assign(2, {});
  _pointerAsset = LoadPart("Pointer");
  // The sprite is read from a temporary copy of the pointer, since a template has no live Image to
  // ask.
  pointerIcon = ImageIn(*BuildObjects(*_pointerAsset.document)).sprite;
  font = &App().content.Load<Font>("Fonts/Roboto/Roboto-Regular SDF");
}

void FortuneWheel::OnCreate() {
  _centerAsset = LoadPart("Center");
  Prepare();
  if (createOnStart) CreateFortune();
}

void FortuneWheel::Prepare() {
  _pointerAsset = LoadPart("Pointer");
  _circleAsset = LoadPart("Circle");
  _outlineAsset = LoadPart("Outline");
  wheel = object().AddChild("Wheel");
  // Four elements with doubleChance make 8 slices, each with a share of 0.125 of the circle. There
  // must be at least one element, as the share divides by this count.
  _fortuneSize = static_cast<int>(slices.size()) * (doubleChance ? 2 : 1);
  _sliceProp = 1 / static_cast<float>(_fortuneSize);
}

void FortuneWheel::CreateFortune() {
  constexpr float kThicknessPerRimScale = 20;
  // CreateSlice fills _slicesStats, so a non-empty map means that the slices exist.
  if (!_slicesStats.empty()) throw std::logic_error("the wheel is built already");
  offsetDistance = {0, CIRCLE_RADIUS, 0};

  SceneObject& outline = AddCentred(_outlineAsset, *wheel);
  // The thickness is added to the scale rather than multiplied in: a thickness of 10 adds 0.5 to
  // it.
  outline.SetLocalScale(outline.localScale() + sliceThickness / kThicknessPerRimScale);
  outline.Get<Image>().color = sliceOutlineColor;
  for (int number = 0; number < _fortuneSize; ++number) CreateSlice(number);
  // The centre hangs on the widget and not on the turning part, so it stays still during a spin.
  // The same goes for the pointer.
  AddCentred(_centerAsset, object());
  // The division is between integers: a width of 1080 gives 6, and 1000 gives 5. Below 180 it
  // would give 0 and shrink the widget to nothing, hence the floor of 1.
  Enlarge(object(), static_cast<float>(std::max(App().device.ScreenSize().x / kWidthPerScaleStep, 1)));
  CreatePointer();
}

void FortuneWheel::CreateSlice(int number) {
  // With doubleChance the numbers run past the elements and start over: of 4 elements, slice 5
  // shows element 1.
  const WheelElement& element = slices[number % slices.size()];
  SceneObject& slice = AddCentred(_circleAsset, *wheel);
  slice.name = element.label;
  // Each slice sits one share further round than the one before. With 8 slices, number 0 turns by
  // 360 degrees, number 1 by 315 and number 2 by 270.
  Turn(slice, (1 - static_cast<float>(number) * _sliceProp) * 360);
  slice.Get<Slice>().SetStats({number, element.label});
  _slicesStats.emplace(number, element.label);

  Image& image = slice.Get<Image>();
  image.fillAmount = _sliceProp;
  image.color = element.fillColor;
  image.outlineDistance = {sliceThickness, -sliceThickness};
  image.outlineColor = sliceOutlineColor;

  FillLabel(SceneObject::Required(slice.FindInChildren<Text>()), element);
  // The circle template's first child must carry the icon's Image; createdSlices keeps that same
  // child.
  FillIcon(slice.Child(0).Get<Image>(), element);
  createdSlices.emplace_back(slice.Child(0));
}

void FortuneWheel::FillLabel(Text& label, const WheelElement& element) const {
  Turn(label.object(), labelRotation);
  label.color = element.labelColor;
  label.fontSize = element.fontSize;
  label.font = font;
  label.outlineColor = {0, 0, 0, 1};
  label.outlineWidth = 0.3f;
  if (!element.showLabelInWheel) return label.object().SetActive(false);
  label.text = element.label;
  label.object().SetLocalPosition({14, 25, offsetDistance.z * labelOffset});
}

void FortuneWheel::FillIcon(Image& icon, const WheelElement& element) const {
  constexpr float kSlicesAtTrueSize = 6, kLargestScale = 1.2f;
  SceneObject& holder = icon.object();
  if (!element.icon) return holder.SetActive(false);
  holder.Get<Rect>().SetSize({150, 150});
  holder.SetLocalPosition({20, offsetDistance.y * iconOffset, offsetDistance.z * iconOffset});
  holder.SetLocalRotation(Euler({0, 0, -35}));
  // The icon shrinks as slices get narrower: 8 slices give 0.75 and 6 give 1. Four would give 1.5,
  // which the cap cuts to 1.2.
  Enlarge(holder, std::min(_sliceProp * kSlicesAtTrueSize, kLargestScale));
  icon.sprite = element.icon;
  icon.keepAspect = true;
}

void FortuneWheel::CreatePointer() {
  constexpr float kDistance = 60;
  SceneObject& pointer = Instantiate(_pointerAsset, &object());
  Enlarge(pointer, wheelSize * pointerScaleSize);
  ImageIn(pointer).sprite = pointerIcon;

  // The pointer object only moves; its first child takes the turn, so the template must have one.
  const auto place = [&](Vec2 position, float degrees) {
    pointer.SetLocalPosition({position, 0});
    Turn(pointer.Child(0), degrees);
  };
  const Vec3 own = object().localPosition();
  switch (pointerPositionIndex) {
    case PointerPosition::Top:
      return place({0, own.y + kDistance}, 180);
    case PointerPosition::Botton:
      return place({0, own.y - kDistance}, 0);
    case PointerPosition::Right:
      return place({own.x + kDistance, 0}, 90);
    case PointerPosition::Left:
      return place({own.x - kDistance, 0}, 270);
    case PointerPosition::Center:
      return place({0, 0}, 0);
  }
}

Routine FortuneWheel::StartFortune() {
  // A call during a spin ends at once and leaves the running spin, its choice and its count alone.
  if (_isSpinning) co_return;
  _isSpinning = true;
  // The upper bound is exclusive, hence the added 1.
  _rotationIterations = App().random.Int(kFewestPasses, kMostPasses + 1);
  // The remainder maps a second copy to the first: with 4 elements shown twice, a draw of 6 picks
  // slice 2. Elements stay equally likely, and only the first copy's contacts are counted.
  _randomSelectedChioceID = App().random.Int(0, _fortuneSize) % static_cast<int>(slices.size());
  // RollWheel derives its slowdown from the count, so the count has to be set before this.
  Start(RollWheel());

  // This routine belongs to whoever started it, and so can outlive the wheel.
  const Ref<FortuneWheel> self = this;
  while (self && _rotationIterations > 0) co_await NextFrame();
  if (!self) co_return;

  _isSpinning = false;
  // The result is stored and the flag cleared before the signal goes out, so a listener can
  // already read the result.
  _result = {_latestTickStats, _slicesStats.at(_latestTickStats)};
  OnWheelStopped.Raise(_latestTickStats);
}

Routine FortuneWheel::RollWheel() {
  const Time& time = App().time;
  // Worked out once, before contacts lower the count. At a speed of 200, six passes give 200 *
  // 0.01 * 6 = 12 degrees a second lost each second, and seven give 14.
  const float deceleration = wheelSpeed * kSlowdownPerPass * static_cast<float>(_rotationIterations);
  float speed = wheelSpeed;
  while (_rotationIterations > 0) {
    Turn(*wheel, speed * time.unscaledDelta);
    // Without the floor the wheel could stop, or turn backwards, before the last pass, and
    // StartFortune would wait forever.
    speed = std::max(speed - deceleration * time.unscaledDelta, kSlowestSpeed);
    co_await NextFrame();
  }

  // The chosen slice has just reached the pointer; half a slice more brings its middle there.
  for (float degreesLeft = _sliceProp * 360 / 2; degreesLeft > 0;) {
    // Runs at half the speed that was left. With 8 slices there are 22.5 degrees to go; the cap on
    // the step makes the wheel end exactly there, whatever the frame time.
    const float step = std::min(speed / 2 * time.unscaledDelta, degreesLeft);
    Turn(*wheel, step);
    degreesLeft -= step;
    co_await NextFrame();
  }
}

void FortuneWheel::RecieveLatestTick(int id) {
  _latestTickStats = id;
  // Contacts outside a spin can take the count below zero. The loops test for more than zero, and
  // the next spin sets it afresh.
  if (id == _randomSelectedChioceID) --_rotationIterations;
}

std::optional<std::string> FortuneWheel::GetLatestResult() const {
  // The label is that of the last finished spin, also while a new one is running.
  if (_result) return _result->second;
  Log::Warning("The wheel has no result yet");
  return std::nullopt;
}

void FortuneWheel::Describe(Members& members) {
  FortuneMachine::Describe(members);
  members("slices", slices);
  members("wheelSize", wheelSize);
  members("wheelSpeed", wheelSpeed);
  members("sliceThickness", sliceThickness);
  members("labelRotation", labelRotation);
  members("iconOffset", iconOffset);
  members("labelOffset", labelOffset);
  members("pointerScaleSize", pointerScaleSize);
  members("createOnStart", createOnStart);
  members("sliceOutlineColor", sliceOutlineColor);
  members("pointerIcon", pointerIcon);
  members("font", font);
  members("pointerPositionIndex", pointerPositionIndex);
}

void Slice::OnTriggerEnter2D(SceneObject& other) {
  // The reference is looked up on the slice's first frame, so a contact before that goes
  // uncounted.
  if (fortuneWheel) fortuneWheel->RecieveLatestTick(stats.first);
  // Something without an Animator still counts as a contact, but gets no kick.
  if (Animator* animator = other.Find<Animator>()) animator->SetTrigger("Kick");
}

Routine FortuneWheelManager::SpinAndShowResult() {
  const RoutineHandle spin = Start(fortuneWheel->StartFortune());
  while (spin) co_await NextFrame();
  // The label or the wheel may have been destroyed during the wait.
  if (!resultLabel || !fortuneWheel) co_return;
  // If another spin was already running, StartFortune returns at once, and this shows the result
  // before it, or an empty text when there is none.
  resultLabel->text = fortuneWheel->GetLatestResult().value_or("");
  Log::Info("{}", resultLabel->text);
}

void FortuneWheelManager::Describe(Members& members) {
  members("fortuneWheel", fortuneWheel);
  members("resultLabel", resultLabel);
  members.Method("Spin", [this] { Spin(); });
}

void FortuneCreator::Create() {
  // The wheel must have createOnStart off, because CreateFortune throws on a wheel that is already
  // built.
  FortuneWheel& widget = object().Get<FortuneWheel>();
  widget.Prepare();
  widget.CreateFortune();
}

void FortuneCreator::Describe(Members& members) {
  members.Method("Create", [this] { Create(); });
}
