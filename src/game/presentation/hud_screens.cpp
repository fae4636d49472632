/*
 * Writes counts, levels, missions and settings into the HUD's widgets when other code calls in,
 * and passes clicks on the settings buttons out as signals. Resource counters share a bounded
 * queue: PushRes() lets one in and may push the oldest out, while RefreshQueue() only rewrites the
 * numbers. A mission goes through two steps: its text and sprite are stored first, and reach the
 * widgets in SetPreparedTextAndSprite(), which is called directly for the first mission and from
 * an animation event for a changed one.
 */
#include "game/presentation/hud_screens.h"

#include <algorithm>

namespace Source::Scripts::inline UI {
namespace {

std::string LevelText(int level) { return fmt::format("LVL {0}", level); }

void ShowCount(CounterUIView& counter, int count) {
  counter.object().SetActive(count > 0);
  // The text is left alone at 0 or below, since the counter is hidden then and the next positive
  // count rewrites it.
  if (count > 0) counter.SetText(count);
}

}  // namespace

void ResourcesUIScreen::Init() {
  for (const auto& [type, counter] : dictionary) {
    counter->SetResImage(type);
    counter->object().SetActive(false);
  }
}

bool ResourcesUIScreen::IsQueued(Ref<CounterUIView> counter) const {
  return std::ranges::count(queue, counter) > 0;
}

void ResourcesUIScreen::PushRes(ResType resType, int count) {
  const auto entry = dictionary.find(resType);
  // A type without a counter is ignored. One that is already in the queue returns here with its
  // number unchanged, so it is RefreshQueue() that brings it up to date.
  if (entry == dictionary.end() || IsQueued(entry->second)) return;
  // Makes room before the new counter goes in: with three places and A, B, C queued, pushing D
  // hides A and leaves B, C, D. maxQueueLen has to be at least 1, as there would be no oldest
  // entry to take out at 0.
  if (std::ssize(queue) == maxQueueLen) {
    queue.at(0)->object().SetActive(false);
    queue.pop_front();
  }
  // A count of 0 still takes a place. The counter stays hidden there until RefreshQueue() finds a
  // positive count.
  ShowCount(*queue.emplace_back(entry->second), count);
}

void ResourcesUIScreen::RefreshQueue(const ResCounts& inventory) {
  for (const auto& [type, counter] : dictionary) {
    if (IsQueued(counter)) ShowCount(*counter, inventory[type]);
  }
}

void ResourcesUIScreen::Describe(Members& members) {
  UIScreen::Describe(members);
  members("maxQueueLen", maxQueueLen);
  members("dictionary", dictionary);
}

void PickaxeUIScreen::UpdateUI(int pickLvl, int staffLvl) {
  pickLevelText->text = LevelText(pickLvl);
  staffText->text = LevelText(staffLvl);
}

void PickaxeUIScreen::Describe(Members& members) {
  UIScreen::Describe(members);
  members("pickLevelText", pickLevelText);
  members("staffText", staffText);
}

void BombUIScreen::SetCount(int count) {
  Button->object().SetActive(count != 0);
  if (count != 0) BombCountText->text = fmt::format("{0}", count);
}

void BombUIScreen::SetLevel(int level) { BombLevelText->text = LevelText(level); }

void BombUIScreen::Describe(Members& members) {
  UIScreen::Describe(members);
  members("Button", Button);
  members("BombCountText", BombCountText);
  members("BombLevelText", BombLevelText);
  members("tutorPointer", tutorPointer);
}

void MissionsUIScreen::SetStartMission(const std::string& s, const Sprite* sprite) {
  SetNextMissionTextAndSprite(s, sprite);
  SetPreparedTextAndSprite();
}

void MissionsUIScreen::ChangeMission(const std::string& s, const Sprite* sprite) {
  SetNextMissionTextAndSprite(s, sprite);
  // Even if it is playing: its event may have passed, and the panel would keep the mission before.
  animator->Restart("Change");
}

void MissionsUIScreen::SetNextMissionTextAndSprite(const std::string& s, const Sprite* sprite) {
  nextMissionText = s;
  // Only the pointer is kept, so the sprite has to stay alive at least until
  // SetPreparedTextAndSprite() hands it to the image.
  nextMissionSprite = sprite;
}

void MissionsUIScreen::SetPreparedTextAndSprite() {
  // An empty text or a null sprite stands for having no mission: the panel is hidden, and its
  // widgets keep their former contents.
  if (nextMissionText.empty() || !nextMissionSprite) return CloseMission();
  text->text = nextMissionText;
  missionImage->sprite = nextMissionSprite;
}

void MissionsUIScreen::TogglePointer(bool b) {
  // Cancels a pending ShowPointerAfter(), which would otherwise turn the pointer on again after it
  // was switched off here.
  pointerDelay.Stop();
  tutorPointer->SetActive(b);
}

Routine MissionsUIScreen::ShowPointerAfter(float seconds) {
  co_await Seconds(seconds);
  tutorPointer->SetActive(true);
}

void MissionsUIScreen::Describe(Members& members) {
  UIScreen::Describe(members);
  members("mission", mission);
  members("text", text);
  members("missionImage", missionImage);
  members("animator", animator);
  members("Button", Button);
  members("tutorPointer", tutorPointer);
  // The animation event finds this function by its name, so the string has to match the one in the
  // clip.
  members.Method("SetPreparedTextAndSprite", [this] { SetPreparedTextAndSprite(); });
}

void CongratulationsUIScreen::Animate() {
  constexpr float kShowTime = 2;
  constexpr float kSlideTime = 0.5f;
  vfx->SetActive(true);
  // The image waits 2 seconds and then slides to local y 0 in half a second, so the effect goes
  // off and the screen closes after 2.5 seconds.
  Tween::Sequence()
      .AppendWait(kShowTime)
      .Append(Tween::MoveLocalYTo(conImage->object(), 0, kSlideTime))
      .Link(*this)
      .OnComplete([this] {
        vfx->SetActive(false);
        Close();
      });
}

void CongratulationsUIScreen::Describe(Members& members) {
  UIScreen::Describe(members);
  members("conImage", conImage);
  members("vfx", vfx);
}

void SettingsUIScreen::Subscribe() {
  settingsButton->clicked.Add([this] { OnSettingsButtonClick.Raise(); });
  hapticButton->clicked.Add([this] { OnHapticButtonClick.Raise(); });
}

void SettingsUIScreen::Describe(Members& members) {
  UIScreen::Describe(members);
  members("settings", settings);
  members("settingsButton", settingsButton);
  members("hapticButton", hapticButton);
  members("hapticOn", hapticOn);
  members("hapticOff", hapticOff);
}

}  // namespace Source::Scripts::inline UI
