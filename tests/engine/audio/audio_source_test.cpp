/*
 * Plays tones through one source and measures, in real seconds, how long it goes on. The source
 * starts with a one-second clip, which most of the expected times derive from.
 */
#include "engine/audio/audio_source.h"

#include "support/engine_test.h"
#include "support/tones.h"

namespace Korvalo::Engine {
namespace {

/// Without a sound device.
class AudioSourceTest : public Testing::EngineTest {
 protected:
  AudioSourceTest() { source.clip = Testing::Tone(1); }

  // Gives up after ten seconds, so a source that never ends fails its check instead of hanging the
  // run. The answer comes in whole frames, which the tolerance of 0.02 allows for.
  double SecondsUntilSilent() {
    const double start = App().GetTime().Real();
    while (source.IsPlaying() && App().GetTime().Real() < start + 10) RunFrames();
    return App().GetTime().Real() - start;
  }

  AudioSource& source = New<AudioSource>();
};

TEST_F(AudioSourceTest, PlaysForTheClipsLengthOverThePitchWhateverTheTimeScale) {
  App().GetTime().SetScale(0);
  // A negative pitch counts by its size, so -0.5 takes 2 seconds, and 9 is held to 3, which takes
  // a third of a second.
  for (const auto& [pitch, seconds] : {std::pair{1.0F, 1.0}, {2, 0.5}, {-0.5F, 2}, {9, 1.0 / 3}}) {
    source.pitch = pitch;
    source.Play();
    EXPECT_NEAR(SecondsUntilSilent(), seconds, 0.02) << "at pitch " << pitch;
  }
}

TEST_F(AudioSourceTest, GoesOnFromWhereItWasPausedButNotAfterAStop) {
  source.Play();
  RunSeconds(0.75);
  source.Pause();
  RunSeconds(5);
  EXPECT_FALSE(source.IsPlaying());
  source.UnPause();
  EXPECT_NEAR(SecondsUntilSilent(), 0.25, 0.02);

  source.Play();
  source.Stop();
  source.UnPause();
  EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, RepeatsItsClipButNeverAOneShot) {
  source.loop = true;
  source.PlayOneShot(Testing::Tone(2));
  EXPECT_NEAR(SecondsUntilSilent(), 2, 0.02);

  source.Play();
  RunSeconds(3.5);
  source.loop = false;
  // After 3.5 seconds the fourth pass is half done, and it is played out once looping is off.
  EXPECT_NEAR(SecondsUntilSilent(), 0.5, 0.02);
}

TEST_F(AudioSourceTest, IsSilentWhileInactiveAndPlaysOnWakeIfAskedTo) {
  source.Play();
  source.Owner().SetActive(false);
  source.Play();
  EXPECT_FALSE(source.IsPlaying());

  source.Owner().SetActive(true);
  EXPECT_TRUE(source.IsPlaying());
}

}  // namespace
}  // namespace Korvalo::Engine
