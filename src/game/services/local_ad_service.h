#pragma once

#include "engine/ui/graphic.h"
#include "game/services/ad_service.h"

/// Needs no network: its banner is a strip of our own, and its full-screen ad a placeholder that pauses the
/// game and closes after a countdown.
class LocalAdService final : public AdService {
 public:
  void RequestInterstitial() override { hasInterstitial = true; }
  bool IsInterstitialReady() const override { return hasInterstitial && !placeholder->IsActive(); }
  void ShowInterstitial() override;

  void RequestRewarded() override { hasRewarded = true; }
  bool IsRewardedAvailable() const override { return hasRewarded && !placeholder->IsActive(); }
  void ShowRewarded() override;

  void RequestBanner() override { hasBanner = true; }
  void SetBannerShown(bool shown) override { banner->SetActive(shown && hasBanner); }

  void Describe(Members& members) override;
  void OnFirstFrame() override { initialized.Raise(); }
  void OnFrame() override;

 private:
  void ShowPlaceholder(bool rewarded);
  void ShowTimeLeft();

  Ref<SceneObject> banner, placeholder;
  /// The caption for each kind of ad.
  Ref<SceneObject> interstitialNote, rewardedNote;
  Ref<Text> countdown;
  Ref<Image> countdownRing;
  /// Seconds, unscaled.
  float duration = 3;

  bool hasInterstitial = false, hasRewarded = false, hasBanner = false;
  bool showingRewarded = false;
  float timeLeft = 0;
};
