#pragma once

#include <QtCore/QPointer>
#include <QtCore/QRect>
#include <QtGui/QMatrix4x4>
#include <QtGui/QQuaternion>
#include <QtGui/QVector3D>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

class QQuick3DModel;
class QQuick3DNode;
class QQuick3DObject;
class QQuick3DViewport;
class QQuickItem;
class QQuickWindow;

namespace engine::internal {

class MeshGeometry;

// Shades only what changes while the camera holds still. The whole world is drawn as ever while the camera
// moves. Once it has held still for a frame, the last picture, edges smoothed, is kept in a layer, and from
// that frame on each shows the layer with a few patches over it: the rectangles of the screen round the
// lively nodes (engine::Lively) that changed since the layer was kept, as they were then and as they are now.
// The view itself draws them, with the same lens as ever, so that the patches' pixels are those of the whole
// picture: a mask (the stage's `stillMask`) covers the rest of the view just in front of the lens, and the
// world behind it fails the depth test unshaded; the smoothing then runs only inside the patches. Since the
// view keeps its size and its lens, its pipelines are the ones that it drew the whole world with. A move of
// the camera, a change of the window's size or of anything in the world that is not lively, or patches that
// would cover most of the screen, draw the whole world again.
//
// It decides just before each sync of the window, from the changes that Quick 3D is about to take over.
class StillWorld {
 public:
  // What a frame drew.
  enum class Drawn {
    // No world at all: no camera draws.
    Nothing,
    // The whole world.
    Whole,
    // The last picture again, now kept in the layer, and patches over it.
    Kept,
    // The kept layer, and patches over it.
    Patched,
  };

  // `stage` is the template Engine/Stage; `view` its world view.
  StillWorld(QQuickWindow& window, QQuickItem& stage, QQuick3DViewport& view);
  ~StillWorld();

  static StillWorld* Find();

  // Off, every frame draws the whole world.
  void SetEnabled(bool on) { enabled = on; }
  // Whether the world is to be drawn at all this frame: set before each frame.
  void SetWorldShown(bool shown);

  Drawn LastDrawn() const { return drawn; }
  // The patches of the last frame, in the window's pixels.
  const std::vector<QRect>& LastPatches() const { return patches; }

  // The most patches a frame draws.
  static constexpr int kPatches = 4;

 private:
  struct Lens {
    QVector3D position;
    QQuaternion rotation;
    float fieldOfView = 0;
    QSize size;
    bool operator==(const Lens&) const = default;
  };
  struct Scan {
    // Something that is not lively changed, or was taken away.
    bool wholeChanged = false;
    std::unordered_set<QQuick3DNode*> touched;
    // Every lively node in sight.
    std::vector<QQuick3DNode*> lively;
  };

  void Decide();
  Lens CurrentLens() const;
  Scan ScanChanges();
  // Returns whether the node, or anything under it, is drawn outside every lively node; adds the lively nodes
  // in sight under it, and itself if it is one, to `livelyBelow`.
  bool Walk(QQuick3DNode& node, QQuick3DNode* owner, const std::unordered_set<QQuick3DObject*>& dirty,
            Scan& scan, std::vector<QQuick3DNode*>& livelyBelow);
  // Where a lively node lies on the screen, in pixels; none when it may cover it all.
  std::optional<QRectF> ScreenRect(QQuick3DNode& owner, const QMatrix4x4& viewProjection) const;
  QMatrix4x4 ViewProjection(const Lens& lens) const;
  std::optional<std::vector<QRect>> PlanPatches(const Scan& scan, const QMatrix4x4& viewProjection);
  void Show(Drawn next);
  void Reset(Drawn next);
  void PlacePatches(const Lens& lens);
  // Covers the view but for the holes, in the window's pixels.
  void Cover(const Lens& lens, const std::vector<QRect>& holes);
  // Has the layer take the view's last whole picture, if it is to.
  void Keep();

  QQuickWindow& window;
  QQuickItem& stage;
  QQuick3DViewport& view;
  QPointer<QQuickItem> smoothing;
  QPointer<QQuickItem> layer;
  std::vector<QPointer<QQuickItem>> patchItems;
  QPointer<QQuick3DModel> maskModel;
  QPointer<MeshGeometry> mask;
  std::vector<QRect> coverHoles;
  std::optional<Lens> coverLens;
  bool keepPending = false;

  bool enabled = true;
  bool worldShown = false;
  Drawn drawn = Drawn::Nothing;
  std::optional<Lens> lastLens;
  // Where the lively nodes were in the last picture drawn whole, and in the kept layer.
  std::unordered_map<QQuick3DNode*, std::optional<QRectF>> wholeRects;
  std::unordered_map<QQuick3DNode*, std::optional<QRectF>> keptRects;
  // The lively nodes that changed since the layer was kept.
  std::unordered_set<QQuick3DNode*> changedSinceKept;
  std::unordered_set<QQuick3DNode*> shownBefore;
  std::unordered_set<QQuick3DNode*> shownNow;
  std::vector<QRect> patches;
  // A layer kept only to find the patches too large at once: keeping another waits for the camera to move.
  int framesSinceKept = 0;
  bool keepingPays = true;
};

}  // namespace engine::internal
