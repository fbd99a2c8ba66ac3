/*
 * Checks the settings by what reaches the player, with a loopback audio device and recording
 * haptics in place of real ones. One helper works the toggles in the pop-up and reads them back,
 * another measures a click, a piece of music and a purchase; both return the same triple, so one
 * expected value serves for what is shown and what is noticed. Restarts in between show that the
 * choice was saved.
 */
#include "framework/ui/settings/settings_pop_up.h"
#include "platform/audio/openal_device.h"
#include "support/play_test.h"
#include "support/recording_devices.h"
#include "support/tones.h"

namespace Korvalo::Settings {
namespace {

using ::testing::ElementsAre;

/// Sound, music and vibration, in that order.
using Switches = std::array<bool, 3>;

class SettingsTest : public Testing::PlayTest {
 protected:
  // Both devices are in place before any test launches the game. The members are initialised
  // before this body runs.
  SettingsTest() {
    game.services.audio = loudspeaker;
    game.services.haptics = haptics;
  }

  SettingsPopUp* PopUp() { return game.App().Scenes().Find<SettingsPopUp>(); }

  /// Opens the pop-up, presses these toggles, reads all three and closes it.
  Switches Flip(std::initializer_list<const char*> toggles) {
    Press("SettingsButton");
    for (const char* toggle : toggles) Press(toggle);
    // The handle becomes false once the pop-up is destroyed, which is how the closing is checked
    // below; a plain pointer would dangle.
    const Engine::Handle<SettingsPopUp> popUp = PopUp();
    const Switches shown{popUp->soundToggle->IsOn(), popUp->musicToggle->IsOn(),
                         popUp->vibrationToggle->IsOn()};
    Press("Background");
    EXPECT_FALSE(popUp);
    return shown;
  }

  bool Hears(const std::function<void()>& cause) {
    // Without this, the tail of an earlier sound would be taken for the effect of the cause.
    loudspeaker->Listen(5);  // What is still ringing.
    cause();
    return std::ranges::any_of(loudspeaker->Listen(0.2),
                               [](Engine::Vec2 sample) { return glm::length(sample) > 1e-4F; });
  }

  /// What reaches the player of a button's click, of a piece of music and of a purchase.
  Switches Noticed(std::string_view purchase) {
    const SystemRef<Systems::Audio::MusicSystem> music;
    const auto piece = std::make_shared<Systems::Audio::Music>();
    piece->clip = Testing::Tone(1);
    // Replaces the list with one known tone, so the result does not depend on the shipped music.
    // It is stopped before the click is measured, or it would be heard as the click.
    music->musicList = {piece};
    const bool hearsMusic = Hears([&] { music->Play(); });
    music->Stop();

    const bool hearsSound = Hears([&] { game.Press("SettingsButton"); });
    game.Run(0.5);
    Press("Background");

    // Discards the vibrations of the presses above, so only the purchase counts.
    haptics->Take();
    Buy(purchase);
    return {hearsSound, hearsMusic, !haptics->Take().empty()};
  }

  const std::shared_ptr<Platform::LoopbackAudioDevice> loudspeaker =
      Platform::LoopbackAudioDevice::Open();
  const std::shared_ptr<Testing::RecordingHaptics> haptics =
      std::make_shared<Testing::RecordingHaptics>();
};

TEST_F(SettingsTest, EachSwitchSurvivesARestartAndSilencesOnlyWhatItNames) {
  Start();
  EXPECT_EQ(Flip({}), (Switches{true, true, false}));
  EXPECT_EQ(Noticed("Press0Unlock"), (Switches{true, true, false}));

  // Each round flips one switch on top of the state that the round before saved, so the expected
  // values build on one another and the order must stay.
  for (const auto& [toggle, expected] : {std::pair{"SoundToggle", Switches{false, true, false}},
                                         {"VibrationToggle", {false, true, true}},
                                         {"MusicToggle", {false, false, true}},
                                         {"SoundToggle", {true, false, true}}}) {
    SCOPED_TRACE(toggle);
    EXPECT_EQ(Flip({toggle}), expected);
    Restart();
    EXPECT_EQ(Flip({}), expected);
    EXPECT_EQ(Noticed("Press0Arm0Upgrade"), expected);
  }
}

TEST_F(SettingsTest, EachFlipIsLoggedWithTheNewValue) {
  std::vector<std::string> lines;
  // The capture copies the former sink before it is replaced, and each message is passed on to it,
  // so what it did with messages still happens.
  game.options.logSink = [&lines, problems = game.options.logSink](Engine::LogType type,
                                                                   std::string_view message) {
    if (message.find("status changed") != std::string_view::npos) lines.emplace_back(message);
    problems(type, message);
  };
  Start();
  Engine::Log::SetFilter(Engine::LogType::Log);
  Flip({"VibrationToggle", "VibrationToggle", "SoundToggle", "MusicToggle"});
  EXPECT_THAT(
      lines,
      ElementsAre("Vibraiton status changed to: True", "Vibraiton status changed to: False",
                  "Music sound status changed to: False", "Music sound status changed to: False"));
}

TEST_F(SettingsTest, ThePrivacyButtonOpensTheShippedPageOrAWebAddress) {
  Start();
  Press("SettingsButton");
  EXPECT_TRUE(game.services.content->Exists(PopUp()->privacyPolicyAddress));
  // With memory storage in place of the shipped content, a page's address becomes predictable.
  game.App().GetServices().content = std::make_shared<Engine::MemoryStorage>();
  // The space and the # must be escaped in a file's address, as a bare # would begin a fragment.
  // The web address has to arrive unchanged, with its ? and =.
  for (const char* address : {"a page #1.html", "https://example.com/privacy?a=1"}) {
    PopUp()->privacyPolicyAddress = address;
    Press("PrivacyPolicy");
  }
  EXPECT_THAT(game.device->openedPages, ElementsAre("file:///memory/a%20page%20%231.html",
                                                    "https://example.com/privacy?a=1"));
}

}  // namespace
}  // namespace Korvalo::Settings
