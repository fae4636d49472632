/*
 * Plays the part of an ad network with scene objects. Showing an ad uses up its request and opens
 * the placeholder, and OnFrame counts down and raises the matching closed signal.
 */
#include "game/services/local_ad_service.h"

void LocalAdService::ShowInterstitial() {
  hasInterstitial = false;
  ShowPlaceholder(/*rewarded=*/false);
}

void LocalAdService::ShowRewarded() {
  hasRewarded = false;
  ShowPlaceholder(/*rewarded=*/true);
}

void LocalAdService::ShowPlaceholder(bool rewarded) {
  showingRewarded = rewarded;
  rewardedNote->SetActive(rewarded);
  interstitialNote->SetActive(!rewarded);
  timeLeft = duration;
  ShowTimeLeft();
  placeholder->SetActive(true);
  App().time.paused = true;
}

void LocalAdService::OnFrame() {
  if (!placeholder->IsActive()) return;
  // Unscaled time keeps running while the game is paused; scaled time would leave the ad open.
  timeLeft -= App().time.unscaledDelta;
  if (timeLeft > 0) return ShowTimeLeft();

  // Hidden and unpaused before the signal, so a listener can show another ad straight away.
  placeholder->SetActive(false);
  App().time.paused = false;
  (showingRewarded ? rewardedClosed : interstitialClosed).Raise();
}

void LocalAdService::ShowTimeLeft() {
  // Rounded up: 2.4 seconds left of 3 reads 3, with the ring at 0.8.
  countdown->text = std::to_string(static_cast<int>(std::ceil(timeLeft)));
  countdownRing->fillAmount = timeLeft / duration;
}

void LocalAdService::Describe(Members& members) {
  members("banner", banner);
  members("placeholder", placeholder);
  members("interstitialNote", interstitialNote);
  members("rewardedNote", rewardedNote);
  members("countdown", countdown);
  members("countdownRing", countdownRing);
  members("duration", duration);
}
