/*
 * Renders small scenes offscreen and checks the pixels that come back. A test fills `list`, Draw
 * renders it and reads the result into `picture`, and At, AtQuarters and Count look into that. The
 * list refers to meshes, materials, sprites and styles by pointer, so these must outlive each
 * Draw. One world unit is one pixel in the fixture's view, which lets tests state expected areas
 * and places as plain numbers.
 */
#include <deque>
#include <functional>
#include <optional>

#include <fmt/core.h>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

#include "platform/gles/offscreen_renderer.h"
#include "support/engine_test.h"

namespace Korvalo::Platform {
namespace {

using namespace Engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Unscoped, so that a level converts by itself to what the renderer's Draw takes.
enum Level { Low, Medium, High };

constexpr Color red = Rgb(0xff0000);
constexpr Color green = Rgb(0x00ff00);
constexpr Color blue = Rgb(0x0000ff);
constexpr Color yellow = Rgb(0xffff00);

// Lets each channel differ by less than 0.02, about 5 steps of 255, to allow for rounding. Alpha
// is not compared.
MATCHER_P(Is, color, fmt::format("is ({}, {}, {})", color.r, color.g, color.b)) {
  *result_listener << fmt::format("({}, {}, {})", arg.r, arg.g, arg.b);
  return glm::all(glm::lessThan(glm::abs(Vec3(arg) - Vec3(color)), Vec3(0.02F)));
}

/// A square that faces up, `side` across.
std::vector<Vertex> TileCorners(float side = 1) {
  std::vector<Vertex> corners;
  for (const Vec2& uv : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
    corners.push_back({Vec3(uv.x - 0.5F, 0, uv.y - 0.5F) * side, worldUp, white, uv});
  }
  return corners;
}
// Two triangles that share the diagonal from corner 0 to corner 2.
const std::vector<std::uint32_t> tileIndices{0, 1, 2, 0, 2, 3};

std::string PlainSvg(std::string_view color) {
  return fmt::format("<svg width='9' height='9'><rect width='9' height='9' fill='{}'/></svg>",
                     color);
}

/// Red and green above, blue and yellow below.
SpriteRef Quarters() {
  auto sprite = std::make_shared<Sprite>();
  sprite->svg = R"(<svg width="20" height="20">
    <rect width="10" height="10" fill="#f00"/><rect x="10" width="10" height="10" fill="#0f0"/>
    <rect y="10" width="10" height="10" fill="#00f"/>
    <rect x="10" y="10" width="10" height="10" fill="#ff0"/></svg>)";
  sprite->size = Vec2(20);
  return sprite;
}

/// A screen of 100 by 100 pixels, whose camera looks straight down: the world's X and Z are the
/// pixels' X and Y. The sun comes from the left at 45 degrees.
class GlesRendererTest : public Testing::EngineTest {
 protected:
  GlesRendererTest() {
    list.screenSize = IVec2(100);
    const Vec3 eye(50, 100, 50);
    // The view looks along the vertical, so world up cannot serve as the camera's up and
    // worldForward does. The projection spans 100 units over 100 pixels, and the ground at height
    // 0 lies 100 units from the eye.
    list.view = {glm::lookAtLH(eye, Vec3(50, 0, 50), worldForward),
                 glm::orthoLH_NO(-50.0F, 50.0F, -50.0F, 50.0F, 1.0F, 200.0F), eye, black};
    // The sun meets level ground at 45 degrees, so it adds 0.5 * sqrt(2) * cos(45°) = 0.5 to the
    // other light of 0.5. White ground in the sun is thus exactly white, and in shadow it is 0.5.
    list.lighting = {glm::normalize(Vec3(1, -1, 0)), Color(0.5F * std::sqrt(2.0F)), Color(0.5F),
                     black, Bounds::Between({-50, -1, -50}, {150, 40, 150})};
  }

  // Adds a tile whose edges measure `side` pixels, turned by `turn` degrees about the vertical.
  // The returned material can be changed until the next Draw.
  Material& AddTile(Color color, Vec3 centre, float side, float turn = 0) {
    Material& material = materials.emplace_back();
    material.color = color;
    list.meshes.push_back({&tile, &material, Compose(centre, Euler({0, turn, 0}), Vec3(side))});
    return material;
  }
  void AddToScreen(Rect rect, std::variant<ImageLook, TextLook> look) {
    list.screenFlats.push_back({Mat4(1), rect, look});
  }

  void Draw(Level level = Low) {
    renderer.Draw(list, level);
    picture = renderer.ReadPicture();
  }
  /// From the bottom left.
  Color At(int x, int y) const {
    // The picture's rows start at the top, so y is turned over: At(30, 70) reads row 29, which is
    // pixel 2930.
    const std::uint8_t* pixel = &picture->pixels[4 * ((99 - y) * 100 + x)];
    return Color(pixel[0], pixel[1], pixel[2], pixel[3]) / 255.0F;
  }
  // Top left, top right, bottom left, bottom right: the order in which Quarters lists its colours.
  std::vector<Color> AtQuarters() const { return {At(25, 75), At(75, 75), At(25, 25), At(75, 25)}; }
  int Count(Color color) const {
    int count = 0;
    for (int i = 0; i < 100 * 100; ++i) count += testing::Value(At(i % 100, i / 100), Is(color));
    return count;
  }

  OffscreenRenderer renderer;
  DrawList list;
  const Mesh tile{TileCorners(), tileIndices};
  const SpriteRef quarters = Quarters();
  // A deque, because the draws point at its elements and adding to its end leaves those where they
  // are.
  std::deque<Material> materials;
  AssetRef<Picture> picture;
};

TEST_F(GlesRendererTest, LightsAKnownSceneAndShadowsItAboveLow) {
  list.view.background = blue;
  AddTile(white, {50, 0, 50}, 90);
  // Sunlight moves right by as much as it falls. From a height of 20 the shadow of this tile lands
  // 20 further right, centred on (50, 70).
  AddTile(red, {30, 20, 70}, 16);
  AddTile(green, {-12, 30, 30}, 16);
  // Not drawn itself, yet its shadow must fall into the picture: from x = -12 and a height of 30
  // it lands at x = 18.
  list.meshes.back().isInView = false;
  AddTile(yellow, {50, 20, 30}, 16);
  // Its shadow would have landed at (70, 30), which is expected to stay white.
  list.meshes.back().castsShadow = false;

  for (const Level level : {Low, Medium, High}) {
    SCOPED_TRACE(level);
    Draw(level);
    const Color shadow = level == Low ? white : Color(0.5F);
    EXPECT_THAT(At(2, 2), Is(blue));
    EXPECT_THAT(At(30, 70), Is(red));
    EXPECT_THAT(At(50, 70), Is(shadow));
    EXPECT_THAT(At(18, 30), Is(shadow)) << "cast from outside the view";
    EXPECT_THAT(At(70, 30), Is(white));
    // The tile is 16 pixels across, so each of its 256 pixels must keep the full red.
    EXPECT_EQ(Count(red), 16 * 16) << "a surface must not shade itself";
  }
}

TEST_F(GlesRendererTest, OnlyHighSmoothsEdges) {
  // Turned by 20 degrees so that the edges cut across pixels. Straight edges would show no
  // difference.
  AddTile(white, {50, 0, 50}, 50, 20);
  for (const Level level : {Low, Medium, High}) {
    Draw(level);
    // Without smoothing each pixel is either white or black and the two counts make 10,000. Mixed
    // edge pixels, expected at High alone, bring the sum below that.
    EXPECT_EQ(Count(white) + Count(black) < 100 * 100, level == High) << level;
  }
}

TEST_F(GlesRendererTest, MaterialsShowPicturesGlowAndMirroredCopies) {
  AddTile(white, {50, 0, 50}, 100).picture = quarters;
  Draw();
  EXPECT_THAT(AtQuarters(), ElementsAre(Is(red), Is(green), Is(blue), Is(yellow)));

  // Negating the X column swaps left and right about the tile's own centre. It also reverses the
  // winding of the triangles, which `mirrored` tells the renderer.
  list.meshes.back().toWorld[0] *= -1;
  list.meshes.back().mirrored = true;
  Draw();
  EXPECT_THAT(AtQuarters(), ElementsAre(Is(green), Is(red), Is(yellow), Is(blue)));

  // With the sun gone, a plain white tile keeps the 0.5 of other light, while one with a glow of 1
  // shows its full colour. Both lie one unit above the picture so as not to be hidden by it.
  list.lighting.sun = black;
  AddTile(white, {25, 1, 25}, 10);
  AddTile(white, {75, 1, 25}, 10).glow = 1;
  Draw();
  EXPECT_THAT(At(25, 25), Is(Color(0.5F)));
  EXPECT_THAT(At(75, 25), Is(white));
}

TEST_F(GlesRendererTest, CopiesOfAMaterialShowWhatItHasBecomeInTheirOwnTints) {
  list.lighting.sun = black;
  Material& material = AddTile(white, {25, 0, 50}, 10);
  material.glow = 1;
  Draw();
  EXPECT_THAT(At(25, 50), Is(white));

  // The same Material object changes between two draws, so a renderer that kept what it first read
  // from it would fail here.
  material.color = red;
  material.picture = quarters;
  Draw();
  EXPECT_THAT(At(23, 52), Is(red));
  // The material's colour multiplies the picture: green times red leaves nothing.
  EXPECT_THAT(At(27, 52), Is(black)) << "green in red";

  // The copy shares mesh and material with the first and differs in place and tint alone.
  list.meshes.push_back(list.meshes.back());
  list.meshes.back().toWorld[3].x = 75;
  list.meshes.back().tint = Color(0.5F, 1, 1, 1);
  Draw();
  EXPECT_THAT(At(23, 52), Is(red));
  EXPECT_THAT(At(77, 48), Is(Color(0.5F, 0, 0, 1))) << "yellow in red, halved";
}

TEST_F(GlesRendererTest, EachOfManyMaterialsShowsItsOwnColour) {
  list.lighting.sun = black;
  // Neighbours differ by 1/9 in a channel, well over the matcher's tolerance, so a mix-up of
  // materials shows. Tile (9, 0) is (1, 0, 0.5), for example.
  const auto colourOf = [](int x, int y) { return Color(x / 9.0F, y / 9.0F, 0.5F, 1); };
  for (int x = 0; x < 10; ++x) {
    for (int y = 0; y < 10; ++y) {
      AddTile(colourOf(x, y), {x * 10 + 5, 0, y * 10 + 5}, 10).glow = 1;
    }
  }
  Draw();
  for (int x = 0; x < 10; ++x) {
    for (int y = 0; y < 10; ++y) EXPECT_THAT(At(x * 10 + 5, y * 10 + 5), Is(colourOf(x, y)));
  }
}

TEST_F(GlesRendererTest, OnlyTheNearestSeeThroughSurfaceTintsWhatIsBehind) {
  // The see-through tiles are added before the opaque one, so the result cannot rest on the list
  // being in drawing order.
  AddTile({1, 0, 0, 0.5F}, {50, 10, 50}, 20);
  AddTile({0, 1, 0, 0.5F}, {50, 5, 50}, 40);
  AddTile(blue, {50, 0, 50}, 100);
  Draw();
  // Half red over blue. Had the green tile underneath counted too, there would be 0.25 of green
  // and only 0.25 of blue.
  EXPECT_THAT(At(50, 50), Is(Color(0.5F, 0, 0.5F, 1)));
  // Outside the red tile, which spans 40 to 60, but within the green one, which spans 30 to 70.
  EXPECT_THAT(At(35, 50), Is(Color(0, 0.5F, 0.5F, 1)));
}

TEST_F(GlesRendererTest, DrawCallsDoNotGrowWithCopiesMaterialsOrTexts) {
  const TextStyle style{.outlineWidth = 0.1F};
  for (int i = 0; i < 200; ++i) {
    const Vec3 place(i % 100, i % 7, i / 2);
    // 200 materials with colours of their own, four of which also carry a newly made picture.
    AddTile(Rgb(i * 999), place, 4).picture = i % 50 == 0 ? Quarters() : nullptr;
    list.worldFlats.push_back(
        {glm::translate(Mat4(1), place), {0, 0, 9, 9}, TextLook{"1", &style}});
    // Images and texts alternate, so drawing them in turn with separate calls would need hundreds.
    AddToScreen({0, 0, 9, 9}, ImageLook{quarters.get()});
    AddToScreen({0, 0, 9, 9}, TextLook{"2", &style});
  }
  Draw(High);
  EXPECT_EQ(renderer.DrawCalls(), 4);  // Shadows, tiles, the world's flats, the screen's.
}

TEST_F(GlesRendererTest, AFlatLyingOnAMeshShowsWholeUnlessTheNextMeshCoversIt) {
  const Vec3 eye(50, 25, 25);
  const Vec3 centre(50, 0, 50);
  // A slanted perspective view in place of the fixture's, looking down at 45 degrees, so that
  // depth varies across the flat.
  list.view = {glm::lookAtLH(eye, centre, worldUp), glm::perspectiveLH_NO(1.0F, 1.0F, 0.3F, 1e3F)};
  const FlatDraw flat{
      Compose(centre, Euler({90, 0, 0}), Vec3(1)), {-5, -5, 10, 10}, ImageLook{.color = red}};
  list.worldFlats = {flat};
  Draw();
  // Counted with no mesh about, as the measure for the draws that follow.
  const int whole = Count(red);
  ASSERT_GT(whole, 100);

  // Lies in the very plane of the flat. The turn gives it other corners, so the two depths may
  // round differently from pixel to pixel, and the flat must still win everywhere.
  AddTile(blue, centre, 30, 10);
  Draw();
  EXPECT_EQ(Count(red), whole);

  // A mere 0.035 above the flat, which is enough to cover it.
  AddTile(green, centre + Vec3(0, 0.035F, 0), 30);
  Draw();
  EXPECT_EQ(Count(red), 0);

  // A floating flat shows in full even where a mesh lies in front of it.
  list.floatingFlats = {flat};
  Draw();
  EXPECT_EQ(Count(red), whole);
}

TEST_F(GlesRendererTest, ImagesAreFilledFromTheLeftTheBottomOrClockwise) {
  struct Case {
    FillMethod fill;
    float amount;
    std::array<Color, 4> shown;
  };
  // The samples sit at 25 and 75 of 100, so 0.4 reaches the first and not the second. A radial
  // fill starts at the top: 0.3 is 108 degrees, past the top right sample at 45 but short of the
  // bottom right at 135. 0.7 is 252 degrees and leaves out just the top left, at 315.
  for (const Case& each : {Case{FillMethod::None, 0, {red, green, blue, yellow}},
                           Case{FillMethod::Horizontal, 0.4F, {red, black, blue, black}},
                           Case{FillMethod::Horizontal, 0, {black, black, black, black}},
                           Case{FillMethod::Vertical, 0.4F, {black, black, blue, yellow}},
                           Case{FillMethod::Radial, 0.3F, {black, green, black, black}},
                           Case{FillMethod::Radial, 0.7F, {black, green, blue, yellow}}}) {
    // Otherwise the image of the case before would show through the unfilled part.
    list.screenFlats.clear();
    AddToScreen({0, 0, 100, 100},
                ImageLook{.sprite = quarters.get(), .fill = each.fill, .fillAmount = each.amount});
    Draw();
    const auto& shown = each.shown;
    EXPECT_THAT(AtQuarters(), ElementsAre(Is(shown[0]), Is(shown[1]), Is(shown[2]), Is(shown[3])))
        << static_cast<int>(each.fill) << " " << each.amount;
  }
}

TEST_F(GlesRendererTest, ASlicedImageKeepsItsBorderAndASwollenOneStaysSharp) {
  Sprite frame;
  frame.svg = R"(<svg width="16" height="16"><rect width="16" height="16" fill="#f00"/>
    <rect x="4" y="4" width="8" height="8" fill="#0f0"/></svg>)";
  frame.size = Vec2(16);
  frame.border = Vec4(6);
  AddToScreen({0, 0, 100, 40}, ImageLook{.sprite = &frame, .sliced = true, .borderScale = 2});
  Draw();
  // The red rim is 4 wide in the art and lies within the border, which is drawn at twice its size.
  // That makes 8 pixels on each side, 16 in both directions.
  EXPECT_EQ(Count(green), (100 - 16) * (40 - 16));

  list.screenFlats = {{Mat4(1), {0, 0, 96, 96}, ImageLook{&frame}}};
  Draw();
  // Drawn at 6 times its size, the green square of 8 is 48 across. At most one pixel on each side
  // may be blurred.
  EXPECT_GE(Count(green), 46 * 46);
  EXPECT_LE(Count(green), 48 * 48);
}

TEST_F(GlesRendererTest, AGlyphIsCentredSharpAndOutlined) {
  // A vertical bar of the capitals' height.
  const TextStyle style{.size = 90, .color = red, .outlineWidth = 0.1F, .outlineColor = green};
  AddToScreen({0, 0, 100, 100}, TextLook{"l", &style});
  Draw();
  std::vector<int> inked;
  int outlined = 0;
  for (int x = 0; x < 100; ++x) {
    if (testing::Value(At(x, 50), Is(red))) inked.push_back(x);
    outlined += testing::Value(At(x, 50), Is(green));
  }
  // Stops the test before front and back are asked of an empty vector.
  ASSERT_GT(inked.size(), 10U);
  // First and last of the columns 0 to 99 add up to 99 when the bar is centred.
  EXPECT_NEAR(inked.front() + inked.back(), 99, 2);
  // The outline is 0.1 of the size 90, thus 9 pixels on each side of the bar.
  EXPECT_NEAR(outlined, 2 * 9, 2);
  // The foot of the bar lies between these two rows, and the lower one falls into the outline
  // beneath it.
  EXPECT_THAT(At(50, 19), Is(red));
  EXPECT_THAT(At(50, 14), Is(green));
}

TEST_F(GlesRendererTest, AnAssetAtADestroyedOnesAddressIsNotMistakenForIt) {
  std::optional<Sprite> sprite;
  std::optional<Mesh> mesh;
  AddTile(blue, {50, 0, 50}, 1);
  for (const auto& [name, color, side] : {std::tuple("#f00", red, 10), {"#0f0", green, 20}}) {
    // emplace destroys the old sprite and builds the new one in the same storage, so the address
    // stays the same while the content differs. The mesh below is treated likewise.
    sprite.emplace().svg = PlainSvg(name);
    list.screenFlats = {{Mat4(1), {0, 0, 10, 10}, ImageLook{&*sprite}}};
    list.meshes[0].mesh = &mesh.emplace(TileCorners(static_cast<float>(side)), tileIndices);
    Draw();
    EXPECT_THAT(At(5, 5), Is(color));
    EXPECT_EQ(Count(blue), side * side);
  }
}

TEST_F(GlesRendererTest, PicturesThatOverflowTheAtlasShowInTheSameFrame) {
  for (const Vec3& place : {Vec3(25, 0, 75), Vec3(75, 0, 75), Vec3(25, 0, 25), Vec3(75, 0, 25)}) {
    // A sprite for each tile, so that four pictures of 600 by 600 want room in one frame, even
    // where two look alike.
    auto sprite = std::make_shared<Sprite>();
    sprite->svg = PlainSvg(place.x < 50 ? "red" : "blue");
    sprite->size = Vec2(600);
    AddTile(white, place, 50).picture = sprite;
  }
  Draw();
  EXPECT_THAT(AtQuarters(), ElementsAre(Is(red), Is(blue), Is(red), Is(blue)));
}

TEST_F(GlesRendererTest, ATextShowsAsBeforeWhenTheAtlasStartsAfresh) {
  const TextStyle style{.size = 90, .color = red};
  AddToScreen({0, 0, 100, 100}, TextLook{"l", &style});
  Draw();
  const int inked = Count(red);
  ASSERT_GT(inked, 100);

  // Out of sight and before the text, two pictures that do not fit the atlas together, so that the
  // glyph finds itself elsewhere when the atlas starts afresh.
  std::array<Sprite, 2> large;
  for (Sprite& each : large) {
    each.svg = PlainSvg("blue");
    each.size = Vec2(600);
    list.worldFlats.push_back(
        {Compose({-1000, 0, 0}, Euler({90, 0, 0}), Vec3(1)), {0, 0, 600, 600}, ImageLook{&each}});
  }
  Draw();
  // A glyph still read from its former place in the atlas would change the count.
  EXPECT_EQ(Count(red), inked);
}

TEST_F(GlesRendererTest, AScreenFlatIsDrawnAnewWhateverChangesInIt) {
  TextStyle style{.size = 40, .color = red};
  std::string text = "12";
  AddToScreen({10, 10, 80, 30}, ImageLook{.sprite = quarters.get()});
  AddToScreen({10, 50, 80, 40}, TextLook{text, &style});
  // Stays valid because nothing is added to the list from here on.
  auto& image = std::get<ImageLook>(list.screenFlats[0].look);
  // The changes add up: each is applied on top of those before it.
  const std::vector<std::function<void()>> changes{
      [&] { text[1] = '7'; },  // In the same buffer.
      [&] { style.color = green; },
      [&] { std::get<TextLook>(list.screenFlats[1].look).opacity = 0.5F; },
      [&] { list.screenFlats[1].rect.y -= 10; },
      [&] { list.screenFlats[0].placement[3].x += 5; },
      [&] { image.color = yellow; },
      [&] { image.fillAmount = 0.5F; },
      [&] { image.fill = FillMethod::Vertical; },
  };
  Draw();
  for (std::size_t i = 0; i < changes.size(); ++i) {
    changes[i]();
    Draw();
    // A new renderer has nothing kept from earlier frames, so the pictures differ if the old one
    // missed a change.
    OffscreenRenderer fresh;
    fresh.Draw(list, Low);
    EXPECT_EQ(picture->pixels, fresh.ReadPicture()->pixels) << "change " << i;
  }
}

TEST_F(GlesRendererTest, UnreadableArtIsLoggedOnceAndLeftOut) {
  Sprite broken;
  broken.svg = "no art";
  AddToScreen({0, 0, 100, 100}, ImageLook{.color = blue});
  AddToScreen({0, 0, 100, 100}, ImageLook{&broken});
  Draw();
  // The second frame would log the problem again if the failure were not remembered.
  Draw();
  // The broken image lies over the blue one, which must show as if nothing were there.
  EXPECT_THAT(At(50, 50), Is(blue));
  EXPECT_THAT(TakeProblems(), ElementsAre(HasSubstr("SVG")));
}

TEST(OffscreenRendererTest, NamesAMissingFont) {
  EXPECT_THAT([] { OffscreenRenderer("nowhere.otf"); },
              ThrowsMessage<std::runtime_error>(HasSubstr("nowhere.otf")));
}

}  // namespace
}  // namespace Korvalo::Platform
