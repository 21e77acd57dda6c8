#pragma once

#include <string_view>

// A short notice beside a ball. Does nothing in a scene without popups.
void ShowBallToast(std::string_view text);
