#include "content/screens/hands.h"

#include <numbers>

#include "engine/ui/animator.h"
#include "framework/ui/cursors/finger_cursor.h"
#include "framework/ui/tutorials/hand_tutorials.h"

namespace Korvalo::Content::Screens {
namespace {

using namespace Systems::Tutorials;
using UI::Stars::Cursors::FingerCursor;
using UI::Stars::Cursors::FingerCursorController;

/// Its position is that of the fingertip.
Engine::Image& AddHand(Engine::SceneObject& parent, const WidgetKit& kit, Engine::Vec2 anchor) {
  return AddPicture(parent, "Hand",
                    {.anchorMin = anchor,
                     .anchorMax = anchor,
                     .pivot = {0.39F, 0.93F},
                     .sizeDelta = kit.art.hand->size * 0.8F},
                    kit.art.hand);
}

/// Stands low on the screen, clear of the machines' buttons, with its caption below the gesture.
Engine::SceneObject& PlaceTutorial(BaseHandTutorial& tutorial, const WidgetKit& kit,
                                   std::string caption) {
  Engine::SceneObject& root = tutorial.Owner();
  root.GetOrAdd<Engine::RectTransform>().Place(Layout::At({0.5F, 0.04F}, {0, 300}, {400, 100}));
  auto& plate =
      kit.AddPanel(root, "Caption", Layout::Centered({400, 76}, {0, -116}), Colors::ink, 24);
  tutorial.textRectTransform = plate.Require<Engine::RectTransform>();
  tutorial.text =
      Engine::AddLabel(plate, "Text", Layout::Stretched(6), std::move(caption), LightText(23));
  return root;
}

void GiveHand(BaseHandTutorial& tutorial, const WidgetKit& kit) {
  tutorial.handImage = AddHand(tutorial.Owner(), kit, Anchor::center);
  tutorial.handRectTransform = tutorial.handImage->GetRectTransform();
}

void BuildSwipe(SwipeHandTutorial& tutorial, const WidgetKit& kit) {
  auto& root = PlaceTutorial(tutorial, kit, "Swipe to look around\nTap a price tag to buy");
  AddPicture(root, "Arrows", Layout::Centered(kit.art.swipe->size), kit.art.swipe);
  GiveHand(tutorial, kit);
  tutorial.rightTo = {110, 0};
  tutorial.leftTo = {-110, 0};
}

void BuildTap(TapHandTutorial& tutorial, const WidgetKit& kit) {
  auto& root = PlaceTutorial(tutorial, kit, "Tap here");
  tutorial.tapImage =
      AddPicture(root, "Ring", Layout::Centered({110, 110}), kit.art.ring, Colors::gold);
  tutorial.tapRectTransform = tutorial.tapImage->GetRectTransform();
  GiveHand(tutorial, kit);
}

/// A sine of `rounds` periods in one second.
Engine::Curve Wave(float amplitude, int rounds) {
  const float speed = 2 * std::numbers::pi_v<float> * static_cast<float>(rounds);
  const int quarters = 4 * rounds;
  std::vector<Engine::Curve::Key> keys;
  for (int i = 0; i <= quarters; ++i) {
    const float time = static_cast<float>(i) / static_cast<float>(quarters);
    const float slope = amplitude * speed * std::cos(speed * time);
    keys.push_back({time, amplitude * std::sin(speed * time), slope, slope});
  }
  return Engine::Curve(std::move(keys));
}

void BuildEightSlide(EightSlideHandTutorial& tutorial, const WidgetKit& kit) {
  PlaceTutorial(tutorial, kit, "Hold and slide");
  GiveHand(tutorial, kit);
  tutorial.duration = 2;

  auto eight = std::make_shared<Engine::AnimationClip>();
  eight->x = Wave(120, 1);
  eight->y = Wave(40, 2);
  tutorial.handImage->Owner().Add<Engine::Animator>().clips["Hand"] = eight;
}

void BuildCursor(FingerCursorController& controller, const WidgetKit& kit) {
  MakeCanvas(controller.Owner(), Depth::Cursor);
  AddHand(controller.Owner(), kit, Anchor::bottomLeft).Owner().Add<FingerCursor>();
}

}  // namespace

std::vector<Engine::TemplateRef> HandTemplates(const WidgetKit& kit) {
  return {kit.TemplateOf<SwipeHandTutorial>("SwipeHand", BuildSwipe),
          kit.TemplateOf<TapHandTutorial>("TapHand", BuildTap),
          kit.TemplateOf<EightSlideHandTutorial>("EightSlideHand", BuildEightSlide)};
}

Engine::TemplateRef FingerCursorTemplate(const WidgetKit& kit) {
  return kit.TemplateOf<FingerCursorController>("FingerCursor", BuildCursor);
}

}  // namespace Korvalo::Content::Screens
