/*
 * Adds decaying sines into tones, tones into tracks and tracks into one buffer, which becomes the
 * clip. Notes and tracks may overlap freely, as each is added to what is there. The tail of a loop
 * is folded back before the scaling, because the overlap can change the loudest sample.
 */
#include "content/sound/synthesiser.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>

namespace Korvalo::Content {
namespace {

using Samples = std::vector<float>;

// Soft, struck tones have nothing above 11 kHz, and a loop takes half the usual memory.
constexpr int sampleRate = 22050;

std::size_t SampleCount(double seconds) { return std::lround(seconds * sampleRate); }

// Key 69 is 440 Hz and twelve keys double it, so key 81 is 880 Hz.
double Frequency(int key) { return 440 * std::exp2((key - 69) / 12.0); }

/// A decaying sine follows from its last two samples, which is far cheaper than calling sin.
void AddPartial(Samples& tone, double noteFrequency, const Partial& partial) {
  const double turn = 2 * std::numbers::pi * noteFrequency * partial.ratio / sampleRate;
  // Half a turn per sample is 11025 Hz. A ratio of 32 on key 69 would be 14080 Hz and is left out.
  if (turn >= std::numbers::pi) return;  // It would fold back as a false note.

  const double fall = std::exp(-1.0 / partial.decay / sampleRate);
  const double feedback = 2 * fall * std::cos(turn);
  double current = 0;
  // The first two samples of the sine, at steps 0 and 1, from which the recurrence goes on.
  double next = partial.gain * fall * std::sin(turn);
  for (float& sample : tone) {
    sample += static_cast<float>(current);
    const double afterNext = feedback * next - fall * fall * current;
    current = next;
    next = afterNext;
  }
}

/// Rises smoothly from silence over the first `count` samples.
template <class Iterator>
void FadeIn(Iterator sample, std::size_t count) {
  // A count of 0 leaves the samples alone and never divides; a count beyond the buffer would run
  // off its end.
  for (std::size_t i = 0; i < count; ++i, ++sample) {
    const float t = static_cast<float>(i) / static_cast<float>(count);
    *sample *= t * t * (3 - 2 * t);
  }
}

Samples Tone(const Instrument& instrument, int key, double heldSeconds) {
  Samples tone(SampleCount(heldSeconds + instrument.release));
  for (const Partial& partial : instrument.partials) AddPartial(tone, Frequency(key), partial);
  // A short note can be over before its attack is. The release needs no such limit, being part of
  // the tone's length.
  FadeIn(tone.begin(), std::min(SampleCount(instrument.attack), tone.size()));
  // Run backwards, the same curve fades the end out to exactly zero.
  FadeIn(tone.rbegin(), SampleCount(instrument.release));
  return tone;
}

void MixIn(Samples& mix, std::size_t start, const Samples& tone) {
  mix.resize(std::max(mix.size(), start + tone.size()));
  // Taken after the resize, which may move the samples.
  float* target = mix.data() + start;
  for (const float sample : tone) *target++ += sample;
}

void PlayTrack(Samples& mix, const Track& track, double stepSeconds) {
  std::map<std::pair<int, int>, Samples> tones;  // By key and length; most notes come many times.
  for (const Note& note : track.notes) {
    Samples& tone = tones[{note.key, note.length}];
    if (tone.empty()) tone = Tone(track.instrument, note.key, note.length * stepSeconds);
    MixIn(mix, SampleCount(note.start * stepSeconds), tone);
  }
}

void WrapTail(Samples& mix, std::size_t length) {
  // The remainder lets a tail longer than the loop go round several times: with a length of 1000,
  // sample 2300 lands on 300. The length must not be 0, which the score's limits ensure.
  for (std::size_t i = length; i < mix.size(); ++i) mix[i % length] += mix[i];
  mix.resize(length);
}

void ScaleToPeak(Samples& mix, float peak) {
  float loudest = 0;
  for (const float sample : mix) loudest = std::max(loudest, std::abs(sample));
  // Silence has no peak to scale by, and would divide by zero.
  if (loudest == 0) return;
  const float gain = peak / loudest;
  for (float& sample : mix) sample *= gain;
}

double LongestRelease(const Score& score) {
  float longest = 0;
  for (const Track& track : score.tracks) longest = std::max(longest, track.instrument.release);
  return longest;
}

}  // namespace

Engine::AssetRef<const Engine::AudioClip> Synthesise(const Score& score) {
  const double seconds = static_cast<double>(score.stepCount) * score.stepSeconds;
  Samples mix(SampleCount(seconds + LongestRelease(score)) + 1);  // 1: starts are rounded too.
  for (const Track& track : score.tracks) PlayTrack(mix, track, score.stepSeconds);
  if (score.loops) WrapTail(mix, SampleCount(seconds));
  ScaleToPeak(mix, score.peak);
  return std::make_shared<Engine::AudioClip>(std::move(mix), sampleRate);
}

}  // namespace Korvalo::Content
