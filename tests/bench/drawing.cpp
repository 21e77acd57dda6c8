#include "bench/drawing.h"

#include <QtQuick/private/qquickwindow_p.h>
#include <QtQuick/private/qsgrenderloop_p.h>

#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QQuickView>
#include <QTest>
#include <ctime>

#include "base/qt_strings.h"
#include "bench/samples.h"
#include "engine/internal/stage.h"

namespace {

constexpr QRect kBesideTheGame(600, 0, 540, 960);

// It draws only when asked to.
class ManualView : public QQuickView {
  bool event(QEvent* event) override {
    return event->type() == QEvent::UpdateRequest || QQuickView::event(event);
  }
};

}  // namespace

FrameCost Draw(QQuickWindow& window) {
  const auto began = std::chrono::steady_clock::now();
  const std::clock_t processorBefore = std::clock();
  bool swapped = false;
  const auto watch = QObject::connect(&window, &QQuickWindow::frameSwapped, [&] { swapped = true; });
  window.update();
  QQuickWindowPrivate::get(&window)->windowManager->handleUpdateRequest(&window);
  QObject::disconnect(watch);
  if (!swapped) throw std::runtime_error("The window did not draw");
  if (QOpenGLContext* const context = QOpenGLContext::currentContext()) context->functions()->glFinish();
  return {Milliseconds(std::chrono::steady_clock::now() - began),
          1000.0 * static_cast<double>(std::clock() - processorBefore) / CLOCKS_PER_SEC};
}

FrameCost DrawGame() { return Draw(engine::internal::Stage::Get().Window()); }

BlankView::BlankView() : window(std::make_unique<ManualView>()) {
  const base::Path file = base::AssetsFolder() / "qml/Engine/WorldViewport.qml";
  window->setResizeMode(QQuickView::SizeRootObjectToView);
  window->setFlag(Qt::WindowDoesNotAcceptFocus);
  window->setSource(QUrl::fromLocalFile(base::ToQString(file.native())));
  window->setGeometry(kBesideTheGame);
  window->show();
  if (!window->rootObject() || !QTest::qWaitForWindowExposed(window.get()))
    throw std::runtime_error("The blank view did not open");
}

BlankView::~BlankView() = default;

FrameCost BlankView::Draw() {
  // Or Qt would show the last picture again without rendering it.
  window->rootObject()->update();
  return ::Draw(*window);
}
