#include "engine/internal/qt_start.h"

#include <QtQuick3D/qquick3d.h>

#include "base/log.h"

namespace engine::internal {
namespace {

void ForwardQtMessage(QtMsgType type, const QMessageLogContext&, const QString& message) {
  using base::log::Level;
  const bool isSerious = type == QtCriticalMsg || type == QtFatalMsg;
  base::log::Write(isSerious              ? Level::Error
                   : type == QtWarningMsg ? Level::Warning
                                          : Level::Debug,
                   message.toStdString());
}

}  // namespace

std::unique_ptr<QGuiApplication> StartQt(bool headless) {
  qInstallMessageHandler(ForwardQtMessage);
  // The game and its drawing share one thread, and a frame is drawn as soon as it is computed.
  qputenv("QSG_RENDER_LOOP", "basic");
  qputenv("QT_QPA_UPDATE_IDLE_TIME", "0");
  // Qt sizes the canvas's texture atlas by the window: 1024 x 1024 for ours, 4 MB. At half the height, a
  // picture that no longer fits gets a texture of its own, which draws the same, and all of them take less
  // memory.
  if (!qEnvironmentVariableIsSet("QSG_ATLAS_WIDTH") && !qEnvironmentVariableIsSet("QSG_ATLAS_HEIGHT")) {
    qputenv("QSG_ATLAS_WIDTH", "1024");
    qputenv("QSG_ATLAS_HEIGHT", "512");
  }
  if (headless) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
  }
  static int argumentCount = 1;
  static char name[] = "football";
  static char* arguments[] = {name, nullptr};
  auto qt = std::make_unique<QGuiApplication>(argumentCount, arguments);
  if (!headless) QSurfaceFormat::setDefaultFormat(QQuick3D::idealSurfaceFormat());
  return qt;
}

}  // namespace engine::internal
