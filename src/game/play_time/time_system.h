#pragma once

#include "engine/core/date_time.h"
#include "framework/core/systems/base_system.h"

namespace Korvalo::Systems::Publishing {
class RemoteConfigurationSystem;
}

namespace Korvalo::Papermint::Systems {

/// How long the game has been played over all runs, and on which days it was first and last
/// started.
class TimeSystem final : public BaseSystem<TimeSystem> {
 public:
  /// Seconds of game time.
  float TimeWithoutAds() const { return timeWithoutAds.ToStored(); }
  /// Seconds of real time.
  float TimeWithAds() const { return timeWithAds.ToStored(); }

  /// Both are midnights in local time.
  Engine::DateTime FirstApplicationLoginDateTime() const { return firstApplicationLoginDateTime; }
  Engine::DateTime ApplicationLoginDateTime() const { return applicationLoginDateTime; }

 private:
  /// Counted in double precision: a float loses most of a frame's time within days of play.
  struct Counter {
    float ToStored() const { return static_cast<float>(seconds); }
    void FromStored(float stored) { seconds = stored; }

    double seconds = 0;
  };

  void DeclareSavedFields(SavedFields& fields) override;
  void OnEnable() override { DayCheck(); }
  void OnFrame() override;
  void DayCheck();

  Counter timeWithoutAds;
  Counter timeWithAds;
  Engine::DateTime firstApplicationLoginDateTime = Engine::minimumDateTime;
  Engine::DateTime applicationLoginDateTime = Engine::minimumDateTime;
  SystemRef<Korvalo::Systems::Publishing::RemoteConfigurationSystem> remoteConfigurationSystem;
};

}  // namespace Korvalo::Papermint::Systems
