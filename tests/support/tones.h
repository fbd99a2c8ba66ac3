/*
 * Computes sound clips in memory, so that a test needs no audio file.
 */
#pragma once

#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace Korvalo::Testing {

/// A sine wave with an amplitude of 0.5.
inline Engine::AssetRef<const Engine::AudioClip> Tone(double seconds, double hertz = 440) {
  constexpr int sampleRate = 22050;
  // Half a second gives 11025 samples.
  std::vector<float> samples(std::lround(seconds * sampleRate));
  for (std::size_t i = 0; i < samples.size(); ++i) {
    // The product is already a double when it is divided by the sample rate, so no fraction is
    // lost.
    samples[i] = static_cast<float>(std::sin(2 * std::numbers::pi * hertz * i / sampleRate) / 2);
  }
  return std::make_shared<Engine::AudioClip>(std::move(samples), sampleRate);
}

}  // namespace Korvalo::Testing
