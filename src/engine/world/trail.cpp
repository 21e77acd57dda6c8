/*
 * Keeps a queue of the node's recent places, newest first, and reshapes the ribbon from it on each
 * late update. New places go in at the front and expired ones leave at the back, so the ages rise
 * along the queue.
 */
#include "engine/world/trail.h"

#include "engine/world/quick/ribbon.h"

REGISTER_BEHAVIOUR(engine::Trail);

namespace engine {
namespace {

constexpr float kShortestStep = 0.03f;
// No ball covers this much in a frame, so the node was put somewhere else.
constexpr float kLongestStep = 6;

}  // namespace

void Trail::Clear() {
  path.clear();
  Draw();
}

float Trail::Length() const {
  float length = 0;
  for (std::size_t i = 1; i < path.size(); ++i)
    length += glm::distance(path[i - 1].position, path[i].position);
  return length;
}

void Trail::OnLateUpdate() {
  const Vec3 position = node.Position();
  // An empty path counts as one shortest step, so the first place is recorded at once.
  const float step = path.empty() ? kShortestStep : glm::distance(path.front().position, position);
  // Clearing before the push makes the new place the start of a fresh path, with no streak across
  // the jump.
  if (step > kLongestStep) path.clear();
  if (step >= kShortestStep) path.push_front({position, GameTime()});
  while (!path.empty() && GameTime() - path.back().time >= time) path.pop_back();
  Draw();
}

void Trail::Draw() const {
  std::vector<internal::RibbonPoint> points;
  if (path.size() >= 2) {
    const float width = node.Property("width");
    const Color head = node.Property("headColor");
    const Color tail = node.Property("tailColor");
    for (const Place& place : path) {
      // The update drops places as old as `time` before it draws, so `time` is above 0 here. With
      // a time of 2, a place 0.5 old has age 0.25 and three quarters of the width.
      const float age = Clamp01(static_cast<float>(GameTime() - place.time) / time);
      points.push_back({place.position, width * (1 - age), Mix(head, tail, age)});
    }
  }
  // With fewer than two places the list is empty, which replaces the shape drawn before.
  internal::ShapeRibbon(ribbon, points);
}

}  // namespace engine
