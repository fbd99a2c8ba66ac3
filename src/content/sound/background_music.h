#pragma once

#include "framework/ui/music/music_system.h"

namespace Korvalo::Content {

/// Starts the music as soon as its switch is on, which may be long after start-up. From then on
/// the switch itself pauses and resumes it.
class BackgroundMusic final : public Engine::Component {
 private:
  void OnEnable() override;
  void OnFirstFrame() override { StartIfAllowed(); }
  void OnMusicStatusChanged(const Systems::Audio::MusicStatusChangedEvent& event);

  void StartIfAllowed();

  SystemRef<Systems::Audio::MusicSystem> musicSystem;
  bool hasStarted = false;
};

}  // namespace Korvalo::Content
