/*
 * Sets up a level's stoppers plane by plane and turns back the shots that they meet. Grouped
 * entries become plain members moved by one StopperGroupMovement, while single ones move
 * themselves and are shifted if they would collide. The stopperObjects list holds both kinds, and
 * gives each newcomer his number and his neighbours to check against.
 */
#include "practice/props/star_stopper_manager.h"

#include <numeric>

#include "match/ball/ball.h"

REGISTER_BEHAVIOUR(StarStopperManager);

using namespace StarStopperConstants;

namespace {

// Ranges that merely touch count as overlapping: -2 to 0 meets 0 to 1.
bool RangesOverlap(std::pair<float, float> a, std::pair<float, float> b) {
  return a.first <= b.second && a.second >= b.first;
}

}  // namespace

// The sensor becomes a child of the ball and so travels with it.
void StarStopperManager::OnStart() { engine::Instantiate(ballSensor, Scene().ball->GetObject()); }

engine::Routine StarStopperManager::SpawnAndManageStoppers(Entries stoppersData) {
  co_await engine::Seconds(0.3f);
  // Cleared after the wait, so the old stoppers stay up until the new ones are ready to be dealt.
  ClearStoppers();

  // Planes in the order that the level first names them.
  std::vector<StopperPlane> planes;
  for (const auto& entry : stoppersData) {
    if (std::ranges::find(planes, entry.plane) == planes.end()) planes.push_back(entry.plane);
  }
  for (const StopperPlane plane : planes) {
    Entries grouped, singles;
    for (const auto& entry : stoppersData) {
      if (entry.plane == plane) (entry.isGrouped ? grouped : singles).push_back(entry);
    }
    if (!grouped.empty()) {
      SpawnGroup(plane, grouped);
    } else {
      for (const auto& entry : singles) SpawnSingle(entry);
    }
  }
}

void StarStopperManager::ClearStoppers() {
  GetObject().DestroyChildren();
  stopperObjects.clear();
}

bool StarStopperManager::BlockShot(float z) {
  // The ball also passes the stoppers when it rebounds from a post, and when it is put back on its spot.
  BallFlight* flight = Scene().ball->GetPhysics()->Flight();
  // The goal lies towards greater z, so a speed of zero or less means that the ball is not heading
  // for it.
  if (!flight || flight->Velocity().z <= 0) return false;
  flight->BounceBack(z);
  // Raises the flag here and in the shot's records together. Nothing in this class lowers it
  // again.
  HasStopperCollidedForResult = Records().strikerOutputValues.stopperCollision = true;
  return true;
}

void StarStopperManager::SpawnGroup(StopperPlane plane, const Entries& entries) {
  constexpr std::array kPlaneNames{"First", "Second", "Third"};
  const engine::Node group = engine::CreateNode(
      fmt::format("{}_StopperGroup", kPlaneNames.at(static_cast<int>(plane))), GetObject());
  std::vector<engine::Ref<StopperMovementBase>> members;
  for (const auto& entry : entries) {
    // The base type has no update of its own, which leaves the moving to the group.
    members.push_back(CreateStopper(group).Add<StopperMovementBase>(entry));
    stopperObjects.push_back(members.back());
  }
  // Added last, because its constructor reads speed and positions from the finished members. The
  // first entry is the one that the others are measured from.
  group.Add<StopperGroupMovement>(members);
}

void StarStopperManager::SpawnSingle(const LevelDataSO::StarStopperInfoData& entry) {
  const auto stopper = CreateStopper(GetObject()).Add<StopperMovement>(entry);
  // Must come before the push, or the newcomer could be found as the first on his plane and be
  // checked against himself.
  CheckStopperOverlapping(*stopper);
  stopperObjects.push_back(stopper);
}

engine::Object StarStopperManager::CreateStopper(const engine::Object& parent) {
  const engine::Object stopper = engine::Instantiate(stopperPrefab, parent);
  // The number is the count so far, so each stopper has to be pushed before the next is created.
  stopper.Set("place", static_cast<int>(stopperObjects.size()));
  return stopper;
}

// Moves the newcomer to the wider side of the first stopper on his plane, if the two would collide.
void StarStopperManager::CheckStopperOverlapping(StopperMovementBase& added) const {
  // Comparing z exactly works because it is taken from the same table for all stoppers on a plane.
  const float z = added.InitialPosition().z;
  const auto first = std::ranges::find_if(stopperObjects,
                                          [z](const auto& other) { return other->InitialPosition().z == z; });
  if (first == stopperObjects.end() || !RangesOverlap((*first)->Range(), added.Range())) return;

  base::log::Debug("Stoppers are overlapping on X axis.");
  const auto [left, right] = (*first)->Range();
  // If the first stands still at 0.5, he takes up 0.25 to 0.75. That leaves 1.25 on the right and
  // 2.25 on the left, so the newcomer gets -2 to -0.25 and starts at -1.125. A tie goes to the
  // left.
  const bool moreRoomOnTheRight = kReach - right > left + kReach;
  added.sweep.minX = moreRoomOnTheRight ? right + STOPPER_WIDTH : -kReach;
  added.sweep.maxX = moreRoomOnTheRight ? kReach : left - STOPPER_WIDTH;
  added.SetInitialPosition({std::midpoint(added.sweep.minX, added.sweep.maxX), 0, z});
}
