#pragma once

#include <cassert>
#include <span>
#include <utility>
#include <vector>

#include "engine/core/asset.h"

namespace Korvalo::Engine {

class AudioClip final : public Asset {
 public:
  /// Samples run from -1 to 1; in a clip of two channels, left and right alternate.
  AudioClip(std::vector<float> samples, int sampleRate, int channels = 1)
      : samples(std::move(samples)), sampleRate(sampleRate), channels(channels) {
    assert(sampleRate > 0 && (channels == 1 || channels == 2));
    assert(this->samples.size() % channels == 0);
  }

  std::span<const float> Samples() const { return samples; }
  int SampleRate() const { return sampleRate; }
  int Channels() const { return channels; }
  /// In seconds, at a pitch of 1.
  double Duration() const { return static_cast<double>(samples.size()) / channels / sampleRate; }

 private:
  std::vector<float> samples;
  int sampleRate;
  int channels;
};

}  // namespace Korvalo::Engine
