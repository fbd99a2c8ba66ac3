/*
 * Adds an audio source on a new child of the main camera and plays clips through it. The
 * constructor sets the source up once; Play then either sends a one-shot or loads the data into
 * the source and starts it.
 */
#include "framework/ui/sound/static_audio_source.h"

#include "engine/scene/scene_object.h"
#include "engine/stage/camera.h"
#include "framework/core/utility/string_extentions.h"
#include "framework/ui/cameras/camera_system.h"

namespace Korvalo::Systems::Audio {

CameraAudioSource::CameraAudioSource(
    std::string_view dataTypeName,
    Engine::AssetRef<const Engine::AudioMixerGroup> audioMixerGroup) {
  const Engine::Camera* camera = SystemRef<Cameras::CameraSystem>()->MainCamera();
  if (!camera) return;
  const std::string name =
      Utility::Extentions::StringExtentions::GetLastType(dataTypeName) + "AudioSource";
  audioSource = camera->Owner().AddChild(name).Add<Engine::AudioSource>();
  audioSource->outputAudioMixerGroup = std::move(audioMixerGroup);
  audioSource->playOnWake = false;
}

void CameraAudioSource::Play(const IListenableData& data, bool playOneShot) const {
  // The source is missing when there was no camera, or once its object is gone.
  if (!audioSource || !data.Clip()) return;
  if (playOneShot) {
    audioSource->PlayOneShot(data.Clip(), data.Volume());
    return;
  }
  audioSource->clip = data.Clip();
  audioSource->volume = data.Volume();
  audioSource->pitch = data.Pitch();
  audioSource->Play();
}

}  // namespace Korvalo::Systems::Audio
