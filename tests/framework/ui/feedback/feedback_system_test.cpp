/*
 * Exercises the life of a feedback: created from a template, configured, shown, animated away and
 * returned for reuse. The fixture installs one emoji and one text template, whose build functions
 * wire up the parts that prefabs would otherwise carry. The tests then sample position, tilt,
 * scale and alpha at fixed times along the animation.
 */
#include "framework/ui/feedback/feedback_system.h"

#include "framework/ui/feedback/feedbacks.h"
#include "support/screen_test.h"

namespace Korvalo::Systems::Feedbacks {
namespace {

using Engine::Vec2;
using Engine::Vec3;
using ::testing::ElementsAre;
using Testing::IsNear;

class FeedbackTest : public Testing::ScreenTest {
 protected:
  FeedbackTest() {
    const auto table = std::make_shared<EmojiSpriteData>();
    // Sad comes second, after an entry without a sprite, so a lookup that ignored the type and
    // took the first entry would be noticed.
    table->emojiDetails = {{nullptr, EmojiType::Shy}, {sad, EmojiType::Sad}};
    const auto buildEmoji = [table](EmojiFeedback& emoji) {
      emoji.content = emoji.GetRectTransform();
      emoji.image = emoji.Owner().Add<Engine::Image>();
      emoji.emojiSpriteData = table;
    };
    const auto buildText = [](TextFeedback& text) {
      text.content = text.GetRectTransform();
      text.textMesh = text.Owner().Add<Engine::Text>();
    };
    feedbacks->feedbackTemplates = {Engine::Template::Of<EmojiFeedback>("Emoji", buildEmoji),
                                    Engine::Template::Of<TextFeedback>("Text", buildText)};
  }

  const Engine::SpriteRef sad = std::make_shared<Engine::Sprite>();
  SystemRef<FeedbackSystem> feedbacks;
};

TEST_F(FeedbackTest, ATextPopsUpOverAWorldPointDriftsOffAndIsReused) {
  auto& text = *feedbacks->Create<TextFeedback>();
  text.SetText("Great!");
  // The screen point is turned into a world point at depth 20, and the rectangle must come out
  // over the same pixel, (100, 700).
  IFeedbackExtentions::SetAppearPosition(IFeedbackExtentions::SetScale(text, 2),
                                         mainCamera->ScreenToWorldPoint({100, 700, 20}));
  text.Appear();
  const Engine::RectTransform& rect = text.GetRectTransform();
  EXPECT_THAT(rect.ScreenRect().Center(), IsNear(Vec2(100, 700)));
  EXPECT_EQ(text.textMesh->text, "Great!");

  RunSeconds(1);
  EXPECT_EQ(text.GetTransform().LocalScale(), Vec3(2));
  // The sign is dropped because the text may tilt to either side.
  EXPECT_NEAR(std::abs(text.GetTransform().LocalEulerAngles().z), 30, 0.01F);
  // The drift is 50 pixels upwards: 700 + 50 = 750.
  EXPECT_NEAR(rect.ScreenRect().Center().y, 750, 0.5F);
  EXPECT_LT(text.GetCanvasGroup().alpha, 0.01F);

  RunSeconds(0.1);
  EXPECT_FALSE(text.Owner().IsActiveSelf());
  // The same object comes back, so its text and alpha must have been reset, or the next user would
  // inherit "Great!" and a transparent group.
  EXPECT_EQ(feedbacks->Create<TextFeedback>(), &text);
  EXPECT_EQ(text.Text, "Feedback");
  EXPECT_EQ(text.GetCanvasGroup().alpha, 1);
}

TEST_F(FeedbackTest, AnEmojiThatDoesNotFadeStraightensAndShrinksOnTheSpot) {
  const Engine::RectTransform& spot =
      Engine::AddRect(*safeArea, "Spot", Engine::Layout::Centered({1, 1}, {30, 40}));
  auto& emoji = feedbacks->Create<EmojiFeedback>()->SetEmojiType(EmojiType::Sad);
  IFeedbackExtentions::SetAppearPosition(emoji, spot);
  IFeedbackExtentions::SetFadeOffOnDisappear(emoji, false).Appear();
  EXPECT_EQ(emoji.image->sprite, sad);
  EXPECT_THAT(TakeInfos(), ::testing::Contains("Sad"));

  // Sampled shortly before the end: the emoji has not drifted from its spot and is upright again,
  // and only its scale shows that it is leaving, as alpha stays at 1.
  RunSeconds(0.75);
  EXPECT_THAT(emoji.GetRectTransform().AnchoredPosition(), IsNear(Vec2(30, 40)));
  EXPECT_THAT(emoji.GetTransform().LocalEulerAngles(), IsNear(Vec3(0)));
  EXPECT_LT(emoji.GetTransform().LocalScale().x, 0.7F);
  EXPECT_EQ(emoji.GetCanvasGroup().alpha, 1);
  RunSeconds(0.1);
  EXPECT_FALSE(emoji.Owner().IsActiveSelf());
}

TEST_F(FeedbackTest, AMissingTemplateIsAnErrorAndYieldsNone) {
  // The text template is the last in the list, so this removes just that one.
  feedbacks->feedbackTemplates.pop_back();
  EXPECT_EQ(feedbacks->Create<TextFeedback>(), nullptr);
  EXPECT_THAT(TakeProblems(), ElementsAre(::testing::StartsWith("Feedback prefab")));
}

}  // namespace
}  // namespace Korvalo::Systems::Feedbacks
