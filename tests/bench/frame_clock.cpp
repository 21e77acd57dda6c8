// Loaded into another program (LD_PRELOAD) to time its frames from outside. Each swap of the picture, through
// SDL or GLX, is held to the pace in FRAME_CLOCK_HZ and written to FRAME_CLOCK_FILE as one line: the moment
// it ended and the time that the frame took to make, from the end of the wait before it, both in nanoseconds.
#include <dlfcn.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>

#define EXPORTED extern "C" __attribute__((visibility("default")))

namespace {

std::FILE* file = nullptr;
std::int64_t period = 0;
std::int64_t readyAt = 0;
std::int64_t dueAt = 0;
// A swap inside a swap, such as SDL's call to GLX, is one frame.
thread_local int depth = 0;

std::int64_t Now() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<std::int64_t>(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

void Begin() {
  if (depth++ != 0 || file || !std::getenv("FRAME_CLOCK_FILE")) return;
  file = std::fopen(std::getenv("FRAME_CLOCK_FILE"), "w");
  // Line by line, since the program is ended by a signal.
  if (file) std::setvbuf(file, nullptr, _IOLBF, 0);
  if (const char* hz = std::getenv("FRAME_CLOCK_HZ"); hz && std::atoi(hz) > 0)
    period = 1'000'000'000 / std::atoi(hz);
}

void End() {
  if (--depth != 0 || !file) return;
  const std::int64_t swapped = Now();
  if (readyAt)
    std::fprintf(file, "%lld %lld\n", static_cast<long long>(swapped),
                 static_cast<long long>(swapped - readyAt));
  if (period) {
    // A late frame starts the pace again rather than hurrying the next ones.
    dueAt = dueAt && swapped - dueAt < period ? dueAt + period : swapped + period;
    const timespec until{static_cast<time_t>(dueAt / 1'000'000'000),
                         static_cast<long>(dueAt % 1'000'000'000)};
    while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &until, nullptr) != 0) {
    }
  }
  readyAt = Now();
}

template <typename Function>
Function Next(const char* name) {
  return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

}  // namespace

EXPORTED void SDL_GL_SwapWindow(void* window) {
  static const auto next = Next<void (*)(void*)>("SDL_GL_SwapWindow");
  Begin();
  next(window);
  End();
}

EXPORTED void glXSwapBuffers(void* display, unsigned long drawable) {
  static const auto next = Next<void (*)(void*, unsigned long)>("glXSwapBuffers");
  Begin();
  next(display, drawable);
  End();
}
