#include "support/server_process.h"

#include <gtest/gtest.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

ServerProcess::ServerProcess(const base::Path& dataFolder) {
  const base::Path program = base::ProgramFolder() / "football-server";
  int output[2];
  if (pipe(output) != 0 || (id = fork()) < 0) throw std::runtime_error("Cannot start a process");
  if (id == 0) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    dup2(output[1], STDOUT_FILENO);
    execl(program.c_str(), program.c_str(), "--port", "0", "--data-dir", dataFolder.c_str(), nullptr);
    _exit(EXIT_FAILURE);
  }
  close(output[1]);
  std::string line;
  for (char letter = 0; read(output[0], &letter, 1) == 1 && letter != '\n';) line += letter;
  close(output[0]);
  if (line.empty()) throw std::runtime_error("football-server did not start");
  address = line.substr(line.rfind(' ') + 1);
}

ServerProcess::~ServerProcess() {
  kill(id, SIGTERM);
  int status = -1;
  waitpid(id, &status, 0);
  EXPECT_EQ(status, 0) << "football-server did not stop cleanly";
}
