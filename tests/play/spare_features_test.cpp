/*
 * Runs a demonstration window, the asset streaming and the saving of a picture inside a launched
 * game. Results are read at the far end: the haptics device, the streaming counts and the picture
 * restored after a restart. Where work finishes on later frames, the game is run on before the
 * result is read.
 */
#include "engine/services/picture_codec.h"
#include "framework/assets/streaming/asset_streaming_system.h"
#include "framework/core/save/save_system.h"
#include "framework/core/save/texture_2d_saveable.h"
#include "framework/ui/cursors/finger_cursor.h"
#include "framework/ui/haptics/vibration_system.h"
#include "framework/ui/sound/sound_component.h"
#include "framework/ui/windows/example.h"
#include "support/play_test.h"

namespace Korvalo {
namespace {

/// What the framework offers and this game does not use, on the shipped content.
using SpareFeaturesTest = Testing::PlayTest;

TEST_F(SpareFeaturesTest, TheDemonstrationWindowsButtonsWork) {
  // Reports support, so that vibrations are not held back, and notes each preset by its number.
  struct Motor final : Engine::Haptics {
    bool IsSupported() const override { return true; }
    void Play(Engine::HapticPreset preset) override { played.push_back(static_cast<int>(preset)); }
    std::vector<int> played;
  };
  const auto motor = std::make_shared<Motor>();
  game.services.haptics = motor;
  Start();
  // Vibration is off in a new game, so without this the presets would not reach the motor.
  SystemRef<Systems::Vibration::VibrationSystem>()->SetIsVibrationEnabled(true);
  game.App().Scenes().CreateObject("Opener").Add<Systems::Windows::GetTestWindow>();
  game.Run(0.2);

  // Pressed in the order of the preset numbers: Select must arrive as 0 and Heavy as 6.
  for (const char* name : {"Select", "Success", "Warning", "Failure", "Light", "Medium", "Heavy"}) {
    game.Press(std::string("Try") + name);
  }
  EXPECT_THAT(motor->played, ::testing::ElementsAre(0, 1, 2, 3, 4, 5, 6));
  game.Press("TryCash");
  EXPECT_TRUE(
      game.App().Scenes().Find<Systems::Audio::SoundComponent>()->AudioSource()->IsPlaying());
  game.Press("TryRestart");
  game.Run(2);
  EXPECT_EQ(game.Look().state, "GameReadyState");
}

TEST_F(SpareFeaturesTest, TheShippedCatalogueStreamsFromTheDisk) {
  using namespace Systems::AssetStreaming;
  using Cursor = UI::Stars::Cursors::FingerCursorController;
  using Keys = std::vector<std::string>;
  using Reference = Engine::StreamedAssetReference;
  Start();
  const SystemRef<AssetStreamingSystem> streaming;
  std::size_t loaded = 0;
  // Adds 1 for a result that holds something and 0 for an empty one. It captures the counter by
  // reference, so the game must run the callbacks while this test is still in scope.
  const auto count = [&](const auto& result) { loaded += static_cast<bool>(result); };
  streaming->LoadAssetAsync<Keys, Engine::Sprite>(std::make_shared<Keys>(1, "brand"), count,
                                                  Engine::MergeMode::Union);
  streaming->LoadAssetAsync<Reference, Engine::TextAsset>(std::make_shared<Reference>("privacy"),
                                                          count);
  streaming->LoadAssetAsync<Reference, Cursor>(
      std::make_shared<ReferenceTypes::ComponentReference<Cursor>>("cursor"), count);
  // Two keys are looked up, but only sprites are wanted: "privacy" is the text loaded above, so
  // one location remains. Its load starts inside the callback.
  streaming->LoadResourceLocationsAsync(
      std::make_shared<Keys>(Keys{"coin", "privacy"}),
      [&](Engine::ResourceLocations found) {
        EXPECT_EQ(found.size(), 1);
        streaming->LoadAssetsFromLocationsAsync<Engine::ResourceLocations, Engine::Sprite>(
            std::make_shared<Engine::ResourceLocations>(std::move(found)), count);
      },
      Engine::MergeMode::Union, Engine::StreamedType::Sprite);
  game.Run(0.2);
  // Three direct loads and the one by location.
  EXPECT_EQ(loaded, 4);
  EXPECT_EQ(game.App().Streaming().AssetCount(), 4);

  streaming->ReleaseAllLoadedAssets();
  // Neither count can be negative, so a sum of 0 means that both are 0.
  EXPECT_EQ(game.App().Streaming().AssetCount() + game.App().Streaming().HandleCount(), 0);
}

TEST_F(SpareFeaturesTest, ASavedPictureComesBackFromItsJpegFile) {
  using Systems::Save::Texture2DSaveable;
  const SystemRef<Systems::Save::SaveSystem> saves;
  Start();
  auto picture = std::make_shared<Engine::Picture>(Engine::IVec2(24, 16));
  // Four bytes make a pixel; starting at 1 sets the second channel of each to 40.
  for (std::size_t i = 1; i < picture->pixels.size(); i += 4) picture->pixels[i] = 40;
  saves->Set("Photo", std::make_shared<Texture2DSaveable>(picture));
  // Forces the picture to be read from its file and not from memory.
  Restart();

  std::shared_ptr<Texture2DSaveable> restored;
  ASSERT_TRUE(saves->TryGetDirectWritable("Photo", restored));
  EXPECT_EQ(restored->GetSprite()->size, Engine::Vec2(24, 16));
  // JPEG is lossy, so the channel may come back as anything from 36 to 44.
  EXPECT_NEAR(restored->GetTexture2D()->pixels[1], 40, 4);
}

}  // namespace
}  // namespace Korvalo
