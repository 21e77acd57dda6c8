/*
 * Checks how assets are looked up by key, that the listed templates can be created, and that
 * preferences survive from one process to the next through their file.
 */
#include <gmock/gmock.h>

#include "engine/application.h"
#include "engine/assets/asset_index.h"
#include "engine/assets/templates.h"
#include "engine/preferences.h"
#include "engine/scenes.h"
#include "support/game/game_driver.h"
#include "support/temporary_folder.h"

namespace {

using engine::AssetKind;

TEST(Assets, KeysAreBlindToSpellingButCannotLeaveTheStore) {
  for (const char* key :
       {"scenes/bootstrap", "Scenes/BOOT_STRAP", "Assets/AddressableAssets/Scenes/Bootstrap.prefab"}) {
    EXPECT_TRUE(engine::FindAsset(AssetKind::Template, key)) << key;
  }
  EXPECT_FALSE(engine::FindAsset(AssetKind::Data, "../CMakePresets.json"));
  // Resolved as a path, this would be the bootstrap template found above, yet a key with ".." in
  // it is refused.
  EXPECT_FALSE(engine::FindAsset(AssetKind::Template, "scenes/../scenes/bootstrap"));
  EXPECT_FALSE(engine::FindAsset(AssetKind::Data, (base::AssetsFolder() / "settings.json").native()));
}

TEST(Assets, EveryTemplateCanBeMadeAndFindsAllItsReferences) {
  GameDriver game({.scene = "empty"});
  game.Frames(2);
  for (const std::string& key : engine::ListAssets(AssetKind::Template, "")) {
    SCOPED_TRACE(key);
    // A file with a capital is a QML type: it is a part of other templates, and is made along with them.
    const bool isPart = std::isupper(base::Path(key).filename().native().front());
    if (isPart || key.starts_with("test/")) continue;
    EXPECT_NO_THROW(engine::internal::CreateDormant(key, engine::ActiveScene()).Destroy());
    game.Frames(1);
  }
}

TEST(Preferences, TheyOutliveTheRunAndADamagedFileIsSetAside) {
  const TemporaryFolder data;
  const auto run = [&](const std::function<void()>& body) {
    // A process of its own for each run leaves the data folder as the only way for values to pass
    // between them.
    RunInOwnProcess([&] {
      const GameDriver game({.scene = "empty", .dataFolder = data.Path()});
      body();
    });
  };
  run([] {
    engine::prefs::SetInt("lives", 3);
    engine::prefs::SetFloat("volume", 1);
  });
  run([] {
    EXPECT_EQ(engine::prefs::GetInt("lives"), 3);
    EXPECT_EQ(engine::prefs::GetFloat("volume"), 1);
    // A key that holds a number counts as absent when asked for as a string, so the default comes
    // back.
    EXPECT_EQ(engine::prefs::GetString("lives", "none"), "none");
  });

  base::WriteFile(data.Path() / "preferences.json", R"({"lives": 3, "vol)");
  // The text breaks off inside its second key. Even "lives", which is complete, is not salvaged,
  // and the damaged text is kept beside the file unchanged.
  run([] { EXPECT_FALSE(engine::prefs::HasKey("lives")); });
  EXPECT_EQ(base::ReadFile(data.Path() / "preferences.json.damaged"), R"({"lives": 3, "vol)");
}

}  // namespace
