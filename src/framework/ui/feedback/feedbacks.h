/*
 * Declares a text and an emoji feedback, and the asset that maps an emoji type to its sprite.
 * Callers set the values after creation, and the private overrides pick them up as the feedback
 * appears.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/ui/graphic.h"
#include "framework/ui/feedback/base_feedback.h"

namespace Korvalo::Systems::Feedbacks {

class TextFeedback final : public BaseFeedback {
 public:
  // Reaches the label at the next OnPreAppear; one that is already showing keeps its old text.
  void SetText(std::string text) { Text = std::move(text); }

  Engine::Handle<Engine::Text> textMesh;
  /// These three go back to their defaults with every spawn.
  std::string Text;
  // Read when appearing completes, so unlike Text it can still change during the appearance.
  float CharacterSpacing = 0;
  Engine::Color Color = Engine::black;

 private:
  void OnPreAppear() override;
  void OnAppearingComplete() override;
  void SetDefaults() override;
};

// The numbers index the name table in NameOf, so a new value needs a name at the same position.
enum class EmojiType {
  None = 0,
  Shy = 1,
  LipOutFace = 2,
  HeartEyes = 3,
  GlassFace = 4,
  SphereEyeLaugh = 5,
  SlitEye = 6,
  CrySmiling = 7,
  ElipticalEye = 8,
  SlitEye2 = 9,
  SweatingFace = 10,
  LoudCrying = 11,
  OneEyeSlit = 12,
  Muck = 13,
  RollCrySmiling = 14,
  SimpleSmile = 15,
  Sad = 16,
};

struct EmojiDetail {
  Engine::SpriteRef emojiSprite;
  EmojiType type = EmojiType::None;
};

struct EmojiSpriteData final : Engine::Asset {
  /// None for a type that is not listed.
  Engine::SpriteRef GetSprite(EmojiType emojiType) const;

  std::vector<EmojiDetail> emojiDetails;
};

class EmojiFeedback final : public BaseFeedback {
 public:
  // Call it before the feedback appears, since OnPreAppear picks the sprite. It returns the
  // feedback itself for chaining.
  EmojiFeedback& SetEmojiType(EmojiType type);

  Engine::Handle<Engine::Image> image;
  // Required: OnPreAppear throws when it is unset.
  Engine::AssetRef<const EmojiSpriteData> emojiSpriteData;

 private:
  void OnPreAppear() override;
  void SetDefaults() override;

  EmojiType emojiType = EmojiType::None;
};

}  // namespace Korvalo::Systems::Feedbacks
