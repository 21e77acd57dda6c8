#pragma once

#include <memory>

class QQuickView;
class QQuickWindow;

// What a frame cost, in milliseconds.
struct FrameCost {
  double elapsed = 0;
  // Summed over all threads, the software renderer's included.
  double processor = 0;
};

// Synchronises, renders and swaps, and returns once the picture is on the screen.
FrameCost Draw(QQuickWindow& window);
FrameCost DrawGame();

// A window of the game's size that holds the game's 3D view, with nothing in it.
class BlankView {
 public:
  BlankView();
  ~BlankView();

  FrameCost Draw();

 private:
  std::unique_ptr<QQuickView> window;
};
