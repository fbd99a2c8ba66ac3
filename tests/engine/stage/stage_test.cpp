/*
 * Checks what a camera sees and what the stage collects for drawing: meshes, texts, shadow casters
 * and particle motes. The fixture sets up one camera, one mesh and one material, and each test
 * places objects, collects a draw list, changes something and collects again. The stage may keep
 * results between collects, so many tests collect once before the change: what they look for is a
 * stale result. The screen is that of the shared device, and tests that need another shape replace
 * it.
 */
#include "engine/stage/camera.h"
#include "engine/stage/mesh_renderer.h"
#include "engine/stage/particle_effect.h"
#include "engine/stage/sun.h"
#include "engine/stage/world_text.h"
#include "support/engine_test.h"
#include "support/matchers.h"

namespace Korvalo::Engine {
namespace {

using Testing::IsAt;

/// A camera at X = 10 that looks towards -X, as the game's does.
class StageTest : public Testing::EngineTest {
 protected:
  // The turn of -90 degrees about Y points the camera's +Z forward at -X. With a 90 degree field
  // of view, half the view's height equals the distance, which keeps the expected numbers simple.
  StageTest() {
    camera.fieldOfView = 90;
    camera.GetTransform().SetLocalPosition({10, 0, 0});
    camera.GetTransform().SetLocalEulerAngles({0, -90, 0});
  }

  // Every call collects afresh, so a test sees whatever has changed since its last call.
  const std::vector<MeshDraw>& Meshes() { return App().GetStage().Collect({540, 960}).meshes; }

  /// Sees `point` at `seen` (its depth last), and finds it again from there, by a ray and as the
  /// projection draws it.
  void ExpectSeenAt(Vec3 point, Vec3 seen) const {
    const Vec3 onScreen = camera.WorldToScreenPoint(point);
    EXPECT_THAT(onScreen, IsAt(seen.x, seen.y, seen.z));
    EXPECT_THAT(camera.ScreenToWorldPoint(onScreen), IsAt(point.x, point.y, point.z));
    const Ray ray = camera.ScreenPointToRay(onScreen);
    // Going along the ray by the plain distance reaches the point only if the ray's direction has
    // unit length.
    EXPECT_THAT(ray.PointAt(glm::distance(ray.origin, point)), IsAt(point.x, point.y, point.z));

    const View view = camera.GetView();
    // For a perspective projection clip.w is the depth along the view. Dividing by it gives -1 to
    // 1 across the screen, which the next lines turn into pixels.
    const Vec4 clip = view.projection * view.worldToView * Vec4(point, 1);
    const Vec2 halfScreen = Vec2(device->screen.size) / 2.0F;
    EXPECT_THAT(Vec3((Vec2(clip) / clip.w + 1.0F) * halfScreen, clip.w),
                IsAt(seen.x, seen.y, seen.z));
  }

  Camera& camera = New<Camera>();
  // Two opposite corners give bounds from -1 to 1 on each axis. There are no indices, because
  // these tests look at what is collected and not at pixels.
  MeshRef mesh = std::make_shared<Mesh>(std::vector<Vertex>{{Vec3(-1)}, {Vec3(1)}},
                                        std::vector<std::uint32_t>{});
  MaterialRef material = std::make_shared<Material>();
};

// The point is 8 ahead, so half the height of 960 pixels covers 8 units, 60 pixels each. 4 up
// gives 480 + 240 = 720, and 1 along +Z, the camera's right, gives 270 + 60 = 330.
TEST_F(StageTest, ScreenPointsRaysAndTheProjectionAgree) { ExpectSeenAt({2, 4, 1}, {330, 720, 8}); }

TEST_F(StageTest, ALiftRaisesWhatALandscapeScreenShowsAndRaysAndTheProjectionFollowIt) {
  camera.wideLift = 0.1F;
  const Vec3 ahead{2, 0, 0};
  EXPECT_THAT(camera.WorldToScreenPoint(ahead), IsAt(270, 480, 8));  // Upright: as it was.

  // The lift is a share of the screen's height: 0.1 of 540 pixels is the 54 added below.
  device->screen = Screen::Whole({960, 540});
  ExpectSeenAt(ahead, {480, 270 + 54, 8});
}

// At 400 x 1000 the shape 0.4 is under the narrowest 0.5, so half the width stays 0.5 and half the
// height grows to 0.5 / 0.4 = 1.25. At 2000 x 1000 the width is held at 1.5 and the height shrinks
// to 0.75. At 3000 x 1000 the shape 3 is past 2, so the height holds at 0.75 and the width grows
// to 2.25.
TEST_F(StageTest, TheViewKeepsItsWidthThenItsHeightOnAScreenOfAnyShape) {
  camera.narrowestAspect = 0.5F;
  camera.widestAspect = 1.5F;
  camera.shortestAspect = 2;
  // At 90 degrees, half a view is as wide or as high as the screen's shape allows, at distance 1.
  for (const auto& [size, half] : {std::pair{IVec2(400, 1000), Vec2(0.5F, 1.25F)},
                                   {IVec2(500, 1000), Vec2(0.5F, 1)},
                                   {IVec2(1000, 1000), Vec2(1, 1)},
                                   {IVec2(1500, 1000), Vec2(1.5F, 1)},
                                   {IVec2(2000, 1000), Vec2(1.5F, 0.75F)},
                                   {IVec2(3000, 1000), Vec2(2.25F, 0.75F)}}) {
    device->screen = Screen::Whole(size);
    EXPECT_THAT(Vec3(camera.HalfExtents(), 0), IsAt(half.x, half.y, 0)) << size.x;
  }
}

TEST_F(StageTest, CollectsWhatIsSeenOrCastsAShadowIntoView) {
  New<Sun>().lighting.sunDirection = {0, -1, 0};
  // In order: in view, above the view with its shadow falling into it, off to the side, and behind
  // the camera. The first two are expected.
  for (const Vec3& position : {Vec3(0, 0, 0), Vec3(0, 20, 0), Vec3(0, 0, 40), Vec3(20, 0, 0)}) {
    NewObject().Add<MeshRenderer>(mesh, material).GetTransform().SetLocalPosition(position);
  }
  NewObject().Add<MeshRenderer>(mesh, material).SetEnabled(false);
  ASSERT_EQ(Meshes().size(), 2);
  EXPECT_TRUE(Meshes()[0].isInView);
  EXPECT_FALSE(Meshes()[1].isInView);
}

TEST_F(StageTest, WhatMovesIntoViewOrCastsItsShadowThereIsDrawnInTheNextFrame) {
  New<Sun>().lighting.sunDirection = {0, -1, 0};
  const auto place = [&](Vec3 position) -> Transform& {
    Transform& pose = NewObject().Add<MeshRenderer>(mesh, material).GetTransform();
    pose.SetLocalPosition(position);
    return pose;
  };
  Transform& behind = place({30, 0, 0});
  Transform& aside = place({1, 20, 40});
  // Two that share a cell out of view: the first to move grows the cell around the second.
  Transform& first = place({1, 0, 7.5F});
  Transform& second = place({1, 0, 7.5F});
  // This collect also makes the stage take in all four before they move; without it they would be
  // tested as new objects.
  ASSERT_TRUE(Meshes().empty());

  behind.SetLocalPosition({0, 0, 0});
  aside.SetLocalPosition({1, 20, 0});
  ASSERT_EQ(Meshes().size(), 2);
  EXPECT_TRUE(Meshes()[0].isInView);
  EXPECT_FALSE(Meshes()[1].isInView) << "only the shadow";

  // Each box reaches 1 to either side, so its near edge comes to 3.2 or 3.4, inside the view's
  // half width of about 5.6 at the box's far side.
  first.SetLocalPosition({1, 0, 4.2F});
  second.SetLocalPosition({1, 0, 4.4F});
  EXPECT_EQ(Meshes().size(), 4);
}

TEST_F(StageTest, WhatStandsStillIsDrawnOnceTheCameraTurnsToIt) {
  for (int z = -40; z <= 40; z += 2) {
    NewObject()
        .Add<MeshRenderer>(mesh, material)
        .GetTransform()
        .SetLocalPosition({0, 0, static_cast<float>(z)});
  }
  // Collects while the camera faces the line, so that the turns below meet objects that have stood
  // still since an earlier collect.
  Meshes();
  // Along the line and back: each frame draws exactly what its own view touches.
  for (float turn = -60; turn <= 60; turn += 7.5F) {
    camera.GetTransform().SetLocalEulerAngles({0, -90 + turn, 0});
    // The expected count tests each box by itself, also swept along its shadow, so whatever the
    // stage skips in its own search must not change the result.
    const Frustum frustum(camera.GetView().projection * camera.GetView().worldToView);
    std::size_t seen = 0;
    for (int z = -40; z <= 40; z += 2) {
      const Bounds box =
          mesh->bounds.Transformed(Compose({0, 0, static_cast<float>(z)}, noRotation, Vec3(1)));
      seen += frustum.Touches(box) || frustum.TouchesSwept(box, ShadowSweep(box.Max().y, {}));
    }
    EXPECT_EQ(Meshes().size(), seen) << turn;
  }
}

// The size of a box is kept while its object only moves, and must follow a turn or a scale of the
// object or of its parent.
TEST_F(StageTest, WhatTurnsOrGrowsIntoViewAfterMovingIsDrawn) {
  // The mesh is stretched along Z from 40 back across the view. The text's width lies along X, and
  // a quarter turn swings it onto Z. Neither lambda captures anything, so both convert to the same
  // function pointer type and `?:` can choose between them.
  const auto turned = [](Transform& pose) { pose.SetLocalEulerAngles({0, 90, 0}); };
  const auto stretched = [](Transform& pose) { pose.SetLocalScale({1, 1, 90}); };
  for (const bool isText : {false, true}) {
    for (const bool byParent : {false, true}) {
      SCOPED_TRACE(testing::Message() << "text " << isText << ", by its parent " << byParent);
      SceneObject& holder = NewObject();
      holder.GetTransform().SetLocalPosition({0, 0, 40});
      SceneObject& object = NewObject();
      object.SetParent(holder, false);
      Drawable* drawable = &object.Add<MeshRenderer>(mesh, material);
      if (isText) {
        drawable->SetEnabled(false);
        auto& text = object.Add<WorldText>();
        text.text = "1";
        text.size = {90, 1};
        drawable = &text;
      }
      const auto drawn = [&] {
        const DrawList& list = App().GetStage().Collect({540, 960});
        return (isText ? list.worldFlats.size() : list.meshes.size()) == 1;
      };
      ASSERT_FALSE(drawn());
      object.GetTransform().SetLocalPosition({0, 0.5F, 0});
      ASSERT_FALSE(drawn());
      (isText ? turned : stretched)(byParent ? holder.GetTransform() : object.GetTransform());
      EXPECT_TRUE(drawn());
      // Left enabled, it would be counted in the next round, where exactly one drawable is
      // expected.
      drawable->SetEnabled(false);
    }
  }
}

// Its own scale and its parents' turn it inside out together, also after it has only moved.
TEST_F(StageTest, AMeshIsMirroredWhileItsScaleAndItsParentsTurnItInsideOut) {
  // One negative factor mirrors the mesh, and two cancel: -1 on the object mirrors it, -2 on the
  // holder undoes that, and resetting the object leaves the holder's alone to mirror it again.
  SceneObject& holder = NewObject();
  SceneObject& object = NewObject();
  object.SetParent(holder, false);
  object.Add<MeshRenderer>(mesh, material);
  const auto mirrored = [&] {
    const std::vector<MeshDraw>& drawn = Meshes();
    // ASSERT_EQ cannot be used in a lambda that returns a value, so the empty check below guards
    // the index instead.
    EXPECT_EQ(drawn.size(), 1);
    return !drawn.empty() && drawn[0].mirrored;
  };
  EXPECT_FALSE(mirrored());
  object.GetTransform().SetLocalScale({-1, 1, 1});
  EXPECT_TRUE(mirrored());
  object.GetTransform().SetLocalPosition({0, 0.5F, 0});
  EXPECT_TRUE(mirrored());
  holder.GetTransform().SetLocalScale({1, 1, -2});
  EXPECT_FALSE(mirrored());
  object.GetTransform().SetLocalScale(Vec3(1));
  EXPECT_TRUE(mirrored());
}

TEST_F(StageTest, AParticleShowsItsMotesForItsLifetime) {
  auto& effect = New<ParticleEffect>();
  effect.mesh = mesh;
  effect.material = material;
  EXPECT_TRUE(Meshes().empty());
  effect.Emit();
  // Half a lifetime in, the one particle is still shown; the full lifetime that follows takes it
  // past its end.
  RunSeconds(effect.lifetime / 2);
  EXPECT_EQ(Meshes().size(), effect.motesPerParticle);
  for (const MeshDraw& mote : Meshes()) EXPECT_FALSE(mote.mirrored);
  RunSeconds(effect.lifetime);
  EXPECT_TRUE(Meshes().empty());
}

TEST_F(StageTest, AParticleThatTakesAnOlderOnesPlaceShowsMotesOfItsOwn) {
  const auto effect = [&]() -> ParticleEffect& {
    auto& made = New<ParticleEffect>();
    made.mesh = mesh;
    made.material = material;
    return made;
  };
  ParticleEffect& used = effect();
  for (int i = 0; i < 4; ++i) {
    used.Emit();
    RunFrames();
  }
  ASSERT_EQ(Meshes().size(), 4 * used.motesPerParticle);
  RunSeconds(1);
  ParticleEffect& fresh = effect();
  // Both effects emit at the same moment, one with four older particles behind it and one with
  // none. Their motes must match exactly, so anything left over from an older particle would show.
  used.Emit();
  fresh.Emit();
  const auto motes = [&](int count) {
    used.motesPerParticle = fresh.motesPerParticle = count;
    RunFrames();
    const std::vector<MeshDraw>& drawn = Meshes();
    ASSERT_EQ(drawn.size(), 2 * count);
    // The list holds one effect's motes and then the other's, so mote i is compared with the one
    // `count` places later.
    for (int i = 0; i < count; ++i) EXPECT_EQ(drawn[i].toWorld, drawn[count + i].toWorld) << i;
  };
  motes(6);
  motes(3);
}

}  // namespace
}  // namespace Korvalo::Engine
