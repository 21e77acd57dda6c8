#pragma once

#include <sys/types.h>

#include <string>

#include "base/files.h"

// The football-server program, listening on a free loopback port for as long as this object lives.
class ServerProcess {
 public:
  enum class Time { Real, Stepped };

  // Returns once it is ready, or throws. With a push folder, it leaves pushes for the players who are away
  // there (--push-dir).
  explicit ServerProcess(const base::Path& dataFolder, Time time = Time::Real,
                         const base::Path& pushFolder = {});
  ServerProcess(const ServerProcess&) = delete;
  // Fails the test unless the program stops cleanly when it is told to.
  ~ServerProcess();

  // As HOST:PORT.
  const std::string& Address() const { return address; }
  // For a stepped one: returns when it has lived through these seconds and has sent what was due.
  void Step(float seconds) const;

 private:
  // Throws if the program has ended.
  std::string ReadLine() const;

  pid_t id = 0;
  int console = -1;  // Its input and output.
  std::string address;
};
