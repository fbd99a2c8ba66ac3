/*
 * Plays sounds and music into a recording device and compares clip, gain and pitch of what arrives
 * there. Sounds reach it by two routes, the interface source under the main camera and the
 * components on scene objects, while music has a source of its own. Both switches are tested for
 * what they block and for what they leave running. Take empties the record, so an empty result
 * means that nothing was started since the previous call.
 */
#include "engine/stage/camera.h"
#include "framework/ui/music/music_system.h"
#include "framework/ui/sound/sound_component.h"
#include "framework/ui/sound/ui_sound_component.h"
#include "support/engine_test.h"
#include "support/event_spy.h"
#include "support/recording_devices.h"
#include "support/tones.h"

namespace Korvalo::Systems::Audio {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Gain and pitch are compared exactly. This works because the expected values, such as 0.75 and
// 0.1875, have exact binary forms.
MATCHER_P3(Plays, data, gain, pitch, "") {
  return arg.clip == data->clip && arg.mix.gain == gain && arg.mix.pitch == pitch;
}

template <class T, class Kind>
Engine::AssetRef<T> Make(std::string name, Kind kind) {
  auto made = std::make_shared<T>();
  made->name = std::move(name);
  made->type = kind;
  made->clip = Testing::Tone(1);
  // A pitch other than 1 shows who honours it: music does, interface sounds do not. At pitch 2 the
  // one-second tone is over in half a second.
  made->pitch = 2;
  return made;
}

class AudioTest : public Testing::EngineTest {
 protected:
  AudioTest() {
    services.audio = audio;
    Restart();
    camera = New<Engine::Camera>().Owner();
    camera->tag = "MAINCamera";
  }

  const std::shared_ptr<Testing::RecordingAudio> audio =
      std::make_shared<Testing::RecordingAudio>();
  Engine::Handle<Engine::SceneObject> camera;
};

class SoundTest : public AudioTest {
 protected:
  SoundTest() { sounds->uiSounds = {click, coins}; }

  SoundComponent& NewSoundComponent(Engine::AssetRef<const AudioableData> settings) {
    Engine::SceneObject& object = NewObject();
    // The object stays inactive until its fields are filled. Added to an active object, a
    // component without sounds destroys itself at once, as ComponentsWithoutSoundsSaySo shows.
    object.SetActive(false);
    auto& component = object.Add<SoundComponent>();
    component.sounds = {coins, click};
    component.audioableData = std::move(settings);
    object.SetActive(true);
    return component;
  }

  const Engine::AssetRef<Sound> click = Make<Sound>("Click", SoundType::ButtonClick);
  const Engine::AssetRef<Sound> coins = Make<Sound>("Coins", SoundType::CurrencyUpdate);
  SystemRef<SoundSystem> sounds;
};

TEST_F(SoundTest, AnInterfaceSoundGoesByDataThenNameThenKindAndIgnoresItsPitch) {
  // The given data beats the name, and the name beats the kind. A blank name falls back to the
  // kind, but the lower-case "click" matches no sound and plays nothing, although its kind would
  // have matched.
  sounds->PlayUI(coins.get(), "Click", SoundType::ButtonClick);
  sounds->PlayUI(nullptr, "Click", SoundType::CurrencyUpdate);
  sounds->PlayUI(nullptr, "  ", SoundType::CurrencyUpdate);
  sounds->PlayUI(nullptr, "click", SoundType::ButtonClick);
  EXPECT_THAT(audio->Take(),
              ElementsAre(Plays(coins, 0.75F, 1), Plays(click, 0.75F, 1), Plays(coins, 0.75F, 1)));
  EXPECT_EQ(&sounds->AudioSource()->Owner(), camera->FindDescendant("SoundAudioSource"));

  camera->DestroyNow();
  // The source hung beneath the camera and went with it, so the call has nothing to play through.
  sounds->PlayUI(click.get());
  EXPECT_THAT(audio->Take(), IsEmpty());
}

TEST_F(SoundTest, AComponentStartsItsIdleSourceAndOtherwisePlaysAOneShot) {
  const auto group = std::make_shared<Engine::AudioMixerGroup>();
  group->volume = 0.5F;
  sounds->soundMixerGroup = group;
  const auto settings = std::make_shared<AudioableData>();
  settings->pitch = 0.5F;
  SoundComponent& component = NewSoundComponent(settings);
  // Half way along the default roll-off.
  component.GetTransform().SetPosition({0, 0, 250});

  auto& demonstration = component.Owner().Add<SoundClickDeneme>();
  demonstration.OnPointerClick({});
  demonstration.OnPointerClick({});
  RunSeconds(3);
  component.Play(SoundType::ButtonClick);
  // Neither sound is of this kind, so the call leaves no entry in the record.
  component.Play(SoundType::ToggleButtonEnabled);
  // The started source has gain 0.5 (group) x 0.5 (distance) = 0.25, and one-shots are scaled
  // further: 0.25 x 0.75 = 0.1875. Pitch comes from the settings, not from the sounds.
  EXPECT_THAT(audio->Take(), ElementsAre(Plays(coins, 0.25F, 0.5F), Plays(coins, 0.1875F, 0.5F),
                                         Plays(click, 0.1875F, 0.5F)));
}

TEST_F(SoundTest, TheSwitchStopsNewSoundsOnly) {
  Testing::EventSpy<SoundStatusChangedEvent> changes;
  SoundComponent& component = NewSoundComponent(nullptr);
  sounds->PlayUI(click.get());
  audio->Take();

  EXPECT_FALSE(sounds->ChangeSoundStatus());
  sounds->PlayUI(click.get());
  component.Play(SoundType::CurrencyUpdate);
  // The sound begun before the switch went off is still running.
  EXPECT_TRUE(sounds->AudioSource()->IsPlaying());
  EXPECT_TRUE(sounds->ChangeSoundStatus());
  EXPECT_THAT(audio->Take(), IsEmpty());
  ASSERT_EQ(changes.events.size(), 2);
  EXPECT_TRUE(changes.events.back().SoundStatus);
}

TEST_F(SoundTest, ComponentsWithoutSoundsSaySo) {
  Engine::SceneObject& object = NewObject("Mute");
  object.Add<SoundComponent>();
  EXPECT_EQ(object.Get<SoundComponent>(), nullptr);
  EXPECT_THAT(TakeInfos(), Contains(" Sound Component of gameobject: Mute does not have sound, "
                                    "destroying component..."));

  // Unlike the component above, this one stays on its object and complains only when clicked.
  object.Add<UiSoundComponent>().OnPointerClick({});
  EXPECT_THAT(TakeProblems(), ElementsAre("Sound has not been assigned to the Mute"));
}

class MusicTest : public AudioTest {
 protected:
  MusicTest() {
    theme->loop = true;
    music->musicList = {theme, fanfare};
  }

  bool IsPlaying() { return music->AudioSource()->IsPlaying(); }

  const Engine::AssetRef<Music> theme = Make<Music>("Theme", MusicType::None);
  const Engine::AssetRef<Music> fanfare = Make<Music>("Fanfare", MusicType::Music1);
  SystemRef<MusicSystem> music;
};

TEST_F(MusicTest, APieceIsNotRestartedAndRepeatsOnlyIfItSaysSo) {
  music->Play();
  RunSeconds(2);
  // Asking for the piece that is already playing must not restart it, so the record below holds
  // the theme once.
  music->Play("Theme");
  EXPECT_TRUE(IsPlaying());

  music->Play({}, MusicType::Music1);
  RunSeconds(2);
  // The fanfare does not loop and ended after half a second, whereas the theme was still going
  // after two.
  EXPECT_FALSE(IsPlaying());
  EXPECT_THAT(audio->Take(), ElementsAre(Plays(theme, 0.75F, 2), Plays(fanfare, 0.75F, 2)));
}

TEST_F(MusicTest, TheSwitchPausesAnyPieceButResumesOnlyThatOfKindNone) {
  music->Play();
  RunSeconds(0.2);
  EXPECT_FALSE(music->ChangeMusicStatus());
  // While the switch is off, neither resuming nor asking for another piece makes a sound.
  music->UnPause();
  music->Play("Fanfare");
  RunSeconds(1);
  EXPECT_FALSE(IsPlaying());
  EXPECT_TRUE(music->ChangeMusicStatus());
  // The theme resumes where it stopped: 0.2 seconds at pitch 2 is 0.4 seconds into the clip.
  EXPECT_NEAR(audio->Take().back().offset, 0.4, 0.04);

  music->Play("Fanfare");
  music->ChangeMusicStatus();
  music->ChangeMusicStatus();
  // The fanfare is of kind Music1, so switching back on leaves it paused until it is resumed by
  // name.
  EXPECT_FALSE(IsPlaying());
  music->UnPause("Fanfare");
  EXPECT_TRUE(IsPlaying());
}

}  // namespace
}  // namespace Korvalo::Systems::Audio
