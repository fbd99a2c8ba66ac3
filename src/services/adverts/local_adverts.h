#pragma once

#include <functional>
#include <string>

#include "engine/application/application.h"
#include "engine/services/adverts.h"

namespace Korvalo::Local {

class AdvertBanner;
class AdvertCard;

enum class AdvertKind { None, Interstitial, Rewarded };

/// Placeholder adverts, drawn by the game's own canvases. One full-screen advert shows at a time:
/// until it has ended no other is ready. An editor run is spared the interstitials.
class LocalAdverts final : public Engine::Adverts, public Engine::Object {
 public:
  explicit LocalAdverts(Engine::Application& app);

  std::string PlatformName() const override { return "local"; }
  void Initialize(std::string_view appKey) override;

  bool IsRewardedVideoAvailable() const override;
  void ShowRewardedVideo() override;
  bool IsInterstitialReady() const override;
  void ShowInterstitial() override;
  void LoadBanner() override;
  void ShowBanner() override;
  float BannerHeight() const override;

  AdvertKind Showing() const { return showing; }
  /// For tests: the banner's height as a share of the screen's.
  void SetBannerHeightShare(float share);

  /// For tests. False: no full-screen advert is ready.
  bool available = true;
  /// For tests. True: full-screen adverts are ready, but fail when they are to be shown.
  bool failing = false;

 private:
  Engine::Routine Play(AdvertKind kind);
  void RaiseImpression(std::string adUnit);
  void Later(std::function<void()> callback);

  Engine::Application& app;
  Engine::Handle<AdvertCard> card;
  Engine::Handle<AdvertBanner> banner;
  bool isInitialized = false;
  AdvertKind showing = AdvertKind::None;
};

}  // namespace Korvalo::Local
