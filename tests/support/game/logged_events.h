#pragma once

#include <string>
#include <string_view>
#include <vector>

// The analytics events of that name so far, each as "key=value" pairs joined by spaces. Texts are in quotes,
// and the automatic time is left out.
std::vector<std::string> LoggedEvents(std::string_view name);
