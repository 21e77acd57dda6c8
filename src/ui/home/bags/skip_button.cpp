/*
 * Puts the skip button into one of two states: on offer, or greyed out while another bag unlocks.
 * Each setter writes the button, text and icon together, so either may follow the other.
 */
#include "ui/home/bags/skip_button.h"

#include "ui/language/language_utils.h"

using LanguageUtils::GetSmartString;

void SkipButton::SetSkip(int timeInMinutes) const {
  _targetButton.SetInteractable(true);
  _text.SetText(GetAppropriateTimeString(timeInMinutes));
  _text.SetColor(GetWhiteWithOpacity(1));
  _skipIcon.SetColor(GetWhiteWithOpacity(1));
}

void SkipButton::SetAnotherBagUnlocking() const {
  _targetButton.SetInteractable(false);
  // Every language's text starts with its capital already; a capital on every word would misspell German.
  _text.SetText(LanguageUtils::GetLocaleString("Another_bag_unlocking"));
  _text.SetColor(GetWhiteWithOpacity(0.5f));
  _skipIcon.SetColor(GetWhiteWithOpacity(0.5f));
}

std::string SkipButton::GetAppropriateTimeString(int m) {
  const std::string hours = std::to_string(m / 60);
  std::string time;
  // 45 takes the minutes text, 60 the one-hour text, 120 the hours text with 2, and 90 the mixed
  // text with 1 and 30.
  if (m < 60) {
    time = GetSmartString("Skip_Minutes", {{"minutes", std::to_string(m)}});
  } else if (m % 60 == 0) {
    time = GetSmartString(m == 60 ? "Skip_One_Hour" : "Skip_Hours", {{"hours", hours}});
  } else {
    time = GetSmartString("Skip_Hours_Minutes", {{"hours", hours}, {"minutes", std::to_string(m % 60)}});
  }
  return LanguageUtils::GetFirstCapitalizedLocaleString("SKIP") + "\n" + time;
}
