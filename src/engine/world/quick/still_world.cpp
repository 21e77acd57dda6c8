#include "engine/world/quick/still_world.h"

#include <QtQuick/private/qsgadaptationlayer_p.h>
#include <QtQuick3D/private/qquick3dcustomcamera_p.h>
#include <QtQuick3D/private/qquick3dmaterial_p.h>
#include <QtQuick3D/private/qquick3dmodel_p.h>
#include <QtQuick3D/private/qquick3dnode_p.h>
#include <QtQuick3D/private/qquick3dobject_p.h>
#include <QtQuick3D/private/qquick3dperspectivecamera_p.h>
#include <QtQuick3D/private/qquick3dscenemanager_p.h>
#include <QtQuick3D/private/qquick3dviewport_p.h>
#include <QtQuick/QQuickItem>
#include <QtQuick/QQuickWindow>
#include <QtQuick/QSGTextureProvider>
#include <QtQuick3D/QQuick3DGeometry>
#include <algorithm>
#include <cmath>
#include <utility>

#include "base/log.h"
#include "engine/internal/object_state.h"
#include "engine/world/camera.h"
#include "engine/world/lively.h"
#include "engine/world/quick/instance_table.h"
#include "engine/world/quick/mesh_geometry.h"

namespace engine::internal {
namespace {

StillWorld* instance = nullptr;

// Pixels round what a lively node covers that change with it: the edge smoothing blends a pixel with those
// up to three along an edge.
constexpr int kSmoothedRound = 4;
// Pixels of the world drawn round a patch's rectangle, so that the smoothing inside it reads what the whole
// picture would hold.
constexpr int kPatchMargin = 6;
// Patches that would cover more than this share of the screen cost more than the whole world. Under the mask
// the world is still depth-tested: at home, where they cover nearly half of it, they already cost a little
// more.
constexpr double kMostPatchedShare = 0.6;

void Grow(QVector3D& low, QVector3D& high, QVector3D point) {
  low = QVector3D(std::min(low.x(), point.x()), std::min(low.y(), point.y()), std::min(low.z(), point.z()));
  high =
      QVector3D(std::max(high.x(), point.x()), std::max(high.y(), point.y()), std::max(high.z(), point.z()));
}

void GrowByBox(QVector3D& low, QVector3D& high, const QMatrix4x4& transform, QVector3D boxLow,
               QVector3D boxHigh) {
  for (int corner = 0; corner < 8; ++corner) {
    const QVector3D local(corner & 1 ? boxHigh.x() : boxLow.x(), corner & 2 ? boxHigh.y() : boxLow.y(),
                          corner & 4 ? boxHigh.z() : boxLow.z());
    Grow(low, high, transform.map(local));
  }
}

// A ribbon's vertices are in the world already (World/shaders/ribbon.vert).
bool InWorld(QQuick3DModel& model) {
  QQmlListProperty<QQuick3DMaterial> materials = model.materials();
  return materials.count(&materials) > 0 &&
         materials.at(&materials, 0)->property("shading").toString() == "ribbon";
}

QRect Outside(const QRectF& rect) { return rect.toAlignedRect(); }

long long Area(const QRect& rect) { return static_cast<long long>(rect.width()) * rect.height(); }

// Joins rectangles where one would cost no more than two, and then those whose joining adds the least, until
// there are few enough. Rectangles may overlap: both draw the same world there.
std::vector<QRect> Join(std::vector<QRect> rects, std::size_t most) {
  const auto added = [&](std::size_t a, std::size_t b) {
    return Area(rects[a] | rects[b]) - Area(rects[a]) - Area(rects[b]);
  };
  const auto join = [&](std::size_t a, std::size_t b) {
    rects[a] |= rects[b];
    rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(b));
  };
  for (bool joined = true; joined;) {
    joined = false;
    for (std::size_t a = 0; a < rects.size() && !joined; ++a) {
      for (std::size_t b = a + 1; b < rects.size() && !joined; ++b) {
        if (added(a, b) <= 0) join(a, b), joined = true;
      }
    }
  }
  while (rects.size() > most) {
    std::size_t bestA = 0, bestB = 1;
    for (std::size_t a = 0; a < rects.size(); ++a) {
      for (std::size_t b = a + 1; b < rects.size(); ++b) {
        if (added(a, b) < added(bestA, bestB)) bestA = a, bestB = b;
      }
    }
    join(bestA, bestB);
  }
  return rects;
}

}  // namespace

StillWorld::StillWorld(QQuickWindow& window, QQuickItem& stage, QQuick3DViewport& view)
    : window(window), stage(stage), view(view) {
  instance = this;
  // Off unless asked for: the kept layer's picture costs memory, and the mask spares the shading but not the
  // depth test of the world behind it (docs/performance.md, "The still world").
  enabled = qEnvironmentVariableIntValue("FOOTBALL_STILL_WORLD") != 0;
  const auto named = [&stage](const QString& name) -> QQuickItem* {
    for (QQuickItem* item : stage.childItems()) {
      if (item->objectName() == name) return item;
    }
    return nullptr;
  };
  smoothing = named("smoothing");
  layer = named("stillLayer");
  for (int i = 0; i < kPatches; ++i) patchItems.emplace_back(named(QStringLiteral("patch%1").arg(i)));
  maskModel = stage.property("stillMask").value<QQuick3DModel*>();
  mask = maskModel ? qobject_cast<MeshGeometry*>(maskModel->geometry()) : nullptr;
  if (!smoothing || !layer || !mask ||
      std::ranges::any_of(patchItems, [](const auto& item) { return !item; }))
    throw std::logic_error("The stage has no layer, patches or mask for a still world");
  QObject::connect(
      &window, &QQuickWindow::beforeSynchronizing, &stage, [this] { Decide(); }, Qt::DirectConnection);
  QObject::connect(
      &window, &QQuickWindow::beforeRendering, &stage, [this] { Keep(); }, Qt::DirectConnection);
}

StillWorld::~StillWorld() { instance = nullptr; }

StillWorld* StillWorld::Find() { return instance; }

StillWorld::Lens StillWorld::CurrentLens() const {
  const auto& lens = static_cast<const QQuick3DPerspectiveCamera&>(*view.camera());
  const qreal scale = window.effectiveDevicePixelRatio();
  return {lens.position(), lens.rotation(), lens.fieldOfView(),
          QSize(qRound(view.width() * scale), qRound(view.height() * scale))};
}

QMatrix4x4 StillWorld::ViewProjection(const Lens& lens) const {
  const auto& camera = static_cast<const QQuick3DPerspectiveCamera&>(*view.camera());
  QMatrix4x4 projection;
  projection.perspective(lens.fieldOfView, static_cast<float>(lens.size.width()) / lens.size.height(),
                         camera.clipNear(), camera.clipFar());
  QMatrix4x4 pose;
  pose.translate(lens.position);
  pose.rotate(lens.rotation);
  return projection * pose.inverted();
}

void StillWorld::SetWorldShown(bool shown) {
  if (std::exchange(worldShown, shown) == shown) return;
  // At once, for a window that never syncs; the next sync decides again.
  Reset(shown ? Drawn::Whole : Drawn::Nothing);
}

void StillWorld::Reset(Drawn next) {
  if (next == drawn && next != Drawn::Patched && next != Drawn::Kept) return;
  Show(next);
  drawn = next;
  lastLens.reset();
  wholeRects.clear();
  patches.clear();
}

void StillWorld::Decide() {
  const bool software = window.rendererInterface()->graphicsApi() == QSGRendererInterface::Software;
  if (!worldShown || !enabled || software || !smoothing->property("wanted").toBool()) {
    Reset(worldShown ? Drawn::Whole : Drawn::Nothing);
    return;
  }
  const Lens lens = CurrentLens();
  const QMatrix4x4 viewProjection = ViewProjection(lens);
  const Scan scan = ScanChanges();
  const bool lensHeld = lastLens == lens;
  lastLens = lens;

  Drawn next = Drawn::Whole;
  const bool held = lensHeld && !scan.wholeChanged;
  if (held && (drawn == Drawn::Kept || drawn == Drawn::Patched)) {
    ++framesSinceKept;
    changedSinceKept.insert(scan.touched.begin(), scan.touched.end());
    if (auto planned = PlanPatches(scan, viewProjection)) {
      patches = std::move(*planned);
      next = Drawn::Patched;
    } else if (framesSinceKept <= 2) {
      keepingPays = false;
    }
  } else if (held && drawn == Drawn::Whole && keepingPays) {
    // The view did not move since its last picture, which the layer now keeps as it was; what changed since
    // is drawn over it in this same frame, so that no frame shows the world as it was a frame before.
    keptRects = wholeRects;
    changedSinceKept = scan.touched;
    framesSinceKept = 0;
    if (auto planned = PlanPatches(scan, viewProjection)) {
      patches = std::move(*planned);
      next = Drawn::Kept;
    } else {
      keepingPays = false;
    }
  }
  if (!lensHeld) keepingPays = true;
  if (next == Drawn::Whole) {
    wholeRects.clear();
    for (QQuick3DNode* node : scan.lively) wholeRects[node] = ScreenRect(*node, viewProjection);
    patches.clear();
  }
  if (next == Drawn::Kept || next == Drawn::Patched) PlacePatches(lens);
  if (next != drawn) Show(next);
  if (next == Drawn::Kept) {
    QMetaObject::invokeMethod(layer, "scheduleUpdate");
    keepPending = true;
  }
  drawn = next;
}

void StillWorld::Keep() {
  if (!std::exchange(keepPending, false)) return;
  // The view is about to draw over its last whole picture, only round what changed: the layer takes that
  // picture now, before the view draws. Left to the window, it might take it after.
  QSGTextureProvider* const provider = layer->textureProvider();
  if (auto* const picture = provider ? qobject_cast<QSGLayer*>(provider->texture()) : nullptr) {
    picture->markDirtyTexture();
    picture->scheduleUpdate();
    picture->updateTexture();
  }
}

StillWorld::Scan StillWorld::ScanChanges() {
  QQuick3DSceneManager& manager = *QQuick3DObjectPrivate::get(view.scene())->sceneManager;
  Scan scan;
  scan.wholeChanged = manager.dirtyImageList || manager.dirtyTextureDataList ||
                      !manager.dirtyLightList.isEmpty() || !manager.cleanupNodeList.isEmpty() ||
                      !manager.resourceCleanupQueue.isEmpty();
  std::unordered_set<QQuick3DObject*> dirty;
  for (QQuick3DObject* list : {manager.dirtySpatialNodeList, manager.dirtyResourceList}) {
    for (QQuick3DObject* object = list; object; object = QQuick3DObjectPrivate::get(object)->nextDirtyItem)
      dirty.insert(object);
  }
  shownNow.clear();
  std::vector<QQuick3DNode*> lively;
  Walk(*view.scene(), nullptr, dirty, scan, lively);
  std::swap(shownBefore, shownNow);
  return scan;
}

bool StillWorld::Walk(QQuick3DNode& node, QQuick3DNode* owner,
                      const std::unordered_set<QQuick3DObject*>& dirty, Scan& scan,
                      std::vector<QQuick3DNode*>& livelyBelow) {
  if (&node == view.camera()) return false;
  const bool shown = node.visible();
  const std::size_t firstBelow = livelyBelow.size();
  if (shown && Lively::ReachOf(node)) {
    owner = &node;
    scan.lively.push_back(&node);
    livelyBelow.push_back(&node);
  }
  bool changed = dirty.contains(&node) && (shown || shownBefore.contains(&node));
  auto* const model = qobject_cast<QQuick3DModel*>(&node);
  if (model && shown) {
    changed = changed || dirty.contains(model->geometry()) || dirty.contains(model->skin()) ||
              dirty.contains(model->instancing());
    QQmlListProperty<QQuick3DMaterial> materials = model->materials();
    for (qsizetype i = 0, count = materials.count(&materials); i < count && !changed; ++i)
      changed = dirty.contains(materials.at(&materials, i));
  }
  bool drawsUnowned = model && !owner;
  if (shown) {
    shownNow.insert(&node);
    for (QQuick3DObject* child : QQuick3DObjectPrivate::get(&node)->childItems) {
      if (auto* childNode = qobject_cast<QQuick3DNode*>(child))
        drawsUnowned = Walk(*childNode, owner, dirty, scan, livelyBelow) || drawsUnowned;
    }
  }
  if (!changed) return drawsUnowned;
  // A change moves whatever lies under the node, lively nodes within lively ones too.
  if (owner) scan.touched.insert(owner);
  scan.touched.insert(livelyBelow.begin() + static_cast<std::ptrdiff_t>(firstBelow), livelyBelow.end());
  // A node that moves nothing drawn, such as a camera's or a target's, changes no pixel; one that moves only
  // lively nodes, such as the ball's holder, changes only theirs.
  if (!owner && (drawsUnowned || !shown) && !scan.wholeChanged) {
    scan.wholeChanged = true;
    base::log::Write(base::log::Level::Debug,
                     "The whole world is drawn again: " + Describe(node) + " changed");
  }
  return drawsUnowned;
}

std::optional<QRectF> StillWorld::ScreenRect(QQuick3DNode& owner, const QMatrix4x4& viewProjection) const {
  const float reach = Lively::ReachOf(owner).value_or(0);
  const float nearest = static_cast<const QQuick3DPerspectiveCamera&>(*view.camera()).clipNear();
  const QSize size = lastLens ? lastLens->size : QSize();
  constexpr double kFar = 1e9;
  double left = kFar, right = -kFar, top = kFar, bottom = -kFar;
  bool anywhere = false;
  // Each part on its own: a box round the whole figure would take in the corners of its perspective.
  const auto project = [&](QVector3D low, QVector3D high) {
    low -= QVector3D(reach, reach, reach);
    high += QVector3D(reach, reach, reach);
    for (int corner = 0; corner < 8; ++corner) {
      const QVector4D clip =
          viewProjection * QVector4D(corner & 1 ? high.x() : low.x(), corner & 2 ? high.y() : low.y(),
                                     corner & 4 ? high.z() : low.z(), 1);
      // Near or behind the camera, it may be anywhere on the screen.
      if (clip.w() < nearest) {
        anywhere = true;
        return;
      }
      const double x = (clip.x() / clip.w() + 1) / 2 * size.width();
      const double y = (1 - clip.y() / clip.w()) / 2 * size.height();
      left = std::min(left, x), right = std::max(right, x), top = std::min(top, y),
      bottom = std::max(bottom, y);
    }
  };
  const auto projectBox = [&](const QMatrix4x4& transform, QVector3D boxLow, QVector3D boxHigh) {
    constexpr float kBig = 1e9f;
    QVector3D low(kBig, kBig, kBig), high(-kBig, -kBig, -kBig);
    GrowByBox(low, high, transform, boxLow, boxHigh);
    project(low, high);
  };
  const auto gather = [&](auto& self, QQuick3DNode& node) -> void {
    // A lively node within is a patch of its own.
    if (!node.visible() || anywhere || (&node != &owner && Lively::ReachOf(node))) return;
    auto* const model = qobject_cast<QQuick3DModel*>(&node);
    if (!model || model->skin()) {
      // A bone carries the skin round it; an empty node may hold a look target or a particle's origin.
      const QVector3D place = node.scenePosition();
      project(place, place);
    } else if (auto* table = qobject_cast<InstanceTable*>(model->instancing())) {
      if (const auto reachOfCopies = table->Reach()) {
        const QMatrix4x4 parent = model->parentNode() ? model->parentNode()->sceneTransform() : QMatrix4x4();
        projectBox(parent, reachOfCopies->first, reachOfCopies->second);
      }
    } else if (QQuick3DGeometry* geometry = model->geometry()) {
      projectBox(InWorld(*model) ? QMatrix4x4() : model->sceneTransform(), geometry->boundsMin(),
                 geometry->boundsMax());
    } else {
      projectBox(model->sceneTransform(), model->bounds().minimum(), model->bounds().maximum());
    }
    for (QQuick3DObject* child : QQuick3DObjectPrivate::get(&node)->childItems) {
      if (auto* childNode = qobject_cast<QQuick3DNode*>(child)) self(self, *childNode);
    }
  };
  gather(gather, owner);
  if (anywhere) return std::nullopt;
  if (left > right) return QRectF();
  return QRectF(QPointF(left, top), QPointF(right, bottom));
}

std::optional<std::vector<QRect>> StillWorld::PlanPatches(const Scan& scan,
                                                          const QMatrix4x4& viewProjection) {
  const QSize size = lastLens->size;
  const QRect screen(QPoint(0, 0), size);
  std::vector<QRect> rects;
  for (QQuick3DNode* node : changedSinceKept) {
    const auto kept = keptRects.find(node);
    // Lively, but not in sight when the layer was kept: it is not in the layer, and where it was is unknown.
    if (kept == keptRects.end() && std::ranges::find(scan.lively, node) == scan.lively.end())
      return std::nullopt;
    const std::optional<QRectF> now = ScreenRect(*node, viewProjection);
    if (!now || (kept != keptRects.end() && !kept->second)) return std::nullopt;
    QRect rect = Outside(*now);
    if (kept != keptRects.end()) rect |= Outside(*kept->second);
    rect = rect.adjusted(-kSmoothedRound, -kSmoothedRound, kSmoothedRound, kSmoothedRound) & screen;
    if (!rect.isEmpty()) rects.push_back(rect);
  }
  rects = Join(std::move(rects), kPatches);
  long long area = 0;
  for (const QRect& rect : rects) area += Area(rect);
  if (static_cast<double>(area) > kMostPatchedShare * Area(screen)) return std::nullopt;
  return rects;
}

void StillWorld::PlacePatches(const Lens& lens) {
  const qreal scale = window.effectiveDevicePixelRatio();
  const QRect screen(QPoint(0, 0), lens.size);
  std::vector<QRect> holes;
  for (int i = 0; i < kPatches; ++i) {
    QQuickItem& item = *patchItems[static_cast<std::size_t>(i)];
    if (i >= static_cast<int>(patches.size())) {
      item.setVisible(false);
      continue;
    }
    const QRect inner = patches[static_cast<std::size_t>(i)];
    holes.push_back(inner.adjusted(-kPatchMargin, -kPatchMargin, kPatchMargin, kPatchMargin) & screen);
    item.setProperty(
        "inner", QRectF(inner.x() / scale, inner.y() / scale, inner.width() / scale, inner.height() / scale));
    item.setVisible(true);
  }
  Cover(lens, holes);
}

void StillWorld::Cover(const Lens& lens, const std::vector<QRect>& holes) {
  if (holes == coverHoles && lens == coverLens) return;
  coverHoles = holes;
  coverLens = lens;
  // Cut the screen at every edge of a hole, and cover each cell that lies in none.
  std::vector<int> xs{0, lens.size.width()}, ys{0, lens.size.height()};
  for (const QRect& hole : holes) {
    xs.insert(xs.end(), {hole.left(), hole.left() + hole.width()});
    ys.insert(ys.end(), {hole.top(), hole.top() + hole.height()});
  }
  for (auto* cuts : {&xs, &ys}) {
    std::ranges::sort(*cuts);
    cuts->erase(std::unique(cuts->begin(), cuts->end()), cuts->end());
  }
  // In the lens's own axes, on a plane just beyond the nearest that it draws.
  const float depth = 1.05f * static_cast<const QQuick3DPerspectiveCamera&>(*view.camera()).clipNear();
  const float up = depth * std::tan(qDegreesToRadians(lens.fieldOfView) / 2);
  const float across = up * static_cast<float>(lens.size.width()) / static_cast<float>(lens.size.height());
  const auto at = [&](int x, int y) {
    return Vec3(across * (2.0f * static_cast<float>(x) / static_cast<float>(lens.size.width()) - 1),
                up * (1 - 2.0f * static_cast<float>(y) / static_cast<float>(lens.size.height())), -depth);
  };
  gltf::Primitive cover;
  for (std::size_t column = 0; column + 1 < xs.size(); ++column) {
    for (std::size_t row = 0; row + 1 < ys.size(); ++row) {
      const QRect cell(QPoint(xs[column], ys[row]), QPoint(xs[column + 1] - 1, ys[row + 1] - 1));
      if (std::ranges::any_of(holes, [&](const QRect& hole) { return hole.contains(cell); })) continue;
      const auto first = static_cast<std::uint32_t>(cover.positions.size());
      cover.positions.insert(cover.positions.end(),
                             {at(xs[column], ys[row]), at(xs[column + 1], ys[row]),
                              at(xs[column + 1], ys[row + 1]), at(xs[column], ys[row + 1])});
      // Facing the lens.
      cover.indices.insert(cover.indices.end(), {first, first + 2, first + 1, first, first + 3, first + 2});
    }
  }
  mask->SetTriangles(cover);
}

void StillWorld::Show(Drawn next) {
  const bool kept = next == Drawn::Kept || next == Drawn::Patched;
  if (view.isVisible() != (next != Drawn::Nothing)) view.setVisible(next != Drawn::Nothing);
  if (maskModel->visible() != kept) maskModel->setVisible(kept);
  smoothing->setProperty("shown", next == Drawn::Whole || next == Drawn::Kept);
  if (layer->isVisible() != kept) layer->setVisible(kept);
  if (!kept) {
    for (const auto& item : patchItems) {
      if (item->isVisible()) item->setVisible(false);
    }
  }
}

}  // namespace engine::internal
