/*
 * Exercises canvases through the running engine: a test builds rectangles, texts and images under
 * a canvas, then reads back their screen rectangles or the draw list of one draw. The fixture's
 * screen canvas is the root for most of it, and a recording renderer stands in for a real one so
 * that the list can be inspected. The expected numbers follow from a starting screen of 540 by
 * 960, where one canvas unit is one pixel and y grows upwards.
 */
#include "engine/pools/pools.h"
#include "engine/services/renderer.h"
#include "engine/stage/camera.h"
#include "engine/ui/canvases.h"
#include "engine/ui/rect_tree.h"
#include "support/touch_test.h"

namespace Korvalo::Engine {
namespace {

using ::testing::ElementsAre;
using Testing::IsNear;

// Keeps a copy of the list, because the reference is only handed over for the length of the call.
struct RecordingRenderer final : Renderer {
  void Draw(const DrawList& list, int /*qualityLevel*/) override { drawn = list; }

  DrawList drawn;
};

// Works only for lists made up of texts: std::get throws on a flat with another look, which fails
// the test.
std::vector<std::string> TextsOf(const std::vector<FlatDraw>& flats) {
  std::vector<std::string> texts;
  texts.reserve(flats.size());
  for (const FlatDraw& flat : flats) texts.emplace_back(std::get<TextLook>(flat.look).text);
  return texts;
}

class CanvasTest : public Testing::TouchTest {
 protected:
  DrawList Draw() {
    RecordingRenderer renderer;
    App().Draw(renderer);
    return renderer.drawn;
  }

  // Returns the label's object rather than the label, so that a label can be the parent of the
  // next one or take further components.
  static SceneObject& Label(SceneObject& parent, const std::string& text) {
    return AddLabel(parent, text, {}, text, {}).Owner();
  }

  // Has to be declared before root, which is initialised from it.
  Canvas& canvas = MakeScreenCanvas(NewObject());
  SceneObject& root = canvas.Owner();
};

TEST_F(CanvasTest, RectanglesFollowTheirAnchorsOnEveryScreen) {
  // On the first screen this leaves 500 by 900: 540 less 10 and 30, and 960 less 20 and 40.
  const Layout panelLayout = Layout::Stretched({10, 20, 30, 40});
  const RectTransform& panel = AddRect(root, "Panel", panelLayout);
  const RectTransform& badge =
      AddRect(panel.Owner(), "Badge", Layout::At(Anchor::topRight, {-50, -25}, {100, 50}));
  Layout tabLayout{.anchorMin = {0.2F, 0},
                   .anchorMax = {0.6F, 0.1F},
                   .pivot = Anchor::topLeft,
                   .position = {5, -7},
                   .sizeDelta = {10, 30}};
  const RectTransform& tab = AddRect(panel.Owner(), "Tab", tabLayout);
  // What a layout gives in a parent, without placing anything there.
  const auto inParent = [](const RectTransform& rect) {
    // GetRect is relative to the object's own origin, so the local position is added to express it
    // in the parent's coordinates.
    const Rect own = rect.GetRect();
    const Vec2 at = Vec2(rect.GetTransform().LocalPosition()) + own.Min();
    return Rect{at.x, at.y, own.width, own.height};
  };

  // The scale is the smaller of width / 540 and height / 960. For 1080 by 2400 that is min(2, 2.5)
  // = 2, and for 1920 by 960 it is min(3.56, 1) = 1.
  const std::vector<std::pair<IVec2, float>> screens{
      {{540, 960}, 1}, {{360, 640}, 2.0F / 3}, {{1080, 2400}, 2}, {{1920, 960}, 1}};
  for (const auto& [size, scale] : screens) {
    Resize(size);
    EXPECT_THAT(panel.ScreenRect().Min(), IsNear(Vec2(10, 20) * scale));
    // The badge is 100 by 50 with its centre 50 left of and 25 below the panel's top right corner,
    // so the two top right corners coincide.
    EXPECT_THAT(badge.ScreenRect().Max(), IsNear(Vec2(size) - Vec2(30, 40) * scale));
    EXPECT_THAT(badge.ScreenRect().Size(), IsNear(Vec2(100, 50) * scale));
    // On a screen canvas, world positions are pixels.
    EXPECT_THAT(Vec2(badge.GetTransform().Position()), IsNear(badge.ScreenRect().Center()));
    EXPECT_EQ(panelLayout.In(root.Require<RectTransform>().GetRect()), inParent(panel));
    EXPECT_EQ(tabLayout.In(panel.GetRect()), inParent(tab));
  }
}

TEST_F(CanvasTest, AWorldPositionShowsInTheAnchoredPositionAndThenFollowsTheAnchor) {
  RectTransform& icon = AddRect(root, "Icon", Layout::At(Anchor::topRight, {}, {10, 10}));
  icon.GetTransform().SetPosition({500, 900, 7});
  // The anchor is the screen's corner at (540, 960), and 500 - 540 = -40, 900 - 960 = -60. The
  // depth is carried over as it is.
  EXPECT_THAT(icon.AnchoredPosition3D(), IsNear(Vec3(-40, -60, 7)));

  Resize({540, 1200});
  // The scale stays 1, but the anchor rises to y = 1200, and 1200 - 60 = 1140.
  EXPECT_THAT(icon.ScreenRect().Center(), IsNear(Vec2(500, 1140)));
}

TEST_F(CanvasTest, ANewParentKeepsEitherTheWorldOrTheAnchoredPosition) {
  const auto corner = std::make_shared<Template>("Corner", [](SceneObject& object) {
    object.Add<RectTransform>().Place(Layout::At(Anchor::bottomLeft, {20, 30}, {10, 10}));
  });
  // One object goes back to the pool first, so that the next spawn can be a used one. It must
  // still come out at its template's anchored position under the new parent.
  App().GetPools().Despawn(App().GetPools().Spawn(corner, root, false));
  SceneObject& spawned = App().GetPools().Spawn(corner, root, false);
  const auto& rect = spawned.Require<RectTransform>();
  EXPECT_THAT(rect.ScreenRect().Center(), IsNear(Vec2(20, 30)));

  SceneObject& box = AddRect(root, "Box", Layout::Centered({100, 100})).Owner();
  spawned.SetParent(box, true);
  EXPECT_THAT(rect.ScreenRect().Center(), IsNear(Vec2(20, 30)));
  // The box is centred on (270, 480), which puts its bottom left corner at (220, 430). Keeping the
  // world position (20, 30) therefore means an anchored position of (-200, -400).
  EXPECT_THAT(rect.AnchoredPosition(), IsNear(Vec2(-200, -400)));
}

TEST_F(CanvasTest, ACameraBoundCanvasFillsItsCamerasViewWhereverThatGoes) {
  auto& camera = New<Camera>();
  canvas.BindToCamera(&camera, 100);
  const RectTransform& mark = AddRect(root, "Mark", Layout::At(Anchor::topLeft, {40, -60}, {8, 8}));

  // The camera moves only after the mark has been placed, so the canvas has to follow it. The mark
  // must stay at (40, 960 - 60) on the screen, at the bound distance of 100.
  camera.GetTransform().SetPosition({3, 4, 5});
  camera.GetTransform().SetLocalEulerAngles({30, 70, 0});
  RunFrames();
  EXPECT_THAT(camera.WorldToScreenPoint(mark.GetTransform().Position()),
              IsNear(Vec3(40, 900, 100)));
  EXPECT_THAT(mark.ScreenRect().Center(), IsNear(Vec2(40, 900)));
}

TEST_F(CanvasTest, DrawsBySortingOrderThenHierarchyAndLeavesOutWhatIsHidden) {
  Label(MakeScreenCanvas(NewObject(), 1).Owner(), "front");
  Label(MakeScreenCanvas(NewObject(), -1).Owner(), "back");
  Label(Label(root, "parent"), "child");
  // A nested canvas with no order of its own keeps its place in the hierarchy, whereas the two
  // separate canvases are sorted by their orders 1 and -1.
  Label(root, "nested").Add<Canvas>();
  Label(root, "inactive").SetActive(false);
  Label(root, "disabled").Require<Text>().SetEnabled(false);
  Label(root, "faded").Add<CanvasGroup>().alpha = 0;
  Label(root, "switched off").Add<Canvas>().SetEnabled(false);

  const auto expected = ElementsAre("back", "parent", "child", "nested", "front");
  EXPECT_THAT(TextsOf(Draw().screenFlats), expected);
  EXPECT_THAT(App().GetCanvases().ScreenTexts(), expected);
}

// Turning a child inside an unevenly scaled parent shears it. No single position, rotation and
// scale can express that, so whole matrices are compared.
TEST_F(CanvasTest, EachFlatIsPlacedAsItsObjectIsMovedScaledAndTurnedWithinItsParents) {
  SceneObject& moved = Label(root, "moved");
  moved.GetTransform().SetLocalPosition({30, -20, 0});
  moved.GetTransform().SetLocalScale({2, 0.5F, 1});
  SceneObject& turned = Label(moved, "turned");
  turned.GetTransform().SetLocalPosition({5, 7, 0});
  turned.GetTransform().SetLocalEulerAngles({0, 0, 30});
  SceneObject& inner = Label(turned, "inner");
  inner.GetTransform().SetLocalPosition({-4, 9, 0});
  inner.GetTransform().SetLocalScale({3, 1.5F, 1});

  const std::vector<FlatDraw> flats = Draw().screenFlats;
  // Asserts rather than expects, because the loop below indexes the flats by the position of their
  // objects.
  ASSERT_THAT(TextsOf(flats), ElementsAre("moved", "turned", "inner"));
  const std::array<const SceneObject*, 3> objects{&moved, &turned, &inner};
  for (std::size_t i = 0; i < objects.size(); ++i) {
    const Mat4 expected = canvas.ToScreen(*objects[i]);
    for (int k = 0; k < 4; ++k) EXPECT_THAT(flats[i].placement[k], IsNear(expected[k])) << i;
  }
}

TEST_F(CanvasTest, GroupsMultiplyTheOpacityOfAnImageThatKeepsItsAspect) {
  const auto sprite = std::make_shared<Sprite>();
  sprite->size = {20, 10};
  Image& image = AddImage(root, "Image", Layout::Centered({100, 100}), sprite, {1, 1, 1, 0.8F});
  image.preserveAspect = true;
  image.Owner().Add<CanvasGroup>().alpha = 0.5F;
  root.Add<CanvasGroup>().alpha = 0.5F;

  const FlatDraw flat = Draw().screenFlats.at(0);
  // 0.8 * 0.5 * 0.5 = 0.2: the image's own alpha times the group on it and the group on the root.
  EXPECT_FLOAT_EQ(std::get<ImageLook>(flat.look).color.a, 0.2F);
  // A 20 by 10 sprite fitted into 100 by 100 becomes 100 by 50. Around the centre (270, 480) its
  // top right corner is (320, 505).
  EXPECT_THAT(TransformPoint(flat.placement, {flat.rect.Max(), 0}), IsNear(Vec3(320, 505, 0)));
}

TEST_F(CanvasTest, WorldCanvasesAreCulledAndDrawnFarToNear) {
  New<Camera>();
  const auto add = [this](const std::string& text, Vec3 position, bool floats) {
    SceneObject& object = NewObject();
    MakeWorldCanvas(object, {100, 50}, 0.01F).floats = floats;
    object.GetTransform().SetPosition(position);
    Label(object, text);
  };
  // The nearer one is added first, so the expected order cannot come from the order of creation.
  // The one at x = 50 lies outside the camera's view, and the one that does not float goes to a
  // list of its own.
  add("near", {0, 0, 5}, true);
  add("far", {0, 0, 9}, true);
  add("aside", {50, 0, 9}, true);
  add("on a wall", {0, 0, 7}, false);

  const DrawList list = Draw();
  EXPECT_THAT(TextsOf(list.floatingFlats), ElementsAre("far", "near"));
  EXPECT_THAT(TextsOf(list.worldFlats), ElementsAre("on a wall"));
  EXPECT_TRUE(list.screenFlats.empty());
}

}  // namespace
}  // namespace Korvalo::Engine
