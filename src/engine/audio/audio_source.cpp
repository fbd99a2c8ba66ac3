/*
 * Turns a source's settings and its place relative to the listening camera into the mix that its
 * tracks play with. Play and PlayOneShot go through Start, which appends a track and advances it
 * by no time, so that it gets its voice at once. OnFrame measures the velocity first, because Mix
 * reads it, then advances the tracks by real time with one shared mix and drops those that are
 * over.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "engine/application/application.h"
#include "engine/stage/camera.h"
#include "engine/stage/stage.h"

namespace Korvalo::Engine {
namespace {

constexpr float highestPitch = 3;

Vec3 DirectionOf(Vec3 vector) {
  const float length = glm::length(vector);
  // Dividing by a length of zero would give NaN, so a vector too short to have a direction counts
  // as straight ahead.
  return length > 1e-4F ? vector / length : worldForward;
}

/// On the half circle in front of the listener.
Vec3 PanDirection(float pan) {
  const float x = std::clamp(pan, -1.0F, 1.0F);
  // Keeps the length at 1: a pan of 0.6 gives (0.6, 0, 0.8), a pan of 1 gives (1, 0, 0).
  return {x, 0, std::sqrt(1 - x * x)};
}

}  // namespace

void AudioSource::Play() {
  // The earlier run goes even when Start then refuses, as it does for an unset clip.
  std::erase_if(tracks, [](const Track& track) { return !track.isOneShot; });
  Start(clip, false, 1);
}

void AudioSource::PlayOneShot(AssetRef<const AudioClip> oneShot, float volumeScale) {
  Start(std::move(oneShot), true, volumeScale);
}

void AudioSource::Pause() {
  for (Track& track : tracks) track.playback.Pause();
}

void AudioSource::UnPause() {
  for (Track& track : tracks) {
    track.playback.UnPause();
    // Pause gave the voices up; a step of no time asks for them again without moving the place in
    // the clip.
    Advance(track, 0, Mix());
  }
}

bool AudioSource::IsPlaying() const {
  return std::ranges::any_of(tracks, [](const Track& track) { return track.playback.IsPlaying(); });
}

void AudioSource::OnEnable() {
  if (playOnWake) Play();
}

void AudioSource::OnFrame() {
  if (tracks.empty()) return;
  const double seconds = GetTime().RealDelta();
  const Vec3 position = PositionFromListener();
  if (seconds > 0) {
    // With no last position the difference is zero, so a source is heard without Doppler shift in
    // its first frame.
    velocity = (position - lastPosition.value_or(position)) / static_cast<float>(seconds);
  }
  lastPosition = position;

  const VoiceMix mix = Mix();
  for (Track& track : tracks) Advance(track, seconds, mix);
  std::erase_if(tracks, [](const Track& track) { return track.playback.IsOver(); });
}

void AudioSource::Start(AssetRef<const AudioClip> started, bool isOneShot, float volumeScale) {
  if (!started || !IsActiveAndEnabled()) return;
  if (tracks.empty()) {
    // OnFrame returns early while there are no tracks, so the stored position may be old. Kept, it
    // would look like a sudden leap and bend the pitch.
    lastPosition.reset();
    velocity = Vec3(0);
  }
  tracks.push_back({Playback(std::move(started), pitch < 0), isOneShot, volumeScale});
  Advance(tracks.back(), 0, Mix());
}

void AudioSource::Advance(Track& track, double seconds, VoiceMix mix) const {
  // The mix is this track's own copy, so its scale and loop flag do not reach the other tracks.
  mix.gain *= std::max(track.volumeScale, 0.0F);
  mix.loop = loop && !track.isOneShot;
  track.playback.Advance(seconds, mix, *App().GetServices().audio);
}

VoiceMix AudioSource::Mix() const {
  const float blend = std::clamp(spatialBlend, 0.0F, 1.0F);
  const Vec3 position = PositionFromListener();
  const float groupGain = outputAudioMixerGroup ? outputAudioMixerGroup->Gain() : 1;
  // Half positional at a distance gain of 0.2 gives 0.6.
  const float distanceGain = glm::mix(1.0F, GainAt(glm::length(position)), blend);
  return {.gain = std::clamp(volume, 0.0F, 1.0F) * groupGain * distanceGain,
          .pitch = std::clamp(pitch, -highestPitch, highestPitch),
          .direction = DirectionOf(glm::mix(PanDirection(stereoPan), DirectionOf(position), blend)),
          .velocity = velocity * dopplerLevel * blend,
          .spread = spread * blend,
          .priority = priority};
}

Vec3 AudioSource::PositionFromListener() const {
  const Handle<const Camera>& listener = App().GetStage().camera;
  if (!listener) return Vec3(0);
  const Transform& ears = listener->GetTransform();
  // The conjugate of a unit rotation is its inverse, so the offset ends up in the listener's own
  // axes.
  return glm::conjugate(ears.Rotation()) * (GetTransform().Position() - ears.Position());
}

float AudioSource::GainAt(float distance) const {
  if (rolloffMode == AudioRolloffMode::Custom) {
    // The comparison also keeps a `maxDistance` of 0 from being divided by.
    const float along = distance < maxDistance ? distance / maxDistance : 1;
    return std::clamp(customRolloff.Evaluate(along), 0.0F, 1.0F);
  }
  // From `maxDistance` on, the logarithmic gain stays where it is and the linear one is 0. With 1
  // and 500, logarithmic gives 0.25 at 4 and 0.002 from 500 on. Past the next line `maxDistance`
  // is above `minDistance`, so the linear division is never by zero.
  const float counted = std::min(distance, maxDistance);
  if (counted <= minDistance) return 1;
  if (rolloffMode == AudioRolloffMode::Logarithmic) return minDistance / counted;
  return (maxDistance - counted) / (maxDistance - minDistance);
}

}  // namespace Korvalo::Engine
