/*
 * Builds solids with the Shapes functions and checks the meshes that come out by number rather
 * than by eye. The signed volume shows whether faces close and point outwards, index counts show
 * whether splitting loses triangles, and bounds show which way a laid solid points.
 */
#include "content/modelling/shapes.h"

#include <numbers>

#include <gmock/gmock.h>

namespace Korvalo::Content {
namespace {

using Engine::Vec3;
using namespace Shapes;

/// Negative for a model that is inside out, and wrong for one with a hole or a reversed triangle.
float EnclosedVolume(const Model& model) {
  // Away from the origin, where a missing face would add nothing to the sum.
  const Engine::MeshRef mesh = model.At({3, 2, 1}).ToMesh();
  const auto corner = [&mesh](std::size_t i) { return mesh->vertices[mesh->indices[i]].position; };
  float volume = 0;
  for (std::size_t i = 0; i < mesh->indices.size(); i += 3) {
    // A triangle and the origin span a tetrahedron of signed volume a·(b×c)/6. Over a closed
    // surface the parts outside the solid cancel, and reversing the corners flips the sign.
    volume += glm::dot(corner(i), glm::cross(corner(i + 1), corner(i + 2))) / 6;
  }
  return volume;
}

TEST(ShapesTest, SolidsAreClosedAndFaceOutwardsHoweverTheyArePosed) {
  constexpr float pi = std::numbers::pi_v<float>;
  constexpr Engine::Color white = Engine::white;
  // The volumes are worked out by hand: a cone of radius 1 and height 3 holds pi, a triangle of
  // area 1 cut 3 deep holds 3, and a unit box scaled to 6 and then doubled by Circled(2) holds 12.
  const struct {
    const char* name;
    Model model;
    float volume;
  } cases[] = {
      {"box", Box({1, 2, 3}, white), 6},
      {"bevelled box", BevelledBox({1, 2, 3}, 0.01F, white), 6},
      {"rounded box", RoundedBox({1, 2, 3}, 0.01F, white), 6},
      {"ball", Ball(1, white, 64), 4 * pi / 3},
      {"cone", Lathe({{0, 0}, {1, 0}, {0, 3}}, white, 64), pi},
      {"cutout one way round", Cutout({{0, 0}, {2, 0}, {0, 1}}, 3, white), 3},
      {"cutout the other way", Cutout({{0, 1}, {2, 0}, {0, 0}}, 3, white), 3},
      {"posed", Box(Vec3(1), white).Turned({20, 130, 75}).Scaled({1, 2, 3}).Circled(2), 12},
  };
  for (const auto& each : cases) {
    EXPECT_NEAR(EnclosedVolume(each.model), each.volume, 0.02F) << each.name;
  }
}

TEST(ShapesTest, SectionsKeepEveryTriangleAndOnlyOneOfThemIsLong) {
  Model model = Ball(1, Engine::white).Repeated(12, {0, 0, 2.5F});
  model += Box({1, 1, 40}, Engine::white).At({0, 0, 14});

  std::size_t corners = 0;
  int longSections = 0;
  for (const Engine::MeshRef& section : model.ToSections(4)) {
    corners += section->indices.size();
    // Extents are half sizes, hence the 2. The box is 40 long and its side triangles cannot be cut
    // shorter, while a section with the whole row of balls would also pass 12.
    if (2 * section->bounds.extents.z > 12) ++longSections;
  }
  EXPECT_EQ(corners, model.ToMesh()->indices.size());
  EXPECT_EQ(longSections, 1);
}

TEST(ShapesTest, AlongLaysTheTopTowardsThePositiveAxis) {
  const Model post = Box({1, 4, 1}, Engine::white);
  // A post laid the other way would have its maximum at 0, and one centred on the origin at 2.
  EXPECT_NEAR(post.Along(Engine::Axis::X).ToMesh()->bounds.Max().x, 4, 1e-4F);
  EXPECT_NEAR(post.Along(Engine::Axis::Z).ToMesh()->bounds.Max().z, 4, 1e-4F);
}

}  // namespace
}  // namespace Korvalo::Content
