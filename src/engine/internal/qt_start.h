#pragma once

#include <QtGui/QGuiApplication>
#include <memory>

namespace engine::internal {

// Sets Qt up the way the engine draws, with its messages going to the log. Headless, it needs no display.
std::unique_ptr<QGuiApplication> StartQt(bool headless);

}  // namespace engine::internal
