#pragma once

#include <optional>
#include <vector>

#include "base/math.h"
#include "base/ref.h"
#include "core/records/constants.h"

namespace FirebaseUtils {

// What the match events report about the running match, as plain values.
struct MatchFacts {
  // The turn.
  int roundCount = 0;
  int turnCount = 0;
  float wind = 0;
  bool fog = false;
  Vec3 ballPosition = Constants::BALL_POSITION;
  std::vector<Vec3> stopperPositions;
  std::vector<Vec2> bullsEyePositions;
  std::vector<int> availableConsumables;
  std::vector<int> unavailableConsumables;
  std::vector<int> specialShotsInUse;

  // The last shot.
  float gaugeSpeed = 0;  // As the speed gauge shows it.
  float ballActualSpeed = 0;
  float sidewaysAcceleration = 0;
  float deltaX = 0;
  float ballCurvePoint = 0;
  int shotType = 0;

  // The last dive.
  int keeperAnimIndex = 0;
  int keeperSwipe = 0;

  bool isBotGame = false;
  float botSaveRatio = 0;
  int gameResult = 0;  // Positive when the local player has won.
};

// The match client is one, so that the events need not know its insides.
class MatchFactsSource {
 public:
  virtual MatchFacts GetMatchFacts() const = 0;

 protected:
  ~MatchFactsSource() = default;
};

// Set by the match client when it is created; absent outside an online match.
inline base::Ref<MatchFactsSource> runningMatch;

inline MatchFacts CurrentMatchFacts() { return runningMatch ? runningMatch->GetMatchFacts() : MatchFacts{}; }

}  // namespace FirebaseUtils
