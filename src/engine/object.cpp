/*
 * Implements the handle on top of the Qt object found through State, which throws for an absent
 * one. Canvas items and 3D nodes share this code, which tells them apart only where Qt does, as
 * for visibility and sibling order. Changes of activity or parent are made on the Qt object first
 * and then passed to LifeCycle::Refresh, while destruction is left to LifeCycle::Doom.
 */
#include "engine/object.h"

#include <QtQuick/private/qquickitem_p.h>
#include <QtQuick3D/private/qquick3dnode_p.h>

#include "engine/internal/conversions.h"
#include "engine/internal/life_cycle.h"
#include "engine/internal/object_state.h"
#include "engine/internal/signal_relay.h"
#include "engine/scenes.h"

namespace engine {

using namespace internal;

namespace {

// Reads an object's own flag, whatever its parents'. QQuickItem::isVisible would not do: it is
// false for an item whose parent is hidden. What is neither item nor node counts as active.
bool OwnFlag(QObject& qt) {
  if (auto* item = qobject_cast<QQuickItem*>(&qt)) return QQuickItemPrivate::get(item)->explicitVisible;
  if (auto* node = qobject_cast<QQuick3DNode*>(&qt)) return node->visible();
  return true;
}

// Turns each alternative of Value into what a QML property takes. The last overload catches bool,
// int and float; a Vec3 is converted as Node::SetScale does it, not as a position.
struct ToVariant {
  QVariant operator()(const std::string& text) const { return ToQString(text); }
  QVariant operator()(Color color) const { return ToQt(color); }
  QVariant operator()(Vec2 vector) const { return QPointF(vector.x, vector.y); }
  QVariant operator()(Vec3 vector) const { return SizeToQt(vector); }
  QVariant operator()(auto number) const { return number; }
};

}  // namespace

Object::Object(ObjectState& state) : anchor(state.GetAnchor()) {}

ObjectState& Object::State() const {
  if (!*this) base::ThrowAbsent(typeid(Object));
  // The cast holds because a handle gets its anchor from an ObjectState or from another handle.
  return static_cast<ObjectState&>(*anchor->target);
}

void Object::ThrowIsNo(const std::type_info& type) const {
  throw std::invalid_argument(fmt::format("{} is no {}", Describe(State().qt), base::TypeName(type)));
}

std::string Object::Name() const { return State().qt.objectName().toStdString(); }
void Object::SetName(std::string_view name) const { State().qt.setObjectName(ToQString(name)); }

std::string Object::Tag() const { return State().qt.property("tag").toString().toStdString(); }
void Object::SetTag(std::string_view tag) const { State().qt.setProperty("tag", ToQString(tag)); }

void Object::SetActive(bool active) const {
  if (IsActive() == active) return;
  WriteProperty(*this, "visible", active);
  if (State().world) State().world->setVisible(active);
  // Comes after the flags are written, so that whatever runs in it sees the new state through
  // IsActive.
  LifeCycle::Refresh(State().qt);
}

bool Object::IsActive() const { return OwnFlag(State().qt); }

bool Object::IsActiveInHierarchy() const {
  for (QObject* qt = &State().qt; qt; qt = ParentOf(*qt)) {
    if (!OwnFlag(*qt)) return false;
  }
  return true;
}

Object Object::Parent() const { return ToObject(ParentOf(State().qt)); }

void Object::SetParent(const Object& parent) const {
  Reparent(State().qt, parent.State().qt);
  LifeCycle::Refresh(State().qt);
}

std::vector<Object> Object::Children() const {
  std::vector<Object> children;
  std::ranges::transform(ChildrenOf(State().qt), std::back_inserter(children), ToObject);
  return children;
}

// The walk starts at the object itself, so an object is under itself.
bool Object::IsUnder(const Object& ancestor) const {
  for (QObject* qt = &State().qt; qt; qt = ParentOf(*qt)) {
    if (qt == &ancestor.State().qt) return true;
  }
  return false;
}

// The index counts among the siblings without this item. Of A, B, C, D, moving A to 2 leaves B, C,
// D and puts A before D: B, C, A, D, where A is indeed at 2. A negative index means first, one
// past the end means last. Objects that are not canvas items are left alone.
void Object::SetSiblingIndex(int index) const {
  QQuickItem* const item = State().item;
  if (!item) return;
  QList<QQuickItem*> others = item->parentItem()->childItems();
  others.removeOne(item);
  if (others.isEmpty()) return;
  if (index < others.size()) {
    item->stackBefore(others[std::max(index, 0)]);
  } else {
    item->stackAfter(others.last());
  }
}

void Object::SetAsLastSibling() const { SetSiblingIndex(std::numeric_limits<int>::max()); }

void Object::Destroy() const {
  if (*this) LifeCycle::Doom(*this);
}

void Object::DestroyChildren() const {
  // Children returns a copy, so the loop does not walk a list that may change under it.
  for (const Object& child : Children()) {
    // A scene keeps the node that holds its part of the 3D world.
    child.State().sceneOfWorld ? child.DestroyChildren() : child.Destroy();
  }
}

// For Above, the object comes first and then its parents from the nearest up. GetInParent takes
// the first match, so the nearest one wins.
std::vector<Ref<base::Tracked>> Object::Behaviours(Reach reach) const {
  std::vector<ObjectState*> states = reach == Reach::Below ? StatesUnder(State().qt) : std::vector{&State()};
  if (reach == Reach::Above) {
    for (Object above = Parent(); above; above = above.Parent()) states.push_back(&above.State());
  }
  std::vector<Ref<base::Tracked>> found;
  for (const ObjectState* state : states) {
    for (const auto& behaviour : state->behaviours) found.emplace_back(behaviour.get());
  }
  return found;
}

void Object::Set(const char* property, const Value& value) const {
  WriteProperty(*this, property, std::visit(ToVariant(), value));
}

FieldValue Object::Property(const char* property) const { return FieldValue::Of(*this, property); }

// Finds declared properties only. One that setProperty added at run time, as SetTag does where the
// template declares no `tag`, is not found here, though Tag reads it.
bool Object::HasProperty(const char* property) const {
  return State().qt.metaObject()->indexOfProperty(property) >= 0;
}

// The first request for a signal connects a relay, and later ones return the same event. The relay
// keeps a reference to the entry, so entries must not move or be erased while the object lives.
Event<>& Object::Signal(const char* signal) const {
  const auto [entry, isNew] = State().signalEvents.try_emplace(signal);
  if (isNew) SignalRelay::Connect(State().qt, signal, entry->second);
  return entry->second;
}

Object CreateObject(std::string_view name) {
  auto* const item = new QQuickItem;
  item->setObjectName(ToQString(name));
  Reparent(*item, ActiveScene().State().qt);
  return ToObject(item);
}

}  // namespace engine
