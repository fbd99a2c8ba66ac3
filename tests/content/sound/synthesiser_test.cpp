/*
 * Renders short scores through Synthesise and measures the samples. The strength of one frequency
 * tells which notes sound in which step, the peak tells loudness, and the bend between
 * neighbouring samples gives away clicks. The last test puts the shipped sounds through the same
 * measures.
 */
#include "content/sound/synthesiser.h"

#include <numbers>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "app/game_folders.h"
#include "content/sound/sounds.h"
#include "engine/services/memory_storage.h"

namespace Korvalo::Content {
namespace {

using Samples = std::span<const float>;

// The bars are pasted into the JSON as list items, so callers bring their own quotes and may pass
// several bars at once. Doubled braces are how fmt writes a single one. An error in the score
// leaves as an exception.
Engine::AssetRef<const Engine::AudioClip> Play(std::string_view bars, bool loops = false) {
  const auto content = std::make_shared<Engine::MemoryStorage>();
  content->Write("tune.json", fmt::format(R"({{"stepSeconds": 0.25, "peak": 0.5, "loops": {},
      "tracks": [{{"attack": 0.01, "release": 0.05, "bars": [{}],
                   "partials": [{{"ratio": 1, "gain": 1, "decay": 60}}]}}]}})",
                                          loops, bars));
  return Synthesise(*Engine::AssetLibrary(content).Load<Score>("tune.json"));
}

/// The amplitude of one frequency in the second half of a step.
double Heard(const Engine::AudioClip& clip, int step, double frequency) {
  // A step lasts a quarter of a second, so the second half of step n starts at (2n + 1) / 8
  // seconds: 0.125 for step 0, 0.375 for step 1. By then the 0.05 second release of the note
  // before is over.
  const int first = clip.SampleRate() * (2 * step + 1) / 8;
  const int count = clip.SampleRate() / 8;
  glm::dvec2 sum{0};
  for (int i = first; i < first + count; ++i) {
    const double phase = 2 * std::numbers::pi * frequency * i / clip.SampleRate();
    // Summing against both cosine and sine makes the result independent of the note's phase.
    sum += glm::dvec2(std::cos(phase), std::sin(phase)) * static_cast<double>(clip.Samples()[i]);
  }
  return 2 * glm::length(sum) / count;
}

float Peak(Samples samples) {
  // The trough is negated so that it counts like a crest. The samples must not be empty.
  const auto [least, most] = std::ranges::minmax(samples);
  return std::max(-least, most);
}

/// How sharply the wave bends at a sample, the clip being a loop. A click is a sharp bend.
float Bend(Samples samples, std::size_t i) {
  const std::size_t size = samples.size();
  // Adding the size before subtracting keeps index 0 from wrapping below zero in unsigned
  // arithmetic; it takes the last sample as its neighbour.
  return std::abs(samples[(i + size - 1) % size] - 2 * samples[i] + samples[(i + 1) % size]);
}

TEST(SynthesiserTest, NotesChordsHoldsAndRestsSoundAtTheirPitchAndStep) {
  // Six steps: A4, held, rest, a hold after the rest that stays silent, the chord, held.
  const auto clip = Play(R"("A4 - .", "- C#5+E6 -")");
  const std::map<double, std::string> sounding{
      {440, "xx...."}, {554.37, "....xx"}, {1318.51, "....xx"}};
  for (const auto& [frequency, expected] : sounding) {
    std::string heard;
    // The two notes of the chord share the peak of 0.5, about 0.25 each, so the threshold has to
    // lie below that.
    for (int step = 0; step < 6; ++step) heard += Heard(*clip, step, frequency) > 0.2 ? 'x' : '.';
    EXPECT_EQ(heard, expected) << frequency;
  }
}

TEST(SynthesiserTest, WhatRingsPastTheEndOfALoopSoundsAtItsStart) {
  const auto clip = Play(R"(". A4")", true);
  EXPECT_DOUBLE_EQ(clip->Duration(), 0.5);
  // The loop opens with a rest, so anything loud here is the end of A4 carried round from behind
  // the last sample.
  EXPECT_GT(Peak(clip->Samples().first(100)), 0.4F);
  EXPECT_LT(Bend(clip->Samples(), 0), 0.01F);
}

TEST(SynthesiserTest, ABadScoreIsRefusedWithItsPlace) {
  for (const auto& [bars, message] : {std::pair{R"("C4", "H4")", "bars[1]: \"H4\" is not a note"},
                                      {R"("C4+C")", "\"C\" is not a note"},
                                      {R"("")", "tracks: must last"}}) {
    EXPECT_THAT([text = bars] { Play(text); },
                ::testing::ThrowsMessage<Engine::DataError>(::testing::HasSubstr(message)));
  }
}

TEST(SynthesiserTest, TheShippedSoundsNeitherClipNorClick) {
  Engine::AssetLibrary assets(Launcher::OpenContent());
  const Sounds sounds = Sounds::Load(assets);
  const Samples music = sounds.music->clip->Samples();
  EXPECT_TRUE(sounds.music->loop);
  // The seam of the loop touches two samples, the first and the last, and the wave must run
  // smoothly through both.
  EXPECT_LT(std::max(Bend(music, 0), Bend(music, music.size() - 1)), 0.01F);
  EXPECT_LT(music.size_bytes(), 4U << 20);

  for (const auto& sound : {sounds.click, sounds.switchOn, sounds.switchOff, sounds.cash}) {
    SCOPED_TRACE(sound->name);
    const Samples samples = sound->clip->Samples();
    // A sound played once starts from silence and falls back to it, so a first or last sample away
    // from zero would be heard as a click.
    EXPECT_LT(std::max(std::abs(samples.front()), std::abs(samples.back())), 1e-3F);
    const float overMusic = Peak(samples) * sound->volume;
    const float musicAlone = Peak(music) * sounds.music->volume;
    EXPECT_GT(overMusic, musicAlone);
    // Both peaks are taken after volume. Even if they coincide, their sum stays below full scale.
    EXPECT_LT(overMusic + musicAlone, 1);
  }
}

}  // namespace
}  // namespace Korvalo::Content
