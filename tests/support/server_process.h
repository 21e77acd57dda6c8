#pragma once

#include <sys/types.h>

#include <string>

#include "base/files.h"

// The football-server program, listening on a free loopback port for as long as this object lives.
class ServerProcess {
 public:
  // Returns once it is ready, or throws.
  explicit ServerProcess(const base::Path& dataFolder);
  ServerProcess(const ServerProcess&) = delete;
  // Fails the test unless the program stops cleanly when it is told to.
  ~ServerProcess();

  // As HOST:PORT.
  const std::string& Address() const { return address; }

 private:
  pid_t id = 0;
  std::string address;
};
