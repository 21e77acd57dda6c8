#include "bench/own_process.h"

#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

double MeasureInOwnProcess(const std::function<double()>& measure) {
  int ends[2];
  if (pipe(ends) != 0) throw std::runtime_error("Cannot open a pipe");
  std::fflush(nullptr);
  const pid_t child = fork();
  double result = 0;
  if (child == 0) {
    try {
      result = measure();
      std::fflush(nullptr);
      _exit(write(ends[1], &result, sizeof result) > 0 ? EXIT_SUCCESS : EXIT_FAILURE);
    } catch (const std::exception& error) {
      fmt::print(stderr, "{}\n", error.what());
      _exit(EXIT_FAILURE);
    }
  }
  close(ends[1]);
  const bool answered = read(ends[0], &result, sizeof result) == sizeof result;
  close(ends[0]);
  waitpid(child, nullptr, 0);
  if (!answered) throw std::runtime_error("A measurement failed");
  return result;
}
