/*
 * Starts the music once, on the first frame or at the first status event that finds the switch on;
 * after that the flag turns further events away.
 */
#include "content/sound/background_music.h"

namespace Korvalo::Content {

void BackgroundMusic::OnEnable() {
  EventManager::RegisterWhileEnabled<&BackgroundMusic::OnMusicStatusChanged>(*this);
}

void BackgroundMusic::OnMusicStatusChanged(
    const Systems::Audio::MusicStatusChangedEvent& /*event*/) {
  StartIfAllowed();
}

void BackgroundMusic::StartIfAllowed() {
  if (hasStarted || !musicSystem->IsMusicEnabled()) return;
  hasStarted = true;
  musicSystem->Play();
}

}  // namespace Korvalo::Content
