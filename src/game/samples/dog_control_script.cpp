/*
 * Drives an animal from the keyboard, with the animator's current state as the state machine. Each
 * frame places the camera, applies gravity and asks the animator which tags are set; the first set
 * tag limits the frame to the handlers of that action, and without one all handlers run. A handler
 * both starts its action on a key press and carries it on, fading to the next state once a clip
 * has played long enough. Vertical speed is kept in _MoveDirection between frames, while walking
 * speed is cleared after each move.
 */
#include "game/samples/dog_control_script.h"

#include "engine/physics/physics.h"

namespace Sample {
namespace {

constexpr Vec3 kCameraOffset{0, 0.5f, 3};
constexpr float kGravity = -5;
// Units a second.
constexpr float kWalkSpeed = 1;
constexpr float kRunSpeed = 4;
constexpr float kJumpSpeed = 3;
constexpr float kGroundedFallSpeed = -0.5f;
constexpr float kTurnPerFrame = 0.5f;  // degrees
constexpr float kGroundRayStart = 0.1f;
constexpr float kGroundRayLength = 0.3f;

bool Held(Key key) { return App().input.IsHeld(key); }
bool Pressed(Key key) { return App().input.WasPressed(key); }
bool Released(Key key) { return App().input.WasReleased(key); }
bool HeldUpOrDown() { return Held(Key::Up) || Held(Key::Down); }
bool HeldLeftOrRight() { return Held(Key::Left) || Held(Key::Right); }

}  // namespace

void DogControlScript::OnFirstFrame() {
  _Animator = object().Get<Animator>();
  _Ctrl = object().Get<CharacterController>();
  _View_Camera = App().scene.root().At("Main Camera");
  // STATUS refreshes only the entries that exist, so each tag needs one before the first frame.
  for (const Tag tag : EnumValues<Tag>()) _Status[tag] = false;
}

void DogControlScript::OnFrame() {
  CAMERA();
  GRAVITY();
  STATUS();
  for (const auto& [tag, isSet] : _Status) {
    // The map is sorted by enum value, which makes the order of Tag the precedence: with Damage
    // and Attack both set, only Damage is continued.
    if (isSet) return Continue(tag);
  }
  MOVE();
  JUMP();
  DAMAGE();
  ATTACK();
  BARK();
  HEAD_SHAKE();
  HOWLING();
  SIT();
  STOP();
}

// The offset is in world axes, so the camera does not swing round when the animal turns.
void DogControlScript::CAMERA() { _View_Camera->SetPosition(object().position() + kCameraOffset); }

void DogControlScript::GRAVITY() {
  float& rise = _MoveDirection.y;
  // On the ground the speed is held at -0.5 or above instead of 0, which keeps the controller
  // pressed down. A take-off speed of 3 passes through std::max unchanged; in the air 5 is lost
  // each second, so the rise ends after about 0.6 seconds.
  rise = _Ctrl->IsGrounded() ? std::max(rise, kGroundedFallSpeed) : rise + kGravity * App().time.delta;
  _Ctrl->Move(_MoveDirection * App().time.delta);
}

void DogControlScript::STATUS() {
  for (auto& [tag, isSet] : _Status) isSet = _Animator->HasTag(EnumName(tag));
}

void DogControlScript::Continue(Tag action) {
  switch (action) {
    case Tag::Jump:
      MOVE();
      return JUMP();
    case Tag::Damage:
      return DAMAGE();
    case Tag::Stop:
      return STOP();
    case Tag::Attack:
      return ATTACK();
    case Tag::Bark:
      return BARK();
    case Tag::HeadShake:
      return HEAD_SHAKE();
    case Tag::Howling:
      return HOWLING();
    case Tag::Sit:
      // HOWLING runs too because W is also accepted in the sit state, and howling_sit has to be
      // led back to sit.
      SIT();
      return HOWLING();
  }
}

void DogControlScript::MOVE() {
  const bool running = Held(Key::Z), left = Held(Key::Left), right = Held(Key::Right);
  const bool jumping = _Animator->IsInState("jump");
  _Animator->SetFloat("Speed", running ? 1 : 0);
  // On the ground the animal walks only in the move state; off the ground any state will do, so a
  // jump can travel forward.
  if (Held(Key::Up) && (_Animator->IsInState("move") || !CheckGrounded())) {
    MOVE_XZ(object().forward() * (running ? kRunSpeed : kWalkSpeed));
    // Without this reset, GRAVITY would apply the walking velocity again in the next frame, even
    // after Up is released.
    MOVE_RESET();
  }
  if (Pressed(Key::Up) && CheckGrounded() && !jumping) FadeTo("move");
  if (left != right) {
    object().SetRotation(Euler(kUp * (right ? kTurnPerFrame : -kTurnPerFrame)) * object().rotation());
  }
  // Turning on the spot borrows the walking animation, started by the first press of a side arrow.
  if (!HeldUpOrDown()) {
    const bool startedTurning = (Pressed(Key::Right) && !left) || (Pressed(Key::Left) && !right);
    if (_Ctrl->IsGrounded() && startedTurning) FadeTo("move");
    if (!_Ctrl->IsGrounded() && left && right && !jumping) FadeTo("idle");
  }
  KEY_UP();
}

void DogControlScript::MOVE_XZ(Vec3 velocity) {
  _MoveDirection = {velocity.x, _MoveDirection.y, velocity.z};
  _Ctrl->Move(_MoveDirection * App().time.delta);
}

void DogControlScript::MOVE_RESET() { _MoveDirection.x = _MoveDirection.z = 0; }

void DogControlScript::KEY_UP() {
  if (!CheckGrounded()) return;
  if (Released(Key::Up)) {
    if (!HeldLeftOrRight()) FadeTo("idle");
  } else if (!HeldUpOrDown() && (Released(Key::Right) || Released(Key::Left))) {
    // With one side arrow still held the turn goes on, so the walking animation stays; otherwise
    // the animal comes to rest.
    FadeTo(HeldLeftOrRight() ? "move" : "idle");
  }
}

bool DogControlScript::CheckGrounded() const {
  // The ray starts 0.1 above the position and is 0.3 long, so ground up to 0.2 below still counts
  // when the controller reports none.
  return _Ctrl->IsGrounded() ||
         App().physics().Raycast(object().position() + kUp * kGroundRayStart, -kUp, kGroundRayLength);
}

void DogControlScript::JUMP() {
  // The transition test also covers the take-off fade of 0.1 seconds, when the ray can still reach
  // the ground and the jump would otherwise be ended at once.
  if (!CheckGrounded() || _Animator->IsInTransition()) return;
  if (Pressed(Key::S)) TakeOff();
  // Being in the jump state near the ground with no fade running counts as landing.
  if (_Animator->IsInState("jump")) FadeTo(HeldUpOrDown() || HeldLeftOrRight() ? "move" : "idle");
}

void DogControlScript::TakeOff() {
  FadeTo("jump");
  // GRAVITY keeps this speed in the next frame even if the controller is still grounded, since it
  // takes the larger of 3 and -0.5.
  _MoveDirection.y = kJumpSpeed;
  Start(JumpPose());
}

// Raises the JumpPose parameter from 0 to 1 over about a second, one step a frame. The last step
// may go slightly past 1.
Routine DogControlScript::JumpPose() {
  for (float time = 0; time < 1;) {
    time += App().time.delta;
    _Animator->SetFloat("JumpPose", time);
    co_await NextFrame();
  }
}

void DogControlScript::DAMAGE() {
  if (Pressed(Key::Q)) FadeTo("damage");
  if (_Animator->HasTag("Damage") && _Animator->NormalizedTime() >= 1 && !_Animator->IsInTransition()) {
    FadeTo("idle");
  }
}

// Each Chain call tests the current state, so calling all three every frame moves the attack
// along: one charge, one and a half attacks, a brief shift, then a slower fade to idle.
void DogControlScript::ATTACK() {
  if (Pressed(Key::A)) FadeTo("attack_charge");
  Chain("attack_charge", 1, "attack");
  Chain("attack", 1.5f, "attack_shift");
  Chain("attack_shift", 0.1f, "idle", 0.5f);
}

void DogControlScript::BARK() {
  if (Pressed(Key::X)) FadeTo("bark_shift1");
  Chain("bark_shift1", 0.1f, "bark", 0.2f);
  Chain("bark", 1.5f, "bark_shift2");
  Chain("bark_shift2", 0.1f, "idle", 0.5f);
}

void DogControlScript::HEAD_SHAKE() {
  if (Pressed(Key::D)) FadeTo("head_shake_shift1");
  Chain("head_shake_shift1", 0.1f, "head_shake", 0.2f);
  Chain("head_shake", 1, "head_shake_shift2");
  Chain("head_shake_shift2", 0.1f, "idle", 0.5f);
}

void DogControlScript::HOWLING() {
  if (Pressed(Key::W) && IsSettledIn("idle")) FadeTo("howling", 0.5f);
  if (Pressed(Key::W) && IsSettledIn("sit")) FadeTo("howling_sit", 0.5f);
  Chain("howling", 1, "idle", 0.3f);
  Chain("howling_sit", 1, "sit", 0.3f);
}

void DogControlScript::SIT() {
  if (Pressed(Key::C) && !_Animator->IsInTransition()) {
    // C works as a toggle: sit_shift2 leads from sit back to idle, and sit_shift1 leads from
    // elsewhere into sit.
    FadeTo(_Animator->IsInState("sit") ? "sit_shift2" : "sit_shift1");
  }
  Chain("sit_shift1", 1, "sit");
  Chain("sit_shift2", 1, "idle");
}

void DogControlScript::STOP() {
  if (!Pressed(Key::E)) return;
  if (!_Animator->HasTag("Stop")) {
    FadeTo("down");
  } else if (!_Animator->IsInTransition()) {
    // A second E, once the animal is down, gets it up by way of a jump.
    TakeOff();
  }
}

void DogControlScript::Chain(std::string_view state, float lengths, std::string_view next, float seconds) {
  // NormalizedTime counts in clip lengths, so 1.5 means one and a half plays. Requiring a settled
  // state keeps the fade from being started again in each frame that it lasts.
  if (IsSettledIn(state) && _Animator->NormalizedTime() >= lengths) FadeTo(next, seconds);
}

bool DogControlScript::IsSettledIn(std::string_view state) const {
  return _Animator->IsInState(state) && !_Animator->IsInTransition();
}

}  // namespace Sample
