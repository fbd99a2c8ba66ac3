/*
 * Builds the hands that show the player a gesture, and the hand used as a cursor. The three
 * tutorials share a path: AddPlate makes the captioned plate and returns its stage, GiveHand puts
 * a hand on that stage, and the builder then sets what is special to its gesture. The cursor has
 * no plate; its hand stands straight on a canvas of its own.
 */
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
  // Both anchors are the same point, so the parent's size does not stretch the hand, and one
  // factor for both sides keeps its proportions.
  return AddPicture(parent, "Hand",
                    {.anchorMin = anchor,
                     .anchorMax = anchor,
                     .pivot = {0.39F, 0.93F},
                     .sizeDelta = kit.art.hand->size * 0.6F},
                    kit.art.hand);
}

/// A plate just above the HUD's buttons, clear of the machines' price tags, with the caption on its
/// right. Returns the stage on its left, on which the gesture is shown.
Engine::SceneObject& AddPlate(BaseHandTutorial& tutorial, const WidgetKit& kit,
                              std::string caption) {
  // The tap hand keeps moving its window to the anchor, so the plate alone is offset.
  PlaceAboveBanner(tutorial.Owner(), {0, 0}, {0, 0});
  auto& plate = kit.AddPanel(tutorial.Owner(), "Plate", Layout::Centered({500, 88}, {0, 176}),
                             Colors::ink, 28);
  // The face is inset by 3 on each side, which leaves an ink rim, and its corner radius is 28 - 3
  // = 25 so that the rim keeps its width round the corners.
  kit.AddPanel(plate, "Face", Layout::Stretched(3), Colors::deepMint, 25);
  // The left margin of 216 keeps the caption clear of the stage. The stage's point is 106 from the
  // left edge, so the widest thing on it, the swipe icon of 170, reaches from 21 to 191.
  tutorial.text = Engine::AddLabel(plate, "Caption", Layout::Stretched({216, 6, 16, 6}),
                                   std::move(caption), LightText(23, Engine::TextAlign::Left));
  tutorial.textRectTransform = tutorial.text->GetRectTransform();
  // The stage has no size, so a child centred on it is placed relative to this one point.
  return AddGroup(plate, "Stage", Layout::At(Anchor::left, {106, 18}, {0, 0}));
}

// The stage must exist already. The tutorial gets both the image and its transform, which belong
// to the same hand.
void GiveHand(BaseHandTutorial& tutorial, Engine::SceneObject& stage, const WidgetKit& kit) {
  tutorial.handImage = AddHand(stage, kit, Anchor::center);
  tutorial.handRectTransform = tutorial.handImage->GetRectTransform();
}

void BuildSwipe(SwipeHandTutorial& tutorial, const WidgetKit& kit) {
  auto& stage = AddPlate(tutorial, kit, "Swipe to look around\nTap a price tag to buy");
  // Added before the hand, so that the hand comes later among the stage's children and lies over
  // the icon.
  AddIcon(stage, kit.art.swipe, 170);
  GiveHand(tutorial, stage, kit);
  tutorial.rightTo = {50, 0};
  tutorial.leftTo = {-50, 0};
}

void BuildTap(TapHandTutorial& tutorial, const WidgetKit& kit) {
  auto& stage = AddPlate(tutorial, kit, "Tap the screen");
  tutorial.tapImage =
      AddPicture(stage, "Ring", Layout::Centered({72, 72}), kit.art.ring, Colors::gold);
  tutorial.tapRectTransform = tutorial.tapImage->GetRectTransform();
  GiveHand(tutorial, stage, kit);
}

/// A sine of `rounds` periods in one second.
Engine::Curve Wave(float amplitude, int rounds) {
  const float speed = 2 * std::numbers::pi_v<float> * static_cast<float>(rounds);
  const int quarters = 4 * rounds;
  std::vector<Engine::Curve::Key> keys;
  for (int i = 0; i <= quarters; ++i) {
    const float time = static_cast<float>(i) / static_cast<float>(quarters);
    // The derivative of the sine, given as both slopes of the key so that the curve has no kink
    // there. For Wave(56, 1) it is about 352 at time 0 and 0 at the peak.
    const float slope = amplitude * speed * std::cos(speed * time);
    keys.push_back({time, amplitude * std::sin(speed * time), slope, slope});
  }
  return Engine::Curve(std::move(keys));
}

void BuildEightSlide(EightSlideHandTutorial& tutorial, const WidgetKit& kit) {
  GiveHand(tutorial, AddPlate(tutorial, kit, "Hold and slide"), kit);
  tutorial.duration = 2;

  // Two waves up and down for one from side to side draw the eight. At 0.125 the hand is near (40,
  // 18), at 0.25 at (56, 0), at 0.375 near (40, -18), and at 0.5 it crosses the middle to do the
  // same on the left.
  auto eight = std::make_shared<Engine::AnimationClip>();
  eight->x = Wave(56, 1);
  eight->y = Wave(18, 2);
  tutorial.handImage->Owner().Add<Engine::Animator>().clips["Hand"] = eight;
}

void BuildCursor(FingerCursorController& controller, const WidgetKit& kit) {
  MakeCanvas(controller.Owner(), Depth::Cursor);
  // Anchored at the bottom left, so that the hand's position counts from that corner of the
  // canvas.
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
