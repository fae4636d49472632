#pragma once

#include <functional>
#include <optional>

#include "game/services/ad_service.h"

/// The game's one gateway to the AdService: it keeps ads requested and the banner up, spaces the
/// interstitials out, and tells a caller how a rewarded video ended.
class IronSourceLoader final : public Behaviour {
 public:
  /// The loader of the current scene.
  static Ref<IronSourceLoader> instance() { return shared().instance; }

  /// Unless the cooldown is running, or none is ready.
  void ShowInter();
  /// `callback` gets true when the video closes and false when it fails, but no call if it cannot start.
  void ShowReward(std::function<void(bool)> callback);
  void ShowReward(std::function<void()> completed, std::function<void()> failed);
  bool IsRewardLoaded() const { return service().IsRewardedAvailable(); }
  void SetBunnerState(bool state);

  void LoadInter() { service().RequestInterstitial(); }
  static void LoadReward() { service().RequestRewarded(); }
  void ResetInterCD() { shared()._lastInterTime = App().time.now; }

  /// In seconds of game time.
  double nextInterTime() const { return shared()._lastInterTime.value() + _interCD; }
  double interCDLeft() const { return nextInterTime() - App().time.now; }
  bool canShowInter() const { return interCDLeft() <= 0; }
  bool isShowingReward() const { return _rewardCompleted != nullptr; }

  void Describe(Members& members) override;
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnFirstFrame() override;

 private:
  /// What outlives a scene.
  struct SharedState {
    Ref<IronSourceLoader> instance;
    Ref<AdService> service;
    std::optional<double> _lastInterTime;
    bool _loaded = false;
  };

  static SharedState& shared() { return App().State<SharedState>(); }
  static AdService& service() { return *shared().service; }

  void OnInitializationFinished() { Log::Info("IS inited"); }
  void OnRewardFinished();
  void OnRewardFailed();

  /// Has the AdService on its root. The first scene's loader makes the one copy.
  Template serviceTemplate;
  /// The least seconds from any full-screen ad to the next interstitial.
  float _interCD = 0;

  std::function<void()> _rewardCompleted, _rewardFailed;
  std::vector<std::pair<Signal<>*, Subscription>> subscriptions;
};
