#pragma once

#include <vector>

#include "content/modelling/model.h"

/// The pieces that models are made of. Each stands on the origin, centred on the upright axis.
namespace Korvalo::Content::Shapes {

/// Turns a profile of (radius, height) points, from the bottom up, about the upright axis. Gentle
/// bends are shaded smoothly and sharp ones keep their edge. `sides` is a multiple of 4.
Model Lathe(const std::vector<Engine::Vec2>& profile, Finish finish, int sides = 12);

/// 12 triangles.
Model Box(Engine::Vec3 size, Finish finish);
/// 44 triangles, shaded as if the bevel were round.
Model BevelledBox(Engine::Vec3 size, float bevel, Finish finish);
/// Round in outline too, for things large enough to show it.
Model RoundedBox(Engine::Vec3 size, float radius, Finish finish);

/// Open below.
Model Cylinder(float radius, float height, Finish finish, int sides = 12);
/// A cylinder with a soft upper edge.
Model Puck(float radius, float height, Finish finish, int sides = 12);
Model Ball(float radius, Finish finish, int sides = 8);

/// Flat and facing up; `size` is in X and Z.
Model Tile(Engine::Vec2 size, Finish finish);
Model Disc(float radius, Finish finish, int sides = 12);
Model Ring(float innerRadius, float outerRadius, Finish finish, int sides = 12);

/// A convex outline of (Z, Y) points, made `depth` thick from X = 0 towards +X.
Model Cutout(const std::vector<Engine::Vec2>& outline, float depth, Finish finish);
/// A cutout with a round top.
Model Arch(float width, float height, float depth, Finish finish);

}  // namespace Korvalo::Content::Shapes
