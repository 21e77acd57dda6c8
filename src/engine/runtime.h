#pragma once

#include <memory>
#include <optional>
#include <string>

#include "base/clock.h"
#include "base/event.h"
#include "base/files.h"
#include "base/math.h"
#include "base/random.h"

namespace engine {

// The running engine: Qt, the window and the frame loop. A process has one, once.
class Runtime {
 public:
  struct Options {
    const base::Clock& clock;
    base::Random& random;
    base::Path dataFolder;
    std::string title;
    // By default, as large as the screen comfortably allows.
    std::optional<glm::ivec2> windowSize;
    // Needs no display and draws nothing; input, layout and geometry work as ever.
    bool headless = false;
  };

  // What a leak would make grow.
  struct Census {
    int objects = 0;
    int routines = 0;
  };

  explicit Runtime(Options options);
  ~Runtime();

  // Runs frames at the target rate, sleeping between them, until the game quits.
  void Run();
  // Runs one frame of the given length. For those who keep the time themselves.
  void Step(float seconds);
  // Raises the quit hooks and destroys every scene, leaving Qt running. The destructor does it at the latest.
  void Stop();

  Census TakeCensus() const;

 private:
  struct Parts;
  std::unique_ptr<Parts> parts;
};

}  // namespace engine
