/*
 * Runs the wheel of fortune: the window, the free spin with its countdown, the spin paid for by a
 * video, and the prizes. Both kinds of spin meet in Rotate, which marks the window busy; the flag
 * holds off closing and new buttons until the prize has been shown. The countdown is stored with
 * the time of its last tick, so that time spent away can be subtracted on return. A single table
 * gives both the slice labels and the rewards, tied together by index.
 */
#include "game/services/fortune_system.h"

#include <array>

#include "game/framework/bootstrap.h"
#include "game/services/boosts_system.h"
#include "game/services/iron_source_loader.h"

namespace {

// A prize is either a share of gold or a boost with a label. The unused part keeps its default,
// which the code reads as no gold or no boost.
struct Prize {
  /// Of CalculateReward().
  float goldShare = 0;
  const char* label = "";
  void (BoostsSystem::*boost)() = nullptr;
};

// The order matters: entry i labels slice i, and the index passed to GetReward picks from the same
// table.
constexpr std::array<Prize, 6> kPrizes{{{1},
                                        {0.5f},
                                        {0, "POWER", &BoostsSystem::BoostAttack},
                                        {0.75f},
                                        {1.25f},
                                        {0, "SPEED", &BoostsSystem::BoostMoveSpeed}}};

// Seconds: from the press to the spin, and from the stop to the prize's bounce and to the window's closing.
constexpr float kSpinDelay = 1, kBounceDelay = 0.5f, kCloseDelay = 2;

constexpr Vec2 kRotateButtonAlone{0, -527}, kRotateButtonAside{-220, -527};
constexpr Color kGreyedOut{0.5f, 0.5f, 0.5f, 1};

}  // namespace

void FortuneSystem::OnInit() {
  screen->WheelOfFortuneButton().clicked.Add(this, &FortuneSystem::ShowFortuneWindow);
  // Has to be set before InitFreeSpin, which writes the countdown or the buttons into this window.
  // OnFocus and OnDestroy also take it as the sign that OnInit has run.
  fortuneWindow = screen->WheelOfFortuneWindow();
  fortuneWindow->rotateButtonAD->clicked.Add(this, &FortuneSystem::ADButtonClick);
  fortuneWindow->rotateButton->clicked.Add(this, &FortuneSystem::RotateButtonClick);
  fortuneWindow->exitButton->clicked.Add(this, &FortuneSystem::HideFortune);
  InitFreeSpin();
}

void FortuneSystem::OnFocus(bool hasFocus) {
  // The focus can come back before OnInit, which will catch up by itself.
  if (hasFocus && fortuneWindow) InitFreeSpin();
}

void FortuneSystem::OnDestroy() {
  if (!fortuneWindow) return;
  screen->WheelOfFortuneButton().clicked.Clear();
  fortuneWindow->rotateButtonAD->clicked.Clear();
  fortuneWindow->rotateButton->clicked.Clear();
  fortuneWindow->exitButton->clicked.Clear();
}

void FortuneSystem::InitFreeSpin() {
  if (player->freeSpin) {
    screen->FortuneFreeIndicator().SetActive(true);
  } else {
    // The clock may have been set back, and a damaged save may hold anything, NaN included.
    const double away = std::fmax(App().device.Now() - player->lastTick, 0);
    // If 600 s were left and the player was away for 200, 400 remain; after 700 away the result is
    // negative and the spin is granted. fmin caps the stored time at freeCD, and it returns freeCD
    // if that time is NaN.
    const double left = std::fmin(player->timeToFreeSpin, freeCD) - away;
    if (left > 0) {
      StartCountdown(static_cast<float>(left));
    } else {
      GrantFreeSpin();
    }
  }
  Bootstrap::Instance()->SaveGame();
}

void FortuneSystem::StartCountdown(float seconds) {
  player->freeSpin = false;
  player->timeToFreeSpin = seconds;
  player->lastTick = App().device.Now();
  screen->FortuneFreeIndicator().SetActive(false);
  ShowCountdown();
  // An earlier countdown may still be running, for instance when focus returns; two at once would
  // take off two seconds each second.
  timerRoutine.Stop();
  timerRoutine = Start(Timer());
}

Routine FortuneSystem::Timer() {
  while (!player->freeSpin) {
    co_await Seconds(1);
    // The tick time and the remaining time are updated and saved as a pair; InitFreeSpin relies on
    // both to work out the time away.
    player->lastTick = App().device.Now();
    --player->timeToFreeSpin;
    ShowCountdown();
    if (player->timeToFreeSpin <= 0) GrantFreeSpin();
    Bootstrap::Instance()->SaveGame();
  }
}

void FortuneSystem::ShowCountdown() {
  constexpr long kMinute = 60, kHour = 3600;
  // Rounded to the nearest second. 65 gives 1m05s, and 3725 gives 1h02m, with the seconds dropped.
  const long left = std::lrint(player->timeToFreeSpin);
  fortuneWindow->freeSpinText->text = left < kHour
                                          ? fmt::format("{}m{:02}s", left / kMinute, left % kMinute)
                                          : fmt::format("{}h{:02}m", left / kHour, left % kHour / kMinute);
}

void FortuneSystem::GrantFreeSpin() {
  timerRoutine.Stop();
  player->freeSpin = true;
  player->timeToFreeSpin = 0;
  screen->FortuneFreeIndicator().SetActive(true);
  SetFortuneButtonsState();
}

void FortuneSystem::ShowFortuneWindow() {
  if (fortuneWindow->busy) return;
  // The same button opens and closes the window.
  if (fortuneWindow->IsShown()) return HideFortune();

  Bootstrap::Instance()->ChangeGameState(GameStateID::WheelOfFortune);
  fortuneWindow->exitButton->object().SetActive(true);
  fortuneWindow->ShowWindow();
  currentFortune = Instantiate(FortuneWheelTemplate, &fortuneWindow->WheelHolder()).Get<FortuneWheel>();
  currentFortune->OnWheelStopped.Add(this, &FortuneSystem::FortuneWheelStopped);
  // Needs the new wheel, since it writes the labels into its slices and then has it built.
  SetRandomBonuses();
  fortuneWindow->Fit(currentFortune->object());
  SetFortuneButtonsState();
}

void FortuneSystem::HideFortune() {
  if (fortuneWindow->busy) return;
  if (currentFortune) currentFortune->object().Destroy();
  currentFortune = {};
  fortuneWindow->HideWindow();
}

void FortuneSystem::SetRandomBonuses() {
  const auto reward = static_cast<float>(CalculateReward());
  randomBonuses.clear();
  for (size_t i = 0; i < kPrizes.size(); ++i) {
    // Rounded up: a reward of 101 gives 101, 51, 0, 76, 127 and 0. Boost entries store 0, which
    // keeps the indexes in step and makes the slice show the table's label.
    const int gold = randomBonuses.emplace_back(static_cast<int>(std::ceil(reward * kPrizes[i].goldShare)));
    currentFortune->slices.at(i).label = gold > 0 ? std::to_string(gold) : kPrizes[i].label;
  }
  currentFortune->CreateFortune();
}

void FortuneSystem::HideSpinButtons() {
  fortuneWindow->rotateButton->object().SetActive(false);
  fortuneWindow->rotateButtonAD->object().SetActive(false);
  fortuneWindow->notAvailableAD->SetActive(false);
}

void FortuneSystem::SetFortuneButtonsState() {
  HideSpinButtons();
  // While a spin or video is under way the buttons stay hidden, even if the countdown grants a
  // free spin in the meantime.
  if (!fortuneWindow->busy) CheckFreeSpin();
}

void FortuneSystem::CheckFreeSpin() {
  Button& rotate = *fortuneWindow->rotateButton;
  rotate.object().SetActive(true);
  // The free spin has the centre to itself; otherwise the greyed button moves left to make room
  // for the video button or the notice that there is none.
  rotate.object().Get<Rect>().SetAnchoredPosition(player->freeSpin ? kRotateButtonAlone : kRotateButtonAside);
  rotate.image().color = player->freeSpin ? Color() : kGreyedOut;
  if (player->freeSpin) {
    fortuneWindow->freeSpinText->text = "FREE SPIN";
    return;
  }
  const bool hasVideo = IronSourceLoader::instance()->IsRewardLoaded();
  fortuneWindow->rotateButtonAD->object().SetActive(hasVideo);
  fortuneWindow->notAvailableAD->SetActive(!hasVideo);
}

void FortuneSystem::RotateButtonClick() {
  // The greyed button can still be pressed, so the free spin is checked here as well.
  if (!CanSpin() || !player->freeSpin) return;
  Rotate(true);
  StartCountdown(freeCD);
  Bootstrap::Instance()->SaveGame();
}

void FortuneSystem::ADButtonClick() {
  if (!CanSpin()) return;
  HideSpinButtons();
  IronSourceLoader& ads = *IronSourceLoader::instance();
  if (!ads.IsRewardLoaded() || ads.isShowingReward()) return;
  // Set before the video starts, so that the window and its wheel cannot be closed before the
  // callback needs them.
  fortuneWindow->busy = true;
  ads.ShowReward([this](bool watched) { Rotate(watched); });
}

// The flag says whether the spin may go ahead: true for a free spin, or whether the video was
// watched. On false it just releases the window.
void FortuneSystem::Rotate(bool ad) {
  fortuneWindow->busy = ad;
  if (!ad) return;
  fortuneWindow->exitButton->object().SetActive(false);
  HideSpinButtons();
  Tween::After(kSpinDelay, [this] { Start(currentFortune->StartFortune()); });
}

void FortuneSystem::GetReward(int index) {
  Tween::After(kBounceDelay, [icon = currentFortune->createdSlices.at(index)] {
    // Above the later slices, which would cover it as it swells, but still on the part that turns.
    icon->SetParent(icon->parent()->parent());
    Tween::PunchScale(*icon, Vec3(0.3f), 1, 1, 1);
  }).Unscaled();
  Tween::After(kCloseDelay, [this] {
    // Cleared first, because HideFortune returns at once while the window is busy.
    fortuneWindow->busy = false;
    HideFortune();
  }).Unscaled();

  if (index < std::ssize(kPrizes)) {
    // The prize is credited right away, before the delayed bounce and closing. For a boost entry
    // this adds 0, and for a gold entry the boost pointer is null.
    player->PlayerInventory[ResType::GOLD] += randomBonuses[index];
    if (const auto boost = kPrizes[index].boost) std::invoke(boost, GetInScene<BoostsSystem>());
  }
  pool().PlayerDataChangedEvent.Raise();
}

void FortuneSystem::Describe(Members& members) {
  GameSystemWithScreen::Describe(members);
  members("FortuneWheelTemplate", FortuneWheelTemplate);
  members("freeCD", freeCD);
}
