/*
 * Shared ground for the tests of ads, boosts and the fortune wheel: an ad service that only
 * records its calls, and a fixture that can start the level with it. Tests set its two
 * availability flags and raise the signals inherited from AdService to play the part of the ad
 * network.
 */
#pragma once

#include "game/services/iron_source_loader.h"
#include "support/game_test.h"

/// Loads and shows nothing by itself: it lists what it was asked, and the test raises its notices.
struct ScriptedAds final : AdService {
  void RequestInterstitial() override { calls.push_back("request interstitial"); }
  bool IsInterstitialReady() const override { return hasInterstitial; }
  void ShowInterstitial() override { calls.push_back("show interstitial"); }
  void RequestRewarded() override { calls.push_back("request rewarded"); }
  bool IsRewardedAvailable() const override { return hasRewarded; }
  void ShowRewarded() override { calls.push_back("show rewarded"); }
  void RequestBanner() override { calls.push_back("request banner"); }
  void SetBannerShown(bool shown) override { calls.push_back(shown ? "show banner" : "hide banner"); }

  // Empties the list as it returns it, so a later check sees only newer calls.
  std::vector<std::string> TakeCalls() { return std::exchange(calls, {}); }

  bool hasInterstitial = true, hasRewarded = true;
  std::vector<std::string> calls;
};

class ServicesTest : public GameTest {
 protected:
  ServicesTest() {
    // The type must be registered before a start builds the template that names it.
    content.registry.Add<ScriptedAds>();
    content.Add("scripted_ads", R"({"name": "ScriptedAds", "ScriptedAds": {}})");
  }

  /// StartLevel() runs on the game's own ads.
  void StartWithScriptedAds() {
    StartLevel("",
               R"("AdLoader": {"IronSourceLoader": {"serviceTemplate": "scripted_ads", "_interCD": 180}})");
  }
  ScriptedAds& ads() { return At<ScriptedAds>("ScriptedAds"); }

  static IronSourceLoader& loader() { return *IronSourceLoader::instance(); }
  static int& Gold() { return player().PlayerInventory[ResType::GOLD]; }
  void Tap(std::string_view path) { GameTest::Tap(At(path)); }
  bool IsShown(std::string_view path) { return At(path).IsShown(); }
  void ReloadScene() {
    app->LoadScene(0);
    RunFrames(2);
  }
};
