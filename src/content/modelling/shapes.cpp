/*
 * Makes the basic solids in two ways. Round and soft-edged shapes carry a profile of rims around
 * an outline of spokes: Sweep joins neighbouring rims into walls, and Lid closes an end with a
 * flat polygon. Shapes with a flat outline go through Cutout, which gives it thickness along X.
 * Both lean on Model::AddTriangle, which turns triangles to match their normals and drops those
 * without area, so corners may coincide and be listed in either direction.
 */
#include "content/modelling/shapes.h"

#include <array>
#include <cassert>
#include <cmath>
#include <numbers>

namespace Korvalo::Content::Shapes {
namespace {

using Engine::Vec2;
using Engine::Vec3;

constexpr float quarterTurn = std::numbers::pi_v<float> / 2;

/// A point of a profile, and the way its surface faces, both as (outwards, up).
struct Rim {
  Vec2 point;
  Vec2 normal;
};

/// A place around the upright axis: the way outwards from a centre.
struct Spoke {
  Vec2 centre;
  Vec2 outwards;
};

// Angles are counted in quarter turns: 0 is the first axis, 1 the second, and -1 points straight
// down in a profile.
Vec2 OnCircle(float quarters) {
  return {std::cos(quarters * quarterTurn), std::sin(quarters * quarterTurn)};
}

float Share(int part, int whole) { return static_cast<float>(part) / static_cast<float>(whole); }

/// A circle whose quarters are pulled apart by `stretch`: the outline of a rounded rectangle.
std::vector<Spoke> Spokes(int sides, Vec2 stretch = Vec2(0)) {
  assert(sides >= 4 && sides % 4 == 0);
  const int perQuarter = sides / 4;
  // A quarter's last spoke is also the next one's first, so a plain circle leaves it out. Once the
  // quarters are pulled apart the two stand in different places and both are needed: 12 sides give
  // 12 spokes, or 16 with a stretch.
  const int lastStep = stretch == Vec2(0) ? perQuarter - 1 : perQuarter;
  std::vector<Spoke> spokes;
  for (const float quarter : {0.0F, 1.0F, 2.0F, 3.0F}) {
    // The middle of the quarter is taken because neither of its coordinates is near 0, so their
    // signs are certain.
    const Vec2 centre = glm::sign(OnCircle(quarter + 0.5F)) * stretch / 2.0F;
    for (int step = 0; step <= lastStep; ++step) {
      spokes.push_back({centre, OnCircle(quarter + Share(step, perQuarter))});
    }
  }
  return spokes;
}

Engine::Vertex Corner(const Rim& rim, const Spoke& spoke, Finish finish) {
  // Only the distance from the centre is scaled by the rim, so a rim at radius 0 still spans the
  // whole stretch.
  const Vec2 place = spoke.centre + spoke.outwards * rim.point.x;
  const Vec2 facing = spoke.outwards * rim.normal.x;
  return finish.At({place.x, rim.point.y, place.y}, {facing.x, rim.normal.y, facing.y});
}

/// Carries a profile around an outline.
Model Sweep(const std::vector<Rim>& rims, const std::vector<Spoke>& spokes, Finish finish) {
  Model model;
  for (const Rim& rim : rims) {
    for (const Spoke& spoke : spokes) model.AddVertex(Corner(rim, spoke, finish));
  }
  const auto around = static_cast<Model::Index>(spokes.size());
  // Vertices lie rim after rim, `around` to each. The loop ends one rim early, since each pass
  // also uses the rim above.
  for (Model::Index below = 0; below + around < rims.size() * around; below += around) {
    for (Model::Index i = 0; i < around; ++i) {
      const Model::Index left = below + i;
      // The remainder joins the last spoke to the first and closes the wall.
      const Model::Index right = below + (i + 1) % around;
      model.AddTriangle(left, right, right + around);
      model.AddTriangle(left, right + around, left + around);
    }
  }
  return model;
}

/// Closes a sweep at a rim that faces straight up or down.
Model Lid(const Rim& rim, const std::vector<Spoke>& spokes, Finish finish) {
  std::vector<Engine::Vertex> corners;
  corners.reserve(spokes.size());
  for (const Spoke& spoke : spokes) corners.push_back(Corner(rim, spoke, finish));
  Model lid;
  lid.AddPolygon(corners);
  return lid;
}

// The direction turned a quarter clockwise: a profile going up faces outwards, and one going
// inwards faces up. The two points must differ, or there is no direction to normalize.
Vec2 NormalOf(Vec2 from, Vec2 to) { return glm::normalize(Vec2(to.y - from.y, from.x - to.x)); }

std::vector<Rim> Shaded(const std::vector<Vec2>& profile) {
  constexpr float gentleBend = 0.6F;  // The cosine of about 53 degrees.
  std::vector<Rim> rims;
  for (std::size_t i = 1; i < profile.size(); ++i) {
    const Vec2 normal = NormalOf(profile[i - 1], profile[i]);
    // The last rim still has the plain normal of the piece before, so this compares two
    // neighbouring pieces. A bend of 45 degrees gives 0.71 and shares one averaged normal. A right
    // angle gives 0, so the point is repeated with the new normal, and the strip between the twins
    // has no area and vanishes.
    if (!rims.empty() && glm::dot(rims.back().normal, normal) > gentleBend) {
      rims.back().normal = glm::normalize(rims.back().normal + normal);
    } else {
      rims.push_back({profile[i - 1], normal});
    }
    rims.push_back({profile[i], normal});
  }
  return rims;
}

/// A box whose edges are quarter circles of `steps` pieces.
Model SoftBox(Vec3 size, float radius, int steps, Finish finish) {
  std::vector<Rim> rims;
  for (const bool upper : {false, true}) {
    const Vec2 centre(0, upper ? size.y - radius : radius);
    for (int step = 0; step <= steps; ++step) {
      // The lower edge runs from facing down to facing outwards, the upper one from outwards to
      // up, so the profile climbs without a break.
      const Vec2 normal = OnCircle(Share(step, steps) - (upper ? 0.0F : 1.0F));
      rims.push_back({centre + normal * radius, normal});
    }
  }
  // The outline is drawn in by the radius, which the rims add again: a width of 1 with a radius of
  // 0.1 has centres at 0.4 and reaches 0.5. The radius may be at most half of the shortest side.
  const std::vector<Spoke> spokes = Spokes(4 * steps, Vec2(size.x, size.z) - 2 * radius);
  Model box = Sweep(rims, spokes, finish);
  box += Lid(rims.front(), spokes, finish);
  box += Lid(rims.back(), spokes, finish);
  return box;
}

}  // namespace

Model Lathe(const std::vector<Vec2>& profile, Finish finish, int sides) {
  return Sweep(Shaded(profile), Spokes(sides), finish);
}

Model Box(Vec3 size, Finish finish) {
  const float half = size.z / 2;
  // A cutout starts at X = 0, so it is moved back by half its width to stand centred.
  return Cutout({{-half, 0}, {-half, size.y}, {half, size.y}, {half, 0}}, size.x, finish)
      .At({-size.x / 2, 0, 0});
}

Model BevelledBox(Vec3 size, float bevel, Finish finish) { return SoftBox(size, bevel, 1, finish); }

Model RoundedBox(Vec3 size, float radius, Finish finish) {
  return SoftBox(size, radius, 2, finish);
}

Model Cylinder(float radius, float height, Finish finish, int sides) {
  Model cylinder = Lathe({{radius, 0}, {radius, height}}, finish, sides);
  // The disc brings its own upward normals, which keeps the top edge sharp.
  cylinder += Disc(radius, finish, sides).At({0, height, 0});
  return cylinder;
}

Model Puck(float radius, float height, Finish finish, int sides) {
  // Held to half the height so that a flat puck keeps an upright wall: radius 1 and height 0.3
  // give 0.15, not 0.25.
  const float bevel = std::min(radius / 4, height / 2);
  const std::vector<Rim> rims = {{{radius, 0}, {1, 0}},
                                 {{radius, height - bevel}, {1, 0}},
                                 {{radius - bevel, height}, {0, 1}}};
  Model puck = Sweep(rims, Spokes(sides), finish);
  puck += Lid(rims.back(), Spokes(sides), finish);
  return puck;
}

Model Ball(float radius, Finish finish, int sides) {
  std::vector<Rim> rims;
  for (int step = 0; step <= sides / 2; ++step) {
    // Runs from straight down to straight up; 8 sides make 5 rims, of which the first and last are
    // the poles.
    const Vec2 normal = OnCircle(4 * Share(step, sides) - 1);
    rims.push_back({Vec2(0, radius) + normal * radius, normal});
  }
  return Sweep(rims, Spokes(sides), finish);
}

// A rim of radius 0 puts the spokes in pairs on the four corners, and the fan keeps just two
// triangles.
Model Tile(Vec2 size, Finish finish) { return Lid({{0, 0}, {0, 1}}, Spokes(4, size), finish); }

Model Disc(float radius, Finish finish, int sides) {
  return Lid({{radius, 0}, {0, 1}}, Spokes(sides), finish);
}

Model Ring(float innerRadius, float outerRadius, Finish finish, int sides) {
  // From the outer edge inwards, so that the normal points up.
  return Lathe({{outerRadius, 0}, {innerRadius, 0}}, finish, sides);
}

Model Cutout(const std::vector<Vec2>& outline, float depth, Finish finish) {
  const auto at = [](Vec2 point, float x) { return Vec3(x, point.y, point.x); };
  Vec2 middle(0);
  for (const Vec2& point : outline) middle += point / static_cast<float>(outline.size());

  Model cutout;
  std::vector<Engine::Vertex> front;
  std::vector<Engine::Vertex> back;
  for (std::size_t i = 0; i < outline.size(); ++i) {
    const Vec2 from = outline[i];
    const Vec2 to = outline[(i + 1) % outline.size()];
    const Vec2 normal = NormalOf(from, to);
    // The middle of a convex outline lies inside it, so a normal that points away from it faces
    // out, whichever way round the outline is listed.
    const Vec3 out = at(glm::dot(normal, from - middle) > 0 ? normal : -normal, 0);
    // Each side has four corners of its own, so edges are shaded sharp.
    cutout.AddPolygon(std::array{finish.At(at(from, 0), out), finish.At(at(to, 0), out),
                                 finish.At(at(to, depth), out), finish.At(at(from, depth), out)});
    front.push_back(finish.At(at(from, depth), Engine::worldRight));
    back.push_back(finish.At(at(from, 0), -Engine::worldRight));
  }
  cutout.AddPolygon(front);
  cutout.AddPolygon(back);
  return cutout;
}

Model Arch(float width, float height, float depth, Finish finish) {
  constexpr int steps = 8;
  const float radius = width / 2;
  std::vector<Vec2> outline = {{-radius, 0}, {radius, 0}};
  for (int step = 0; step <= steps; ++step) {
    // Follows on from the right foot, over the top at step 4, and down to the left. The height
    // must be at least half the width, or the curve would begin below the feet.
    outline.push_back(Vec2(0, height - radius) + OnCircle(2 * Share(step, steps)) * radius);
  }
  return Cutout(outline, depth, finish);
}

}  // namespace Korvalo::Content::Shapes
