#pragma once

#include <QtCore/QVariant>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/behaviour.h"

class QQuick3DNode;
class QQuickItem;

namespace engine::internal {

class ScriptItem;
class WidgetTransform;

// What the engine attaches to a Qt object. It is made on first need and ends with that object.
struct ObjectState : base::Tracked {
  explicit ObjectState(QObject& qt);
  ~ObjectState() override;

  static ObjectState& Of(QObject& qt);
  static ObjectState* Find(const QObject* qt);
  static int Count();

  QObject& qt;
  // The object as one of these; both are null for a material or the like.
  QQuickItem* const item;
  QQuick3DNode* const node;

  // A scene is an item with a node beside it that holds its 3D content; each points at the other.
  QQuick3DNode* world = nullptr;
  QQuickItem* sceneOfWorld = nullptr;

  std::vector<ScriptItem*> scriptsToBuild;
  std::vector<std::unique_ptr<Behaviour>> behaviours;
  std::map<std::string, Event<>, std::less<>> signalEvents;
  WidgetTransform* transform = nullptr;
};

// An absent handle for null.
Object ToObject(QObject* qt);

// The one tree: items, nodes, and the links between them.
QObject* ParentOf(QObject& qt);
std::vector<QObject*> ChildrenOf(QObject& qt);
void Reparent(QObject& qt, QObject& parent);
// The states in the subtree, parents first.
std::vector<ObjectState*> StatesUnder(QObject& root);

// Deletes a Qt object without waking the bindings that refer to its parts.
void DeleteQuietly(QObject& qt);

// Both throw, naming the object, when it has no such property.
QVariant ReadProperty(const Object& object, const char* property);
void WriteProperty(const Object& object, const char* property, const QVariant& value);

// "Button in home.qml", for error messages.
std::string Describe(const QObject& qt);

}  // namespace engine::internal
