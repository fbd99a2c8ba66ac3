/*
 * Builds the templates of the two kinds of feedback. Each builder sizes the feedback's object
 * through SizeContent, adds one child that fills it, and stores that child in the feedback.
 */
#include "content/screens/feedbacks.h"

namespace Korvalo::Content::Screens {
namespace {

using namespace Systems::Feedbacks;

// Reuses the RectTransform if the object already has one, and returns the object so that a child
// can be added in the same expression.
Engine::SceneObject& SizeContent(BaseFeedback& feedback, Engine::Vec2 size) {
  feedback.content = feedback.Owner().GetOrAdd<Engine::RectTransform>();
  feedback.content->Place(Layout::Centered(size));
  return feedback.Owner();
}

/// The caller picks the colour, which is black unless set; a light outline suits most.
void BuildText(TextFeedback& feedback, const WidgetKit& /*kit*/) {
  feedback.textMesh = Engine::AddLabel(SizeContent(feedback, {360, 70}), "Text",
                                       Layout::Stretched(), "", OutlinedText(44));
  feedback.textMesh->style.outlineColor = Engine::white;
}

// The picture starts without a sprite; the feedback gets the whole table of faces along with it.
void BuildEmoji(EmojiFeedback& feedback, const WidgetKit& kit) {
  feedback.image =
      AddPicture(SizeContent(feedback, {110, 110}), "Face", Layout::Stretched(), nullptr);
  feedback.emojiSpriteData = kit.art.emoji;
}

}  // namespace

std::vector<Engine::TemplateRef> FeedbackTemplates(const WidgetKit& kit) {
  return {kit.TemplateOf<TextFeedback>("TextFeedback", BuildText),
          kit.TemplateOf<EmojiFeedback>("EmojiFeedback", BuildEmoji)};
}

}  // namespace Korvalo::Content::Screens
