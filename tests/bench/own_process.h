#pragma once

#include <functional>

// Runs `measure` in a child process and returns its result. Throws std::runtime_error when the child fails.
// This process must not have started Qt.
double MeasureInOwnProcess(const std::function<double()>& measure);
