/*
 * Builds a toast from the text and hands it to the scene's popup manager; without an atlas manager
 * the text still shows, only without the ball.
 */
#include "ui/popups/ball_toast.h"

#include "core/services/sprite_atlas_manager.h"
#include "ui/popups/dependency_manager.h"

void ShowBallToast(std::string_view text) {
  if (!UI::DependencyManager::instance) return;
  FadingFeedback::Values toast{.infoText = std::string(text)};
  if (const auto& atlases = SpriteAtlasManager::Instance())
    toast.iconSprite = atlases->GetSprite("Challenges", "ball_icon_white").picture;
  UI::DependencyManager::instance->ShowFadingFeedback(toast);
}
