#pragma once

#include <fmt/format.h>

#include <string_view>

// The benchmark's groups of figures; docs/performance.md explains them. Each needs a process of its own.
void ReportFrames();
// Home and the tier screen left alone: what a frame costs when nothing moves, and how many are drawn.
void ReportStill();
void ReportStart();
void ReportMemory();
void ReportServer();
// The server beside hostile clients, for a few minutes.
void ReportSoak();
// The game beside two open games, measured alike from outside.
void ReportPeers();
// Only the match that the peers are measured beside, to compare two builds or looks of the game quickly.
void ReportPeerMatch();
// That match again, with what happened in each frame, to find what the slow frames have in common.
void ReportTail();

inline void Report(std::string_view name, double value) { fmt::print("{} {:.2f}\n", name, value); }
inline void Report(std::string_view name, int value) { fmt::print("{} {}\n", name, value); }
