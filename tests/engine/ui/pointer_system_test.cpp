/*
 * Feeds touches to the pointer system and checks which receiver gets which callbacks, and with
 * what position and movement. A button on the front canvas counts clicks, while a pad that fills
 * the canvas behind it writes down what reaches it. The fixture's Press, Move and Release let the
 * engine handle the input, whereas calling Pointers() directly queues input that is handled
 * together with the next step. Taking the pad's notes empties them, so each expectation covers
 * only what came since the last one.
 */
#include "engine/ui/canvases.h"
#include "engine/ui/rect_tree.h"
#include "support/touch_test.h"

namespace Korvalo::Engine {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Data = PointerEventData;

/// Notes each callback as "name x dx".
struct Pad final : Component, IDragHandler {
  void OnPointerDown(const Data& data) override { Note("down", data); }
  void OnPointerUp(const Data& data) override { Note(data.cancelled ? "cancel" : "up", data); }
  void OnPointerClick(const Data& data) override { Note("click", data); }
  void OnBeginDrag(const Data& data) override { Note("begin", data); }
  void OnDrag(const Data& data) override { Note("drag", data); }
  void OnEndDrag(const Data& data) override { Note("end", data); }

  // The delta is part of the note because the tests check how movement is shared out between
  // callbacks, not just their order.
  void Note(std::string_view name, const Data& data) {
    notes.push_back(fmt::format("{} {} {}", name, data.position.x, data.delta.x));
  }
  std::vector<std::string> Take() { return std::exchange(notes, {}); }

  std::vector<std::string> notes;
};

class PointerTest : public Testing::TouchTest {
 protected:
  // The centre of the button, which spans 220 to 320 across and 430 to 530 up.
  static constexpr Vec2 onButton{270, 480};

  PointerTest() {
    button.onClick.Add(button, [this] { ++clicks; });
  }

  SceneObject& front = MakeScreenCanvas(NewObject()).Owner();
  Button& button = AddButton(front, "Button", Layout::Centered({100, 100}), nullptr);
  // The lower sorting order puts this canvas behind the front one, so the pad gets only touches
  // that nothing in front takes.
  SceneObject& back = MakeScreenCanvas(NewObject(), -1).Owner();
  Pad& pad = AddImage(back, "Pad", Layout::Stretched(), nullptr).Owner().Add<Pad>();
  int clicks = 0;
};

TEST_F(PointerTest, AFingerClicksUnlessItStraysFarEnoughToDrag) {
  Press({100, 100});
  Move({106, 100});
  Release({106, 100});
  // Six pixels are too few for a drag, so the finger still clicks, and the movement arrives with
  // the up.
  EXPECT_THAT(pad.Take(), ElementsAre("down 100 0", "up 106 6", "click 106 6"));

  Press({100, 100});
  Move({106, 100});
  Move({112, 100});
  // Queued without a step of its own, so it merges with the move to 130: one drag with a delta of
  // 130 - 112 = 18.
  Pointers().Move(0, {120, 100});
  Move({130, 100});
  RunFrames(3);
  Release({130, 100});
  // The begin carries all 12 pixels since the press, including the 6 that were held back. Frames
  // without movement bring no drag, and a touch that dragged does not click.
  EXPECT_THAT(pad.Take(), ElementsAre("down 100 0", "begin 112 12", "drag 112 12", "drag 130 18",
                                      "up 130 0", "end 130 0"));
}

TEST_F(PointerTest, AFlickEndsBeyondItsLastDrag) {
  Press({100, 100});
  Move({140, 100});
  pad.Take();
  Pointers().Move(0, {200, 100});
  Release({200, 100});
  // The 60 pixels since the last drag come with the up and the end instead of another drag, so a
  // receiver can still read the speed of the flick there.
  EXPECT_THAT(pad.Take(), ElementsAre("up 200 60", "end 200 60"));

  Pointers().Press(0, {100, 100});
  Pointers().Move(0, {200, 100});
  Release({200, 100});
  // With press and move handled together, the drag begins at the press with no movement, and the
  // full 100 is left for the release.
  EXPECT_THAT(pad.Take(), ElementsAre("down 100 0", "begin 100 0", "up 200 100", "end 200 100"));
}

TEST_F(PointerTest, TheTopmostGraphicThatTakesTouchesDecides) {
  // The icon handles no clicks itself, so the touch goes on to the button above it in the
  // hierarchy.
  AddImage(button.Owner(), "Icon", {}, nullptr);
  Tap(onButton);
  EXPECT_EQ(clicks, 1);

  // The cover has no receiver, yet it stops the touch: neither the button below it nor the pad
  // behind it gets anything.
  Image& cover = AddImage(front, "Cover", Layout::Stretched(), nullptr);
  Tap(onButton);
  EXPECT_EQ(clicks, 1);

  cover.raycastTarget = false;
  auto& group = front.Add<CanvasGroup>();
  // A group that is not interactable silences the button but still keeps the touch from the pad.
  group.interactable = false;
  Tap(onButton);
  EXPECT_EQ(clicks, 1);
  EXPECT_THAT(pad.Take(), IsEmpty());

  group.blocksRaycasts = false;
  EXPECT_EQ(App().GetCanvases().ReceiverAt(onButton), &pad);
  group.blocksRaycasts = true;
  // At zero scale the button has no area left to hit, although its group blocks touches again.
  button.GetTransform().SetLocalScale(Vec3(0));
  EXPECT_EQ(App().GetCanvases().ReceiverAt(onButton), &pad);
}

TEST_F(PointerTest, AButtonForgivesAWobbleButNotAReleaseElsewhere) {
  Press(onButton);
  EXPECT_TRUE(button.IsPressed());
  // Adds 49 to both coordinates, which is just inside the button's half size of 50. The 51 used
  // below is just outside.
  Move(onButton + 49.0F);
  Release(onButton + 49.0F);
  EXPECT_EQ(clicks, 1);

  Press(onButton);
  Release(onButton + 51.0F);
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(button.IsPressed());
  EXPECT_THAT(pad.Take(), IsEmpty());
}

TEST_F(PointerTest, FingersAreIndependentAndACancelledOneNeitherClicksNorFlicks) {
  Press({100, 100}, 1);
  Move({150, 100}, 1);
  Tap(onButton);
  EXPECT_EQ(clicks, 1);
  pad.Take();

  Press(onButton);
  Pointers().Move(1, {250, 100});
  // The queued 100 pixels of finger 1 are dropped: its cancel and end report the last handled
  // position with no movement.
  Pointers().CancelAll();
  Release(onButton);
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(button.IsPressed());
  EXPECT_THAT(pad.Take(), ElementsAre("cancel 150 0", "end 150 0"));
}

TEST_F(PointerTest, AReceiverMayVanishOrThrowInTheMiddleOfATouch) {
  button.onClick.Add(button, [this] {
    // Destroys the button in the middle of its own click and then throws. The problem is logged
    // once, and the next touch at the same spot reaches the pad, as nothing is in front of it any
    // more.
    front.DestroyNow();
    throw std::runtime_error("broken");
  });
  Tap(onButton);
  EXPECT_EQ(TakeProblems().size(), 1);

  Press(onButton);
  EXPECT_THAT(pad.Take(), ElementsAre("down 270 0"));
  // The pad goes while the finger is still on it. The rest of the touch has no receiver and must
  // simply pass.
  back.DestroyNow();
  Move({0, 0});
  Release({0, 0});
}

TEST_F(PointerTest, TouchesMoveTheMouseOnlyWhileTheySimulateIt) {
  Press({1, 2});
  EXPECT_TRUE(Pointers().Mouse().wentDown);
  Press({3, 4}, 1);
  // A second finger does not press the simulated mouse again while the first is still down.
  EXPECT_FALSE(Pointers().Mouse().wentDown);

  App().Settings().simulateMouseWithTouches = false;
  Move({5, 6});
  EXPECT_EQ(Pointers().Mouse().position, Vec2(1, 2));
  // Input under the mouse's own id counts whatever the setting says.
  Move({7, 8}, PointerSystem::mouse);
  EXPECT_EQ(Pointers().Mouse().position, Vec2(7, 8));
}

TEST_F(PointerTest, AToggleReportsOnlyChangesAndShowsItsState) {
  auto& toggle = AddImage(front, "Toggle", {}, nullptr).Owner().Add<Toggle>();
  toggle.onLook = toggle.Owner().AddChild("On");
  std::vector<bool> reported;
  toggle.onValueChanged.Add(toggle, [&](bool isOn) { reported.push_back(isOn); });

  toggle.SetIsOn(true);
  toggle.SetIsOn(true);
  // The toggle was added after the button and lies over it, so this tap turns it off. The repeated
  // SetIsOn(true) before it reported nothing.
  Tap(onButton);
  EXPECT_THAT(reported, ElementsAre(true, false));
  EXPECT_FALSE(toggle.onLook->IsActiveSelf());
  EXPECT_THAT(App().GetCanvases().Clickables(), ElementsAre(&button, &toggle));
}

TEST_F(PointerTest, ASliderFollowsTheFingerToItsEnds) {
  SceneObject& track = AddImage(front, "Track", Layout::Centered({200, 20}), nullptr).Owner();
  auto& slider = track.Add<Slider>();
  slider.fill = AddRect(track, "Fill", Layout::Stretched());

  Press({220, 480});
  // The track runs from x = 170 to 370, so a press at 220 is (220 - 170) / 200 = 0.25 of it, and
  // the fill is 50 wide.
  EXPECT_EQ(slider.fill->ScreenRect(), (Rect{170, 470, 50, 20}));
  // Far past the right end and below the track: the slider keeps the finger and stops at 1.
  Move({500, 100});
  EXPECT_EQ(slider.Value(), 1);
}

}  // namespace
}  // namespace Korvalo::Engine
