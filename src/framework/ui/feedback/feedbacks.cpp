/*
 * Fills text and emoji feedbacks from the values set between spawning and appearing. SetDefaults
 * resets the text fields, OnPreAppear copies the values to the visible component, and for text a
 * letter-spacing tween follows once it has appeared. Each override runs the base step first.
 */
#include "framework/ui/feedback/feedbacks.h"

#include <algorithm>
#include <array>

#include "engine/core/log.h"
#include "engine/tweens/tweener.h"

namespace Korvalo::Systems::Feedbacks {
namespace {

// Names are looked up by enum value, so the list must keep the order of EmojiType: Sad is 16 and
// takes the 17th name. A value past the end makes at() throw.
const char* NameOf(EmojiType type) {
  constexpr std::array names{
      "None",       "Shy",        "LipOutFace",     "HeartEyes",   "GlassFace",    "SphereEyeLaugh",
      "SlitEye",    "CrySmiling", "ElipticalEye",   "SlitEye2",    "SweatingFace", "LoudCrying",
      "OneEyeSlit", "Muck",       "RollCrySmiling", "SimpleSmile", "Sad"};
  return names.at(static_cast<std::size_t>(type));
}

}  // namespace

void TextFeedback::OnPreAppear() {
  BaseFeedback::OnPreAppear();
  textMesh->text = Text;
  textMesh->SetColor(Color);
}

void TextFeedback::OnAppearingComplete() {
  BaseFeedback::OnAppearingComplete();
  Engine::Text& label = *textMesh;
  // The letters move to CharacterSpacing and snap back to 0 on completion, so the spacing does not
  // carry over to the label's next use.
  Tweens()
      .To<&Engine::Text::CharacterSpacing, &Engine::Text::SetCharacterSpacing>(
          label, CharacterSpacing, Duration())
      .SetId(*content)
      .OnComplete([&label] { label.SetCharacterSpacing(0); });
}

void TextFeedback::SetDefaults() {
  BaseFeedback::SetDefaults();
  Text = "Feedback";
  CharacterSpacing = 0;
  Color = Engine::black;
}

Engine::SpriteRef EmojiSpriteData::GetSprite(EmojiType emojiType) const {
  // The first entry wins when a type is listed twice.
  const auto found = std::ranges::find(emojiDetails, emojiType, &EmojiDetail::type);
  return found == emojiDetails.end() ? nullptr : found->emojiSprite;
}

EmojiFeedback& EmojiFeedback::SetEmojiType(EmojiType type) {
  emojiType = type;
  return *this;
}

void EmojiFeedback::OnPreAppear() {
  BaseFeedback::OnPreAppear();
  Engine::Log::Info("{}", NameOf(emojiType));
  if (!emojiSpriteData) throw Engine::MissingReference();
  image->sprite = emojiSpriteData->GetSprite(emojiType);
}

void EmojiFeedback::SetDefaults() {
  BaseFeedback::SetDefaults();
  if (emojiType == EmojiType::None) isInitialized = false;
}

}  // namespace Korvalo::Systems::Feedbacks
