#pragma once

#include <span>
#include <string_view>

// The analytics events of practice and of the tutorials.
namespace FirebaseUtils {

void PracticeStartEvent(int practiceInit);
void PracticeModeRoundCompleteEvent(int roundNumber, std::span<const int> scores,
                                    std::span<const int> multipliers);
void PracticeEndEvent(int practiceInit, float timeTaken, int finalScore, std::string_view shots,
                      std::string_view multiplier);
void TutorialStateEvent(int state, bool skipped);

}  // namespace FirebaseUtils
