/*
 * Supplies the local back ends, which discard events but answer start-up and consent requests
 * after a short delay, so that callers go through the same asynchronous path as with a real
 * service.
 */
#include "game/services/analytics_back_ends.h"

namespace Source::Scripts::inline System::inline SDK {
namespace {

/// On a later frame, as a real service would, unless the scene ends first.
void Answer(std::function<void()> answer) {
  constexpr float kDelay = 0.15f;
  // A delay longer than the longest frame cannot run out within a single frame step, so the caller
  // always returns before its answer arrives. Unscaled time lets the answer come even while game
  // time is stopped.
  static_assert(kDelay > Time::kLongestFrame);
  Tween::After(kDelay, std::move(answer)).Unscaled();
}

class LocalAppEventLog final : public IAppEventLog {
 public:
  bool IsInitialized() const override { return initialized; }
  void Initialize(std::function<void()> completed) override {
    Answer([this, completed = std::move(completed)] {
      // Set before the callback, so that code run from it already sees the log as initialized.
      initialized = true;
      completed();
    });
  }
  void LogAppEvent(const std::string&) override {}

 private:
  bool initialized = false;
};

class LocalDesignEventLog final : public IDesignEventLog {
 public:
  void Initialize() override {
    Answer([this] { Initialized.Raise(true); });
  }
  void RequestTrackingConsent(IConsentListener& listener) override {
    Answer([&listener] { listener.OnConsentAnswer(TrackingConsent::NotDetermined); });
  }
  void SendDesignEvent(const std::string&) override {}
};

class LocalInstallTracker final : public IInstallTracker {
 public:
  void SetDebugMode(bool) override {}
  void Initialize(const std::string&) override {}
  void TrackEvent(const std::string&) override {}
};

}  // namespace

AnalyticsBackEnds::AnalyticsBackEnds()
    : appEvents(std::make_unique<LocalAppEventLog>()),
      designEvents(std::make_unique<LocalDesignEventLog>()),
      installTracker(std::make_unique<LocalInstallTracker>()) {}

}  // namespace Source::Scripts::inline System::inline SDK
