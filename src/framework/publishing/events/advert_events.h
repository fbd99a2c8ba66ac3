#pragma once

#include <functional>
#include <utility>

#include "framework/core/events/event_manager.h"

namespace Korvalo::Systems::Publishing {

/// Asks for a rewarded video. Every callback may be empty. They are kept until the next video, so
/// wrap each in Engine::WhileAlive.
struct ShowRewardedVideoEvent : CustomEvent {
  using Callback = std::function<void()>;

  static ShowRewardedVideoEvent Create(Callback onCompletedCallback, Callback onFailedCallback = {},
                                       Callback onSkipCallback = {},
                                       Callback onEditorCallback = {}) {
    return {{},
            std::move(onCompletedCallback),
            std::move(onFailedCallback),
            std::move(onSkipCallback),
            std::move(onEditorCallback)};
  }

  Callback OnCompletedCallback;
  Callback OnFailedCallback;  // Also when no video was ready.
  Callback OnSkipCallback;
  Callback OnEditorCallback;  // In an editor run, in place of all the others.
};

struct ShowInterstitialAdEvent : SignalEvent<ShowInterstitialAdEvent> {};

/// Unlike FrameworkSystem::IsReardedReady, this also tells the player when the answer is no.
struct IsRewardedAdReadyEvent : CustomEvent {
  static IsRewardedAdReadyEvent Create(std::function<void(bool)> onRewardedVideoReadyCallback) {
    return {{}, std::move(onRewardedVideoReadyCallback)};
  }

  std::function<void(bool)> OnRewardedVideoReadyCallback;
};

}  // namespace Korvalo::Systems::Publishing

namespace Korvalo {

using Systems::Publishing::IsRewardedAdReadyEvent;
using Systems::Publishing::ShowInterstitialAdEvent;
using Systems::Publishing::ShowRewardedVideoEvent;

}  // namespace Korvalo
