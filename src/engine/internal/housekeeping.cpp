#include "engine/internal/housekeeping.h"

#include <QtGui/private/qrhigles2_p_p.h>
#include <QtQuick3DRuntimeRender/private/qssgrendercontextcore_p.h>
#include <QtQuick3DRuntimeRender/private/qssgrhicontext_p.h>

#include <malloc.h>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QQuickWindow>
#include <QRunnable>
#include <QSGRendererInterface>

namespace engine::internal {

void TuneAllocator() {
  // Blocks over 128 kB (pictures, sounds, the renderers' larger buffers) get mappings of their own, which go
  // back whole when freed; in the heap they left holes that a run of matches kept growing around. Lower, the
  // software renderer's 64 kB blocks for each frame would be mapped and unmapped at every frame.
  mallopt(M_MMAP_THRESHOLD, 128 << 10);
  mallopt(M_TRIM_THRESHOLD, 4 << 20);
  mallopt(M_ARENA_MAX, 2);
}

void ReleaseFreeMemory() { malloc_trim(0); }

#if QT_VERSION < QT_VERSION_CHECK(6, 5, 0)

// Qt 6.4 keeps the resource bindings of every model that it ever drew, megabytes for each match, and has no
// call that drops them. An explicit instantiation may name private members, which is how this gets at them.
auto& CachedBindings(QSSGRhiContext& context);
auto& DrawCalls(QSSGRhiContext& context);

template <auto bindings, auto drawCalls>
struct RenderCacheAccess {
  friend auto& CachedBindings(QSSGRhiContext& context) { return context.*bindings; }
  friend auto& DrawCalls(QSSGRhiContext& context) { return context.*drawCalls; }
};
template struct RenderCacheAccess<&QSSGRhiContext::m_srbCache, &QSSGRhiContext::m_drawCallData>;

void SweepRenderCaches(const QQuickWindow& window) {
  constexpr int kStaleBindingsToSweep = 32;
  const auto* const renderer = QSSGRenderContextInterface::renderContextForWindow(window);
  if (!renderer) return;
  auto& cached = CachedBindings(*renderer->rhiContext());
  const auto& drawCalls = DrawCalls(*renderer->rhiContext());
  if (cached.size() < drawCalls.size() + kStaleBindingsToSweep) return;

  QSet<const QRhiShaderResourceBindings*> inUse;
  for (const QSSGRhiDrawCallData& call : drawCalls) inUse.insert(call.srb);
  cached.removeIf([&](const auto& entry) {
    if (inUse.contains(entry.value())) return false;
    delete entry.value();
    return true;
  });
}

#else

void SweepRenderCaches(const QQuickWindow&) {}

#endif

// The pipelines that the 3D renderer keeps, read as the bindings are above.
auto& KeptPipelinesOf(QSSGRhiContext& context);
template <auto pipelines>
struct PipelineAccess {
  friend auto& KeptPipelinesOf(QSSGRhiContext& context) { return context.*pipelines; }
};
template struct PipelineAccess<&QSSGRhiContext::m_pipelines>;

int KeptPipelines(const QQuickWindow& window) {
  const auto* const renderer = QSSGRenderContextInterface::renderContextForWindow(window);
  return renderer ? static_cast<int>(KeptPipelinesOf(*renderer->rhiContext()).size()) : 0;
}

// The shaders that the GL backend has compiled from their source, kept for its next programs: a program found
// in the shader caches compiles none, each one compiled adds one, and the lot is dropped at a hundred and
// twenty-eight. They are read as the bindings are above.
QRhiImplementation* BackendOf(QRhi& rhi);
auto CompiledShadersMember();
template <auto backend, auto shaders>
struct ShaderCacheAccess {
  friend QRhiImplementation* BackendOf(QRhi& rhi) { return rhi.*backend; }
  friend auto CompiledShadersMember() { return shaders; }
};
template struct ShaderCacheAccess<&QRhi::d, &QRhiGles2::m_shaderCache>;

// Qt keeps the GL backend's type information to itself, and the sanitizer's checks of the cast and of the
// member's access would need it.
__attribute__((no_sanitize("vptr"))) qsizetype CompiledShaders(QRhi& rhi) {
  auto* const gles = static_cast<QRhiGles2*>(BackendOf(rhi));
  return (gles->*CompiledShadersMember()).size();
}

RenderThreadRelease::RenderThreadRelease(QQuickWindow& window) : window(window) {
  counting = QObject::connect(
      &window, &QQuickWindow::afterRendering, &window,
      [this, shaders = qsizetype{0}]() mutable {
        QSGRendererInterface* const renderer = this->window.rendererInterface();
        auto* const rhi = static_cast<QRhi*>(
            renderer ? renderer->getResource(&this->window, QSGRendererInterface::RhiResource) : nullptr);
        if (!rhi || rhi->backend() != QRhi::OpenGLES2) return;
        const qsizetype now = CompiledShaders(*rhi);
        if (std::exchange(shaders, now) != now) compiled.fetch_add(1, std::memory_order_relaxed);
      },
      Qt::DirectConnection);
}

RenderThreadRelease::~RenderThreadRelease() { QObject::disconnect(counting); }

void RenderThreadRelease::AfterFrame(double realTime) {
  constexpr double kTrimEvery = 0.5;
  constexpr double kBurstOver = 1.0;
  const int compiledNow = compiled.load(std::memory_order_relaxed);
  if (std::exchange(compiledSeen, compiledNow) != compiledNow) {
    lastCompiled = realTime;
    compilerInUse = true;
  }
  const bool releaseCompiler = compilerInUse && realTime - lastCompiled >= kBurstOver;
  if ((!releaseCompiler && realTime - lastTrim < kTrimEvery) || jobWaiting->exchange(true)) return;
  lastTrim = realTime;
  compilerInUse = compilerInUse && !releaseCompiler;
  window.scheduleRenderJob(QRunnable::create([releaseCompiler, waiting = jobWaiting] {
                             QOpenGLContext* const context = QOpenGLContext::currentContext();
                             if (releaseCompiler && context) context->functions()->glReleaseShaderCompiler();
                             malloc_trim(0);
                             waiting->store(false);
                           }),
                           QQuickWindow::AfterSwapStage);
  // A still screen draws nothing by itself, and the compiler would wait for the next change.
  if (releaseCompiler) window.update();
}

}  // namespace engine::internal
