#pragma once

#include "game/prelude.h"

/// Whatever supplies the ads. There is one for the whole run, so an ad plays on through a scene load. Each
/// show ends in exactly one closed or failed notice.
class AdService : public Behaviour {
 public:
  Signal<> initialized;
  Signal<> interstitialClosed;
  Signal<> rewardedClosed, rewardedFailedToShow, rewardedFailedToLoad;

  virtual void RequestInterstitial() = 0;
  virtual bool IsInterstitialReady() const = 0;
  virtual void ShowInterstitial() = 0;

  virtual void RequestRewarded() = 0;
  virtual bool IsRewardedAvailable() const = 0;
  virtual void ShowRewarded() = 0;

  /// Of the normal size, at the bottom of the screen.
  virtual void RequestBanner() = 0;
  virtual void SetBannerShown(bool shown) = 0;
};
