#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/scenes/game_scene_manager.h"
#include "engine/assets/asset_index.h"
#include "engine/preferences.h"
#include "support/game/game_driver.h"
#include "support/temporary_folder.h"
#include "ui/language/language_selection_popup.h"

namespace {

engine::Ref<LanguageSelectionPopup> OpenPopup() {
  const auto popup = engine::Instantiate<LanguageSelectionPopup>(LanguageSelectionPopup::kTemplate);
  popup->Show();
  // The game may go on from one scene to the next underneath it.
  engine::KeepAcrossScenes(popup->GetObject());
  return popup;
}

TEST(LanguagePopup, ClosesWithoutARestartUnlessAnotherLanguageIsChosen) {
  GameDriver game({.scene = "services"});
  game.Wait(0.1f);
  const auto popup = OpenPopup();
  popup->OnLanguageSelected("es");  // Too early: it is still opening.

  for (const char* control : {"language_en", "closeButton"}) {
    game.Wait(0.5f);
    const float spanish = game.Find("language_es").Position().y;
    EXPECT_GT(spanish, game.Find("language_en").Position().y);
    game.Tap(control);
    game.Wait(0.5f);
    EXPECT_THAT(game.VisibleTexts(), testing::IsEmpty()) << control;
    EXPECT_FALSE(game.CanTap("languageOverlay"));
    popup->Show();
  }
  game.Wait(0.5f);
  game.TapAt({0.5f, 0.05f});
  game.WaitUntilGone("language_en");
  EXPECT_EQ(engine::prefs::GetString("SelectedLanguage"), "en");
}

TEST(LanguageTour, ChoosingChineseRestartsTheGameInIt) {
  using enum GameSceneManager::Scenes;
  const TemporaryFolder standIns;
  if (!engine::SceneExists("LOADING")) {
    base::WriteFile(standIns.Path() / "scenes/loading.qml", "import Engine\nScene {}\n");
    engine::MountAssets(standIns.Path());
  }
  GameDriver game;
  game.Wait(0.5f);
  const auto popup = OpenPopup();
  game.Wait(0.5f);
  game.Screenshot("language_popup_en");

  game.Tap("language_zh-Hans");
  game.Wait(0.5f);
  EXPECT_EQ(game.TextOf("ReloadNotification"), "Applying 简体中文...");
  EXPECT_EQ(engine::prefs::GetString("SelectedLanguage"), "zh-Hans");
  game.Screenshot("language_applying");

  game.WaitUntil([] { return GameSceneManager::IsIn(BOOTSTRAP); }, 2);
  game.WaitUntil([] { return GameSceneManager::IsIn(LOADING); });
  popup->GetObject().Destroy();
  OpenPopup();
  game.Wait(0.5f);
  EXPECT_TRUE(game.Shows("语言"));
  game.Screenshot("language_popup_zh");
}

}  // namespace
