#pragma once

#include <string>

#include "engine/routines/routine.h"

namespace Korvalo::Engine {

/// The outcome of one step of the store's review flow.
struct ReviewStep {
  /// The name of the store's error code; empty when the step worked.
  std::string error;
  /// What a request hands on to the launch. Only the store knows what it means.
  std::string reviewInfo;
};

/// The store's in-app review prompt. The game never learns whether the player rated it.
class StoreReview {
 public:
  virtual ~StoreReview() = default;

  virtual Coroutine<ReviewStep> RequestReviewFlow() = 0;
  virtual Coroutine<ReviewStep> LaunchReviewFlow(std::string reviewInfo) = 0;
};

class NoStoreReview final : public StoreReview {
 public:
  Coroutine<ReviewStep> RequestReviewFlow() override { co_return {}; }
  Coroutine<ReviewStep> LaunchReviewFlow(std::string /*reviewInfo*/) override { co_return {}; }
};

}  // namespace Korvalo::Engine
