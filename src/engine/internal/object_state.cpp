/*
 * Keeps the engine's record of each Qt object in one map keyed by address, and joins 2D items, 3D
 * nodes and the worlds of scenes into a single tree. ObjectState::Of makes a missing record, while
 * Find only looks. ParentOf and ChildrenOf walk the tree, and StatesUnder gathers the records that
 * the life cycle works through. A record goes when its Qt object is destroyed, and its behaviours
 * pass to LifeCycle::Bury.
 */
#include "engine/internal/object_state.h"

#include <QtQml/private/qqmldata_p.h>
#include <QtQuick3D/private/qquick3dnode_p.h>
#include <QtQuick3D/private/qquick3dviewport_p.h>

#include <QQmlContext>

#include "engine/internal/life_cycle.h"

namespace engine::internal {
namespace {

std::unordered_map<const QObject*, std::unique_ptr<ObjectState>> states;

void CollectStates(QObject& qt, std::vector<ObjectState*>& found) {
  // Objects without a state are passed through, so states further down are still found.
  if (ObjectState* state = ObjectState::Find(&qt)) found.push_back(state);
  for (QObject* child : ChildrenOf(qt)) CollectStates(*child, found);
}

// The node under which 3D children of `parent` belong.
QQuick3DNode* WorldOf(QObject& parent) {
  if (auto* node = qobject_cast<QQuick3DNode*>(&parent)) return node;
  if (auto* view = qobject_cast<QQuick3DViewport*>(&parent)) return view->scene();
  // Null for an item that is not a scene, which Reparent turns into an exception.
  return ObjectState::Of(parent).world;
}

[[noreturn]] void ThrowBadProperty(const QObject& qt, const char* property) {
  throw std::invalid_argument(fmt::format("{} has no fitting property \"{}\"", Describe(qt), property));
}

}  // namespace

ObjectState::ObjectState(QObject& qt)
    : qt(qt), item(qobject_cast<QQuickItem*>(&qt)), node(qobject_cast<QQuick3DNode*>(&qt)) {}

ObjectState::~ObjectState() {
  // The behaviours outlive their object until the next DestroyDoomed, so a hook may delete the
  // object that it runs on.
  for (auto& behaviour : behaviours) LifeCycle::Bury(std::move(behaviour));
}

ObjectState& ObjectState::Of(QObject& qt) {
  auto& state = states[&qt];
  if (!state) {
    state = std::make_unique<ObjectState>(qt);
    // `extract` unlinks the entry before the state's destructor runs, so the map is whole again by
    // then. The signal comes from QObject's own destructor: the state's `item` and `node` are no
    // longer usable as such.
    QObject::connect(&qt, &QObject::destroyed, [](QObject* gone) { states.extract(gone); });
  }
  return *state;
}

ObjectState* ObjectState::Find(const QObject* qt) {
  const auto found = states.find(qt);
  return found == states.end() ? nullptr : found->second.get();
}

int ObjectState::Count() { return static_cast<int>(states.size()); }

Object ToObject(QObject* qt) { return qt ? Object(ObjectState::Of(*qt)) : Object(); }

QObject* ParentOf(QObject& qt) {
  if (auto* item = qobject_cast<QQuickItem*>(&qt)) return item->parentItem();
  // Asked before the node's own parent, so that a walk up from 3D content reaches the scene's
  // item.
  if (const ObjectState* state = ObjectState::Find(&qt); state && state->sceneOfWorld)
    return state->sceneOfWorld;
  if (auto* node = qobject_cast<QQuick3DNode*>(&qt)) return node->parentItem();
  return qt.parent();
}

std::vector<QObject*> ChildrenOf(QObject& qt) {
  std::vector<QObject*> children;
  if (auto* item = qobject_cast<QQuickItem*>(&qt)) {
    std::ranges::copy(item->childItems(), std::back_inserter(children));
    if (auto* view = qobject_cast<QQuick3DViewport*>(item)) children.push_back(view->scene());
    if (const ObjectState* state = ObjectState::Find(item); state && state->world)
      children.push_back(state->world);
  } else if (auto* node = qobject_cast<QQuick3DNode*>(&qt)) {
    for (QQuick3DObject* child : node->childItems()) {
      // Materials and other 3D objects that are not nodes are left out of the tree.
      if (qobject_cast<QQuick3DNode*>(child)) children.push_back(child);
    }
  }
  return children;
}

// Sets both parents: the QObject one, which owns and deletes, and the visual one, which places and
// draws. A node put under an item goes to that item's world, and under a 3D view to the view's
// scene. An item under a node, or a material under anything, throws.
void Reparent(QObject& qt, QObject& parent) {
  auto* const item = qobject_cast<QQuickItem*>(&qt);
  auto* const node = qobject_cast<QQuick3DNode*>(&qt);
  if (auto* parentItem = qobject_cast<QQuickItem*>(&parent); item && parentItem) {
    item->setParent(parentItem);
    item->setParentItem(parentItem);
  } else if (QQuick3DNode* world = node ? WorldOf(parent) : nullptr) {
    node->setParent(world);
    node->setParentItem(world);
  } else {
    throw std::invalid_argument(fmt::format("{} cannot lie under {}", Describe(qt), Describe(parent)));
  }
}

std::vector<ObjectState*> StatesUnder(QObject& root) {
  std::vector<ObjectState*> found;
  CollectStates(root, found);
  return found;
}

void DeleteQuietly(QObject& qt) {
  const ObjectState* state = ObjectState::Find(&qt);
  // Read before the deletion, which ends the state too. The world has to be deleted by name
  // because it lies beside the item, not among its child items.
  QQuick3DNode* const world = state ? state->world : nullptr;
  QQmlData::markAsDeleted(&qt);
  if (world) DeleteQuietly(*world);
  delete &qt;
}

QVariant ReadProperty(const Object& object, const char* property) {
  const QObject& qt = object.State().qt;
  QVariant value = qt.property(property);
  if (!value.isValid()) ThrowBadProperty(qt, property);
  return value;
}

void WriteProperty(const Object& object, const char* property, const QVariant& value) {
  QObject& qt = object.State().qt;
  // False for an undeclared name as well as for a value that does not convert to the property's
  // type.
  if (!qt.setProperty(property, value)) ThrowBadProperty(qt, property);
}

std::string Describe(const QObject& qt) {
  const QQmlContext* context = qmlContext(&qt);
  QString name = qt.objectName();
  if (name.isEmpty() && context) name = context->nameForObject(&qt);
  // The last resort after the object name and the QML id: a class called Button_QMLTYPE_12 gives
  // "Button".
  if (name.isEmpty()) name = QString::fromLatin1(qt.metaObject()->className()).section('_', 0, 0);
  return (context ? name + " in " + context->baseUrl().fileName() : name).toStdString();
}

}  // namespace engine::internal
