#include "engine/tweens/motions.h"

#include <algorithm>
#include <cmath>
#include <vector>

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/spline.hpp>

#include "engine/core/easing.h"
#include "engine/scene/transform.h"

namespace Korvalo::Engine {
namespace {

/// A Catmull-Rom curve from where the object is through world positions, at even speed.
class PathMotion final : public Motion {
 public:
  PathMotion(Transform& target, std::span<const Vec3> waypoints, PathOptions options)
      : target(target), options(options) {
    points.reserve(waypoints.size() + 1);
    points.assign(waypoints.begin(), waypoints.end());
    controls.reserve(waypoints.size() + 3);
    distances.reserve(waypoints.size() * options.resolution + 1);
  }

  void Begin() override {
    const Vec3 start = target.Position();
    if (points.empty() || points.front() != start) points.insert(points.begin(), start);
    for (int i = -1; Segments() > 0 && i <= Segments() + 1; ++i) controls.push_back(Point(i));
    const int samples = Segments() * options.resolution;
    Vec3 previous = start;
    distances.push_back(0);
    for (int i = 1; i <= samples; ++i) {
      const Vec3 point = AtSample(static_cast<float>(i));
      distances.push_back(distances.back() + glm::distance(previous, point));
      previous = point;
    }
  }

  void Show(float progress) override {
    auto found = SearchStart(progress);
    const Vec3 position = At(progress, found);
    passed = found - distances.cbegin();
    target.SetPosition(position);
    if (options.lookAhead <= 0) return;
    const bool nearEnd = progress + options.lookAhead > 1;
    // What lies ahead is found among the samples from where the object is on.
    const Vec3 heading = nearEnd ? points.back() - At(1 - options.lookAhead)
                                 : At(progress + options.lookAhead, found) - position;
    if (heading != Vec3(0)) target.SetRotation(LookRotation(heading));
  }

 private:
  int Segments() const { return static_cast<int>(points.size()) - 1; }

  /// Beyond its ends the list goes on in a straight line.
  Vec3 Point(int index) const {
    if (index < 0) return 2.0F * points[0] - points[1];
    if (index > Segments()) return 2.0F * points.back() - points[Segments() - 1];
    return points[index];
  }

  Vec3 AtSample(float sample) const {
    const float along = sample / static_cast<float>(options.resolution);
    const int i = std::min(static_cast<int>(along), Segments() - 1);
    return glm::catmullRom(controls[i], controls[i + 1], controls[i + 2], controls[i + 3],
                           along - static_cast<float>(i));
  }

  Vec3 At(float progress) const {
    auto found = distances.cbegin();
    return At(progress, found);
  }

  float DistanceAt(float progress) const { return std::max(progress, 0.0F) * distances.back(); }

  /// Where the last point shown was found, unless the object has gone back since.
  std::vector<float>::const_iterator SearchStart(float progress) const {
    const auto last = distances.cbegin() + static_cast<std::ptrdiff_t>(passed);
    return last == distances.cbegin() || !(DistanceAt(progress) < last[-1]) ? last
                                                                            : distances.cbegin();
  }

  /// Searches from `found` on, and leaves it at the first sample beyond the point. No sample before
  /// `found` may lie beyond it. From one frame to the next an object passes a sample or two, so
  /// they are passed one by one.
  Vec3 At(float progress, std::vector<float>::const_iterator& found) const {
    const float distance = DistanceAt(progress);
    while (found != distances.cend() && !(distance < *found)) ++found;
    const auto after = found;
    if (after == distances.end()) return points.back();
    const auto before = after - 1;
    return AtSample(static_cast<float>(before - distances.begin()) +
                    (distance - *before) / (*after - *before));
  }

  Transform& target;
  PathOptions options;
  std::vector<Vec3> points;
  std::vector<Vec3> controls;  // The points with one more beyond each end, for each segment's four.
  std::vector<float> distances;  // From the start to each sample.
  std::size_t passed = 0;        // Samples that the point last shown had reached.
};

/// Swings a vector through offsets from its start value and back to that value.
class SwingMotion final : public Motion {
 public:
  using Read = Vec3 (Transform::*)() const;
  using Write = void (Transform::*)(Vec3);

  SwingMotion(Transform& target, Read read, Write write, std::vector<Vec3> swings)
      : target(target), read(read), write(write), offsets(std::move(swings)) {
    offsets.insert(offsets.begin(), Vec3(0));
    offsets.emplace_back(0);
  }

  void Begin() override { start = (target.*read)(); }

  void Show(float progress) override {
    const int legs = static_cast<int>(offsets.size()) - 1;
    const float along = std::clamp(progress, 0.0F, 1.0F) * static_cast<float>(legs);
    const int leg = std::min(static_cast<int>(along), legs - 1);
    const float blend = Eased(Ease::OutQuad, along - static_cast<float>(leg));
    (target.*write)(start + glm::mix(offsets[leg], offsets[leg + 1], blend));
  }

 private:
  Transform& target;
  Read read;
  Write write;
  std::vector<Vec3> offsets;
  Vec3 start{0};
};

/// The way back to the start is one of the swings.
int SwingsAway(int vibrato, float duration) {
  return std::max(1, static_cast<int>(static_cast<float>(vibrato) * duration) - 1);
}

float Fading(int swing, int swings) {
  return 1 - static_cast<float>(swing) / static_cast<float>(swings);
}

}  // namespace

std::unique_ptr<Motion> MakePath(Transform& target, std::span<const Vec3> waypoints,
                                 PathOptions options) {
  assert(options.resolution > 0);
  return std::make_unique<PathMotion>(target, waypoints, options);
}

std::unique_ptr<Motion> MakePunch(Transform& target, Vec3 punch, float duration,
                                  PunchOptions options) {
  const int count = SwingsAway(options.vibrato, duration);
  std::vector<Vec3> swings(count);
  for (int i = 0; i < count; ++i) {
    swings[i] = punch * Fading(i, count) * (i % 2 == 0 ? 1 : -options.elasticity);
  }
  return std::make_unique<SwingMotion>(target, &Transform::LocalScale, &Transform::SetLocalScale,
                                       std::move(swings));
}

std::unique_ptr<Motion> MakeShake(Transform& target, float duration, ShakeOptions options,
                                  Random& random) {
  const int count = SwingsAway(options.vibrato, duration);
  std::vector<Vec3> swings(count);
  float angle = random.Between(0.0F, 360.0F);
  for (int i = 0; i < count; ++i) {
    angle += 180 + random.Between(-options.randomness, options.randomness);
    const Vec3 direction = target.LocalRotation() * Euler({0, 0, angle}) * worldRight;
    swings[i] = direction * options.strength * (options.fadeOut ? Fading(i, count) : 1);
  }
  return std::make_unique<SwingMotion>(target, &Transform::LocalPosition,
                                       &Transform::SetLocalPosition, std::move(swings));
}

}  // namespace Korvalo::Engine
