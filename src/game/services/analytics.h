#pragma once

#include <string>

#include "game/framework/game_system.h"
#include "game/services/analytics_back_ends.h"

/// Sends each event, which is a bare name, to all three back ends and to the log. It lasts for the process.
class AnalyticsSystem {
 public:
  static AnalyticsSystem& instance() { return App().State<AnalyticsSystem>(); }

  void LogEvent(const std::string& data) const;
  void LogLaunch() const;

 private:
  const std::string firstAppLaunch = "FirstAppLaunch";
};

/// Starts the app event log, once in a process, and then reports the launch.
class FBLoader final : public Behaviour {
 public:
  void OnCreate() override;

 private:
  static void OnLoaded();
};

/// Starts the design event log, with each scene.
class GALoader final : public Behaviour {
 public:
  void OnCreate() override;
  void OnDestroy() override { AnalyticsBackEnds::Get().designEvents->Initialized.Remove(subscription); }

 private:
  static void OnLoaded(bool e) { Log::Info("GA loaded, {0}", e ? "True" : "False"); }

  Subscription subscription{};
};

/// Starts the install tracker, with each scene.
class MyTrackerLoader final : public Behaviour {
 public:
  static void LogEvent(const std::string& event) {
    AnalyticsBackEnds::Get().installTracker->TrackEvent(event);
  }

  void Describe(Members& members) override { members("_key", _key); }
  void OnCreate() override;

 private:
  std::string _key;
};

/// Asks for consent to tracking where the platform requires it, and starts the design event log either way.
class GA final : public GameSystem, public IConsentListener {
 public:
  void OnInit() override;
  void OnConsentAnswer(TrackingConsent) override { AnalyticsBackEnds::Get().designEvents->Initialize(); }
};

namespace Source::Scripts::inline System::inline SDK {

/// Turns the update's events into analytics names, and asks for a save after each. It runs after the systems
/// that raise them, and before UpdateUISystem and DestroyDeadSystem.
class AnalyticsLogSystem final : public GameSystem {
 public:
  void OnInit() override;
  void OnUpdate() override;

  /// Of those that are built.
  int CountBuildingByType(BuildingType type) const;

 private:
  /// Empty for a building that is not reported.
  std::string PurchaseName(Entity building) const;
  void SendPickUps();
  void Send(const std::string& name);

  Ecs::Filter filterLogEvent, filterBuildingBought, filterArtPick, filterBuilding;
};

}  // namespace Source::Scripts::inline System::inline SDK
