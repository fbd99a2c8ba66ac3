/*
 * Measures what the audio device mixes, using a loopback that hands the samples back. The
 * constructor records the loudness of a plain tone, and Gain reports later loudness as a share of
 * it. Pass moves sound and game frames on together, and Listen is built on Pass, so each
 * measurement uses up 0.3 seconds. The clip lengths in the tests are chosen to fit that.
 */
#include "platform/audio/openal_device.h"

#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/stage/camera.h"
#include "support/engine_test.h"
#include "support/tones.h"

namespace Korvalo::Platform {
namespace {

using Engine::AudioRolloffMode;
using Engine::Vec2;
using Testing::Tone;

struct Heard {
  // Joins the two sides by their power, so a tone split between them counts as one sound.
  float Loudness() const { return glm::length(level); }

  Vec2 level{0};  // The root mean square, left and right.
  double hertz = 0;
};

class ListeningTest : public Testing::EngineTest {
 protected:
  ListeningTest() {
    services.audio = loopback;
    Restart();
    listener = New<Engine::Camera>().GetTransform();
    source = New<Engine::AudioSource>();
    source->clip = Tone(2);
    source->Play();
    full = Listen().Loudness();
    source->Stop();
    // Lets the stopped reference tone die away before a test begins.
    Pass(0.1);
  }

  /// Frames and sound side by side, as on a real device.
  std::vector<Vec2> Pass(double seconds) {
    std::vector<Vec2> sound;
    // Rounds instead of truncating, so a product just below a whole number does not lose a frame.
    // Each frame is a fiftieth of a second, matching the 0.02 of sound taken with it.
    for (long frames = std::lround(seconds * 50); frames > 0; --frames) {
      const std::vector<Vec2> more = loopback->Listen(0.02);
      sound.insert(sound.end(), more.begin(), more.end());
      // Moves the source in small steps, which is what the Doppler test hears as speed.
      source->GetTransform().SetPosition(source->GetTransform().Position() + velocity * 0.02F);
      RunFrames(1, 50);
    }
    return sound;
  }

  /// Takes 0.3 s, of which the first 0.1 let a change settle.
  Heard Listen() {
    Pass(0.1);
    const std::vector<Vec2> sound = Pass(0.2);
    Heard heard;
    for (std::size_t i = 1; i < sound.size(); ++i) {
      heard.level += sound[i] * sound[i];
      // Counts upward zero crossings. Over 0.2 seconds each stands for 5 hertz, so 440 Hz gives 88
      // of them and the result is good to about 5. Adding the sides keeps a tone heard on one side
      // countable.
      if (sound[i - 1].x + sound[i - 1].y < 0 && sound[i].x + sound[i].y >= 0) heard.hertz += 5;
    }
    heard.level = glm::sqrt(heard.level / static_cast<float>(sound.size()));
    return heard;
  }

  float Gain() { return Listen().Loudness() / full; }

  const std::shared_ptr<LoopbackAudioDevice> loopback = LoopbackAudioDevice::Open();
  Engine::Handle<Engine::Transform> listener;
  Engine::Handle<Engine::AudioSource> source;
  Engine::Vec3 velocity{0};
  float full = 0;  // The tone's loudness with nothing turned down.
};

TEST_F(ListeningTest, AToneIsHeardAtItsVolumeAndPitch) {
  // A sine of amplitude 0.5, shared between two loudspeakers.
  EXPECT_NEAR(full, 0.5 / std::sqrt(2), 0.07);

  const auto master = std::make_shared<Engine::AudioMixerGroup>();
  const auto effects = std::make_shared<Engine::AudioMixerGroup>();
  effects->parent = master;
  source->outputAudioMixerGroup = effects;
  source->volume = 0.5F;
  source->Play();
  const Heard half = Listen();
  EXPECT_NEAR(half.Loudness() / full, 0.5, 0.01);
  EXPECT_NEAR(half.hertz, 440, 5);

  source->pitch = 1.5F;
  // Source, group and parent group multiply: 0.5 times 0.5 times 0.5 is 0.125. The pitch of 1.5
  // turns 440 Hz into 660.
  master->volume = effects->volume = 0.5F;
  const Heard changed = Listen();
  EXPECT_NEAR(changed.Loudness() / full, 0.125, 0.01);
  EXPECT_NEAR(changed.hertz, 660, 5);
}

TEST_F(ListeningTest, OneShotsOverlapAtTheirOwnVolumesAndEndByThemselves) {
  source->PlayOneShot(Tone(0.3, 300), 0.3F);
  source->PlayOneShot(Tone(0.6, 700), 0.4F);
  // Tones of different pitch add by power: the root of 0.09 plus 0.16 is 0.5. By the second
  // measurement the 0.3 second clip is over and 0.4 remains; by the third both have ended.
  EXPECT_NEAR(Gain(), 0.5, 0.01);
  EXPECT_NEAR(Gain(), 0.4, 0.01);
  EXPECT_NEAR(Gain(), 0, 0.001);
}

TEST_F(ListeningTest, APauseIsSilentAndLosesNothingOfTheClip) {
  // Exactly three measurements long. The three audible ones use it up, so a pause that consumed
  // any of the clip would show as missing sound later.
  source->clip = Tone(0.9);
  source->Play();
  EXPECT_NEAR(Gain(), 1, 0.01);
  source->Pause();
  EXPECT_NEAR(Gain(), 0, 0.001);
  source->UnPause();
  EXPECT_NEAR(Gain(), 1, 0.01);
  App().SetPaused(true);
  EXPECT_NEAR(Gain(), 0, 0.001);
  App().SetPaused(false);
  EXPECT_NEAR(Gain(), 1, 0.01);
  EXPECT_NEAR(Gain(), 0, 0.001);
}

TEST_F(ListeningTest, ANegativePitchStartsAtTheEnd) {
  const auto tone = Tone(0.3);
  std::vector<float> toneThenRest(tone->Samples().begin(), tone->Samples().end());
  // Appends silence as long as the tone. Played backwards, the silence comes first and the tone
  // second.
  toneThenRest.resize(toneThenRest.size() * 2);
  source->clip = std::make_shared<Engine::AudioClip>(toneThenRest, tone->SampleRate());
  source->pitch = -1;
  source->Play();
  EXPECT_NEAR(Gain(), 0, 0.02);
  EXPECT_NEAR(Gain(), 1, 0.02);
}

TEST_F(ListeningTest, DistanceTakesItsTollByTheRollOffModeAndTheBlend) {
  const struct {
    AudioRolloffMode mode;
    float blend, distance, gain;
  } cases[] = {
      {AudioRolloffMode::Logarithmic, 1, 1, 1},     {AudioRolloffMode::Logarithmic, 1, 8, 0.25F},
      {AudioRolloffMode::Logarithmic, 1, 99, 0.2F}, {AudioRolloffMode::Linear, 1, 8, 0.25F},
      {AudioRolloffMode::Linear, 1, 99, 0},         {AudioRolloffMode::Linear, 0.5F, 99, 0.5F},
      {AudioRolloffMode::Linear, 0, 99, 1},         {AudioRolloffMode::Custom, 1, 5, 0.5F}};
  // Between 2 and 10, logarithmic at 8 gives 2 / 8 = 0.25 and is held at 2 / 10 from there on;
  // linear gives (10 - 8) / (10 - 2) = 0.25. A blend of 0.5 at 99 mixes full volume with silence.
  // The custom curve is read at 5 / 10, halfway down.
  source->minDistance = 2;
  source->maxDistance = 10;
  source->customRolloff = {{0, 1}, {1, 0}};
  // The listener jumps from case to case, and that would otherwise pass for speed and bend the
  // pitch.
  source->dopplerLevel = 0;
  for (const auto& each : cases) {
    source->rolloffMode = each.mode;
    source->spatialBlend = each.blend;
    listener->SetPosition({0, 0, -each.distance});
    source->Play();
    EXPECT_NEAR(Gain(), each.gain, 0.01) << "case " << &each - cases;
  }
}

TEST_F(ListeningTest, ASoundComesFromItsSideOfTheCameraOrFromItsPan) {
  const auto rightOverLeft = [this] {
    const Vec2 level = Listen().level;
    return level.y / level.x;
  };
  source->stereoPan = -1;
  source->Play();
  EXPECT_LT(rightOverLeft(), 0.2);

  // stereoPan stays at -1, so hearing the source on the right shows that at full blend its
  // position decides.
  source->spatialBlend = 1;
  source->GetTransform().SetPosition({1, 0, 0});
  EXPECT_GT(rightOverLeft(), 5);
  // Turning the camera round puts the same source on its left.
  listener->SetLocalEulerAngles({0, 180, 0});
  EXPECT_LT(rightOverLeft(), 0.2);
  // The full spread surrounds the listener, so both sides become about equal.
  source->spread = 360;
  EXPECT_NEAR(rightOverLeft(), 1, 0.1);
}

TEST_F(ListeningTest, AnApproachingSourceSoundsHigherByItsDopplerLevel) {
  source->spatialBlend = 1;
  // Keeps the source within its minimum distance, so approaching from 100 does not change the
  // volume.
  source->minDistance = 500;
  source->GetTransform().SetPosition({0, 0, 100});
  velocity = {0, 0, -34.33F};  // A tenth of the speed of sound.
  source->Play();
  // Approaching at a tenth of the speed of sound divides the pitch by 0.9, giving about 489 Hz.
  EXPECT_NEAR(Listen().hertz, 440 / 0.9, 5);
  source->dopplerLevel = 0;
  EXPECT_NEAR(Listen().hertz, 440, 5);
}

TEST_F(ListeningTest, ACrowdOfSoundsDrownsOnlyWhatIsLessImportant) {
  auto& crowd = New<Engine::AudioSource>();
  for (const auto& [priority, gain] : {std::pair{0, 1.0}, {256, 0.0}}) {
    source->priority = priority;
    source->Play();
    // At volume 0 the crowd adds nothing to the measurement and merely competes for voices. The
    // tone survives at priority 0 and is dropped at 256, so the lower number is the more
    // important.
    for (int i = 0; i < 300; ++i) crowd.PlayOneShot(source->clip, 0);
    EXPECT_NEAR(Gain(), gain, 0.01) << "at priority " << priority;
  }
}

}  // namespace
}  // namespace Korvalo::Platform
