/*
 * Replaces adverts and remote configuration with objects whose answers a test sets through public
 * fields. Showing an advert only raises a counter; the result reaches listeners when the test
 * calls `FinishVideo`.
 */
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/services/adverts.h"
#include "engine/services/remote_configuration.h"

namespace Korvalo::Testing {

/// Counts the calls, and leaves raising the notices to the test.
class ScriptedAdverts final : public Engine::Adverts {
 public:
  std::string PlatformName() const override { return "scripted"; }
  void Initialize(std::string_view key) override { appKey = key; }
  bool IsRewardedVideoAvailable() const override { return ready; }
  void ShowRewardedVideo() override { ++videos; }
  bool IsInterstitialReady() const override { return ready; }
  void ShowInterstitial() override { ++interstitials; }
  void LoadBanner() override { ++bannerLoads; }
  void ShowBanner() override { ++banners; }
  float BannerHeight() const override { return 0; }

  // Does not look at `videos`, so it reports a finished video even if none was shown.
  void FinishVideo() { rewardedResult.Invoke(Engine::RewardedResult::Finished); }

  // Answers for rewarded videos and interstitials alike.
  bool ready = true;
  std::string appKey;
  int videos = 0;
  int interstitials = 0;
  int bannerLoads = 0;
  int banners = 0;
};

class ScriptedRemoteConfiguration final : public Engine::RemoteConfiguration {
 public:
  int GetInt(std::string_view key, int defaultValue) override {
    const auto found = values.find(key);
    return found == values.end() ? defaultValue : found->second;
  }

  // `std::less<>` lets `find` take a string_view without building a string. A key that is not here
  // gets the caller's default.
  std::map<std::string, int, std::less<>> values;
};

}  // namespace Korvalo::Testing
