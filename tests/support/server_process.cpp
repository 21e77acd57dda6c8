/*
 * Runs football-server as a child whose standard input and output are one end of a socket pair.
 * The constructor takes the address from the first line the child prints, each step sends a line
 * and waits for one back, and the destructor stops the child and reaps it.
 */
#include "support/server_process.h"

#include <gtest/gtest.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <vector>

ServerProcess::ServerProcess(const base::Path& dataFolder, Time time, const base::Path& pushFolder) {
  const base::Path program = base::ProgramFolder() / "football-server";
  int ends[2];
  if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0 || (id = fork()) < 0) {
    throw std::runtime_error("Cannot start a process");
  }
  if (id == 0) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    // The copies that dup2 makes lack close-on-exec, so they survive execv while both original
    // ends close.
    dup2(ends[1], STDIN_FILENO);
    dup2(ends[1], STDOUT_FILENO);
    std::vector<const char*> arguments{program.c_str(), "--port", "0", "--data-dir", dataFolder.c_str()};
    if (time == Time::Stepped) arguments.push_back("--stepped");
    if (!pushFolder.empty()) arguments.insert(arguments.end(), {"--push-dir", pushFolder.c_str()});
    arguments.push_back(nullptr);
    execv(program.c_str(), const_cast<char* const*>(arguments.data()));
    _exit(EXIT_FAILURE);
  }
  // If the parent kept this end open too, a dead child would never read as end of file.
  close(ends[1]);
  console = ends[0];
  const std::string greeting = ReadLine();
  address = greeting.substr(greeting.rfind(' ') + 1);
}

ServerProcess::~ServerProcess() {
  shutdown(console, SHUT_WR);
  kill(id, SIGTERM);
  int status = -1;
  waitpid(id, &status, 0);
  close(console);
  EXPECT_EQ(status, 0) << "football-server did not stop cleanly";
}

void ServerProcess::Step(float seconds) const {
  const std::string line = std::to_string(seconds) + '\n';
  // Without MSG_NOSIGNAL, writing to a child that has ended would raise SIGPIPE in the tests.
  send(console, line.data(), line.size(), MSG_NOSIGNAL);
  ReadLine();
}

std::string ServerProcess::ReadLine() const {
  std::string line;
  for (char letter = 0; read(console, &letter, 1) == 1; line += letter) {
    if (letter == '\n') return line;
  }
  throw std::runtime_error("football-server is not running");
}
