#pragma once

#include <QtCore/QObject>
#include <QtQml/QQmlParserStatus>
#include <functional>

#include "engine/behaviour.h"

namespace engine::internal {

// The QML type Script: attaches the behaviour `type` to the object that it is written in, and holds its
// fields as properties.
class ScriptItem : public QObject, public QQmlParserStatus {
  Q_OBJECT
  Q_INTERFACES(QQmlParserStatus)
  Q_PROPERTY(QString type READ objectName WRITE setObjectName)
  Q_PROPERTY(int order MEMBER order)
  Q_PROPERTY(bool enabled MEMBER enabled)

 public:
  // Constructs the behaviours of all scripts under `root`, then links those that refer to each other.
  static void BuildAll(QObject& root);
  // Runs `link` at the end of the BuildAll in progress, or at once.
  static void WhenAllAreBuilt(std::function<void()> link);

  const Ref<Behaviour>& Built() const { return behaviour; }

  void classBegin() override { JoinHost(); }
  void componentComplete() override { JoinHost(); }

 private:
  void JoinHost();

  bool hasHost = false;
  int order = 0;
  bool enabled = true;
  Ref<Behaviour> behaviour;
};

}  // namespace engine::internal
