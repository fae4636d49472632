#pragma once

#include <functional>
#include <memory>
#include <string>

#include "game/prelude.h"

namespace Source::Scripts::inline System::inline SDK {

/// Records what happens in the app, and its launches.
class IAppEventLog {
 public:
  virtual ~IAppEventLog() = default;

  /// Once it is, it stays so for the process.
  virtual bool IsInitialized() const = 0;
  virtual void Initialize(std::function<void()> completed) = 0;
  virtual void LogAppEvent(const std::string& name) = 0;
};

enum class TrackingConsent { NotDetermined, Restricted, Denied, Authorized };

class IConsentListener {
 public:
  virtual void OnConsentAnswer(TrackingConsent answer) = 0;

 protected:
  ~IConsentListener() = default;
};

/// Collects the events by which designers see how the game is played.
class IDesignEventLog {
 public:
  virtual ~IDesignEventLog() = default;

  /// With whether it succeeded.
  Signal<bool> Initialized;

  virtual void Initialize() = 0;
  /// The listener is part of the scene: an answer that comes after the scene has ended must be dropped.
  virtual void RequestTrackingConsent(IConsentListener& listener) = 0;
  virtual void SendDesignEvent(const std::string& name) = 0;
};

/// Tracks installs, and what comes of them.
class IInstallTracker {
 public:
  struct Configuration {
    bool trackLaunches = false;
    /// Seconds for which events are held before they go out.
    int bufferingPeriod = 0;
  };

  virtual ~IInstallTracker() = default;

  Configuration configuration;

  virtual void SetDebugMode(bool on) = 0;
  virtual void Initialize(const std::string& appKey) = 0;
  virtual void TrackEvent(const std::string& name) = 0;
};

/// The three back ends of this run. They start as local ones, which send nothing off the machine; a build
/// that has real ones puts them here before the first scene loads.
struct AnalyticsBackEnds {
  AnalyticsBackEnds();

  static AnalyticsBackEnds& Get() { return App().State<AnalyticsBackEnds>(); }

  std::unique_ptr<IAppEventLog> appEvents;
  std::unique_ptr<IDesignEventLog> designEvents;
  std::unique_ptr<IInstallTracker> installTracker;
};

}  // namespace Source::Scripts::inline System::inline SDK
