#pragma once

#include <string>

#include "ui/language/language_utils.h"

// The captions of the result screen's offers.
namespace GameEndConstants {

inline std::string GetMultiplyCoins2XString() { return LanguageUtils::GetLocaleString("2X_Your_Coins"); }
inline std::string GetEarnCoinsBackString() { return LanguageUtils::GetLocaleString("Get_your_coins"); }

}  // namespace GameEndConstants
