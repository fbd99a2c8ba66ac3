#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/callback_list.h"

namespace Korvalo::Engine {

enum class RewardedResult { Failed = 0, Skipped = 1, Finished = 2 };

/// One advert that was put before the player.
struct AdImpression {
  std::string adNetwork;
  std::string instanceName;
  std::string adUnit;
  std::optional<double> revenue;  // US dollars.
};

/// An advertising mediation platform. Every call returns at once; results and notices arrive on
/// the main thread in a later frame, never inside the call.
class Adverts {
 public:
  virtual ~Adverts() = default;

  virtual std::string PlatformName() const = 0;
  virtual void Initialize(std::string_view appKey) = 0;

  virtual bool IsRewardedVideoAvailable() const = 0;
  virtual void ShowRewardedVideo() = 0;
  virtual bool IsInterstitialReady() const = 0;
  virtual void ShowInterstitial() = 0;
  virtual void LoadBanner() = 0;
  virtual void ShowBanner() = 0;
  /// Pixels from the bottom of the safe area that the banner covers, or will once it is shown; 0
  /// when there is none. It may change at any time, and the game's screens keep clear of it.
  virtual float BannerHeight() const = 0;

  CallbackList<> initialized;
  /// Once for every call of ShowRewardedVideo.
  CallbackList<RewardedResult> rewardedResult;
  CallbackList<> interstitialShown;
  CallbackList<> bannerLoaded;
  CallbackList<const std::optional<AdImpression>&> impression;
};

/// Never has an advert to show.
class NoAdverts : public Adverts {
 public:
  std::string PlatformName() const override { return {}; }
  void Initialize(std::string_view /*appKey*/) override {}
  bool IsRewardedVideoAvailable() const override { return false; }
  void ShowRewardedVideo() override {}
  bool IsInterstitialReady() const override { return false; }
  void ShowInterstitial() override {}
  void LoadBanner() override {}
  void ShowBanner() override {}
  float BannerHeight() const override { return 0; }
};

}  // namespace Korvalo::Engine
