/*
 * Passes the game's ad requests to one shared AdService and turns its notices into the caller's
 * callbacks. The service and the cooldown's start live in shared state and so carry over between
 * scenes, while subscriptions and reward callbacks belong to each loader. OnCreate must provide
 * the service before OnEnable subscribes to it.
 */
#include "game/services/iron_source_loader.h"

namespace {

/// Seconds of the first cooldown that count as served when the game starts.
constexpr double kHeadStart = 120;

}  // namespace

void IronSourceLoader::OnCreate() {
  if (shared().service) return;
  SceneObject& provider = Instantiate(serviceTemplate);
  provider.KeepAcrossLoads();
  shared().service = provider.Get<AdService>();
}

void IronSourceLoader::OnEnable() {
  const auto subscribe = [this](Signal<>& notice, void (IronSourceLoader::*handler)()) {
    // The signal is kept beside its subscription, so that OnDisable can undo each one.
    subscriptions.emplace_back(&notice, notice.Add(this, handler));
  };
  subscribe(service().rewardedClosed, &IronSourceLoader::OnRewardFinished);
  subscribe(service().rewardedFailedToShow, &IronSourceLoader::OnRewardFailed);
  subscribe(service().rewardedFailedToLoad, &IronSourceLoader::OnRewardFailed);
  subscribe(service().interstitialClosed, &IronSourceLoader::LoadInter);
  subscribe(service().initialized, &IronSourceLoader::OnInitializationFinished);
}

void IronSourceLoader::OnDisable() {
  // At a quit the service may have gone first.
  if (shared().service) {
    for (const auto& [notice, subscription] : subscriptions) notice->Remove(subscription);
  }
  subscriptions.clear();
}

void IronSourceLoader::OnFirstFrame() {
  SharedState& state = shared();
  state.instance = this;
  // With a cooldown of 180, a start at time 0 stores -120, so the first interstitial may come at
  // 60. Later scenes keep the stored time.
  if (!state._lastInterTime) state._lastInterTime = App().time.now - kHeadStart;
  // The first requests go out once per run; later scenes only show the banner again.
  if (!std::exchange(state._loaded, true)) {
    LoadInter();
    LoadReward();
    service().RequestBanner();
  }
  SetBunnerState(true);
}

void IronSourceLoader::SetBunnerState(bool state) {
  service().SetBannerShown(state);
  Log::Info("IS banner {}", state ? "enabled" : "disabled");
}

void IronSourceLoader::ShowInter() {
  if (!canShowInter()) return Log::Info("IS inter in CD, {}(s)", std::lrint(interCDLeft()));
  if (!service().IsInterstitialReady()) return Log::Info("IS inter not loaded");
  Log::Info("IS showing inter");
  ResetInterCD();
  service().ShowInterstitial();
}

void IronSourceLoader::ShowReward(std::function<void(bool)> callback) {
  if (!callback) callback = [](bool) {};
  // These wrappers are never empty, so isShowingReward, which tests _rewardCompleted, also holds
  // for a caller that gave no callback.
  ShowReward([callback] { callback(true); }, [callback] { callback(false); });
}

void IronSourceLoader::ShowReward(std::function<void()> completed, std::function<void()> failed) {
  // A second request would overwrite the callbacks of the video in progress.
  if (isShowingReward()) return Log::Info("IS already showing reward");
  if (!IsRewardLoaded()) return Log::Info("IS reward not loaded");
  Log::Info("IS showing reward");
  // Stored before the video starts, so that a service which reports at once finds them.
  _rewardCompleted = std::move(completed);
  _rewardFailed = std::move(failed);
  ResetInterCD();
  service().ShowRewarded();
}

// The callbacks are cleared first, so that neither one that throws nor a request that fails at once can spoil
// a reward.
void IronSourceLoader::OnRewardFinished() {
  const auto completed = std::exchange(_rewardCompleted, nullptr);
  _rewardFailed = nullptr;
  LoadReward();
  if (completed) completed();
}

void IronSourceLoader::OnRewardFailed() {
  // A failed load arrives here too; with no video pending there is no callback, and nothing
  // happens.
  const auto failed = std::exchange(_rewardFailed, nullptr);
  _rewardCompleted = nullptr;
  if (failed) failed();
}

void IronSourceLoader::Describe(Members& members) {
  members("serviceTemplate", serviceTemplate);
  members("_interCD", _interCD);
}
