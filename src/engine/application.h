#pragma once

#include "base/files.h"

namespace engine {

// Where the game keeps its caches, saves and preferences.
const base::Path& DataFolder();

// Frames a second; 0 lifts the cap.
void SetTargetFrameRate(int rate);
int TargetFrameRate();

// The window reports these by itself; a full-screen ad and the tests raise them too. As on a phone, focus is
// lost before a pause and regained after it, and no frames run during a pause.
void SetFocused(bool focused);
void SetPaused(bool paused);
bool IsFocused();
bool IsPaused();

// Brings the game's window up over the others and gives it the focus, as a phone opens an app whose
// notification was tapped.
void BringToFront();

// Ends the game after this frame: focus is lost, then pause and quit are raised.
void Quit();
bool IsQuitting();

}  // namespace engine
