#pragma once

// The stored count of today's visits to the practice mode. Days are UTC days.

// Starts the count anew unless it is today's.
void ResetPracticeModePlayedData();
// Counts one visit.
void UpdatePracticeModePlayedData();
