/*
 * Makes objects from QML templates. CreateDormant creates the tree under its parent, links its 3D
 * parts and constructs its behaviours; Instantiate then has LifeCycle::Refresh bring the copy to
 * life. ComponentOf gives both creation and Preload their component, from a key or from a
 * Component object.
 */
#include "engine/assets/templates.h"

#include <QtQuick3D/private/qquick3dnode_p.h>
#include <QtQuick3D/private/qquick3dviewport_p.h>

#include <QQmlComponent>

#include "engine/assets/asset_index.h"
#include "engine/internal/life_cycle.h"
#include "engine/internal/object_state.h"
#include "engine/internal/script_item.h"
#include "engine/internal/stage.h"
#include "engine/scenes.h"

namespace engine {

using namespace internal;

namespace {

QQmlComponent& ComponentOf(const Template& from) {
  if (from.Key().empty()) return static_cast<QQmlComponent&>(from.Component().State().qt);
  return Stage::Get().Compile(from.Key());
}

// Moves the 3D nodes that are written directly in a scene into the shared world.
void GiveWorld(QQuickItem& scene) {
  auto* const world = new QQuick3DNode;
  world->setParentItem(Stage::Get().View().scene());
  ObjectState::Of(scene).world = world;
  ObjectState::Of(*world).sceneOfWorld = &scene;
  // Direct children are enough, since deeper nodes move with them. findChildren returns a list of
  // its own, so moving nodes does not disturb the loop.
  for (auto* node : scene.findChildren<QQuick3DNode*>(Qt::FindDirectChildrenOnly)) Reparent(*node, *world);
}

// A template may have 3D views of its own, whose root nodes do not know them.
void LinkViews(QObject& root) {
  QList<QQuick3DViewport*> views = root.findChildren<QQuick3DViewport*>();
  // findChildren leaves out the root itself.
  if (auto* view = qobject_cast<QQuick3DViewport*>(&root)) views.append(view);
  for (QQuick3DViewport* view : views) ObjectState::Of(*view->scene()).sceneOfWorld = view;
}

}  // namespace

Template::operator bool() const { return component || FindAsset(AssetKind::Template, key); }

void Template::Preload() const { ComponentOf(*this); }

Object internal::CreateDormant(const Template& from, const Object& parent) {
  QQmlComponent& component = ComponentOf(from);
  QQmlContext* const context = component.creationContext();
  // A Component inside another template needs the context it was declared in, or ids from there
  // would not resolve; without one the root context serves.
  QObject* const root = component.beginCreate(context ? context : Stage::Get().Qml().rootContext());
  if (!root) throw std::runtime_error(component.errorString().trimmed().toStdString());

  try {
    {
      // The parent comes first, so that bindings to it hold from the start.
      const auto complete = qScopeGuard([&] { component.completeCreate(); });
      Reparent(*root, parent.State().qt);
    }
    // Creation is complete by here, as the guard ran at the end of the block. Behaviours are built
    // last, once the nodes are in their world and the views are linked.
    if (root->property("isScene").toBool()) GiveWorld(static_cast<QQuickItem&>(*root));
    LinkViews(*root);
    ScriptItem::BuildAll(*root);
  } catch (...) {
    DeleteQuietly(*root);
    throw;
  }
  return ToObject(root);
}

Object Instantiate(const Template& from, const Object& parent) {
  const Object copy = CreateDormant(from, parent ? parent : ActiveScene());
  LifeCycle::Refresh(copy.State().qt);
  return copy;
}

void LoadTemplateAsync(const base::Tracked* owner, std::string_view key,
                       std::function<void(Template)> loaded) {
  // Whether the template exists is checked when the callback runs, not when it is asked for.
  AfterRealSeconds(owner, 0, [wanted = Template(key), loaded = std::move(loaded)] {
    if (wanted) wanted.Preload();
    loaded(wanted ? wanted : Template());
  });
}

}  // namespace engine
