#pragma once

#include <chrono>

// A crowd of scripted players for the stand-in server.
struct ServerLoad {
  int matches = 500;
  // Long enough for matches to end, be paid and begin again.
  std::chrono::seconds duration{75};
};

// How the server coped. A reply's time runs from sending the request until the client has decoded the answer.
struct ServerFigures {
  double medianMs = 0;
  double p99Ms = 0;
  double slowestMs = 0;
  int replies = 0;
  int mostMatchesAtOnce = 0;
  int matchesFinished = 0;
};

// Runs a server with storage on disk in a thread of its own, and plays against it over loopback in real time.
// Needs a QCoreApplication. Throws std::runtime_error when a connection fails or a request goes unanswered.
ServerFigures MeasureServer(const ServerLoad& load = {});
