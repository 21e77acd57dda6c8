/*
 * Puts a notice over the game from a template and removes it after a fixed time, surviving changes
 * of scene in between.
 */
#include "platform/notice.h"

#include "engine/application.h"
#include "engine/assets/templates.h"
#include "engine/routine.h"
#include "engine/scenes.h"

namespace platform {
namespace {

constexpr float kNoticeSeconds = 2.5f;

}  // namespace

void ShowNotice(std::string_view key, bool isFailure) {
  const engine::Object notice = engine::Instantiate("Prefabs/Platform/Notice");
  engine::KeepAcrossScenes(notice);
  notice.Set("key", std::string(key));
  notice.Set("failed", isFailure);
  engine::AfterRealSeconds(nullptr, kNoticeSeconds, [notice] {
    // The notice may already be gone by then.
    if (notice) notice.Destroy();
  });
}

}  // namespace platform
