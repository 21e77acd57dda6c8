/*
 * Answers two replies of a login. One resets the player's details and copies the selected ids into
 * model_id; the other stores the customisation table and moves on to the loading scene. Neither
 * waits for the other.
 */
#include "practice/debug/ui_login_mocker.h"

#include "core/scenes/game_scene_manager.h"
#include "core/session/data_manager.h"
#include "engine/scenes.h"

REGISTER_BEHAVIOUR(UILoginMocker);

namespace UIData = DataManager::UIData;

void UILoginMocker::OnExtensionResponse(const wire::Extension& response) {
  base::log::Debug("Extension response called");
  if (response.command == "getUIData") GetUIDetails();
  if (response.command == "getCustomizeData") GetCustomizeDetails(response.params);
}

void UILoginMocker::GetUIDetails() {
  base::log::Debug("Mocker Ui initialisation");
  // Reset first, because the ids below are read from these fresh details and not from the reply.
  UIData::playerDetails = {};
  const PlayerKitAttributes& kit = UIData::playerDetails.maleStriker;
  model_id = {kit.model.selectedId, kit.hair.selectedId,  kit.beard.selectedId, kit.shirt.selectedId,
              kit.pant.selectedId,  kit.socks.selectedId, kit.shoes.selectedId, kit.gloves.selectedId};
}

void UILoginMocker::GetCustomizeDetails(const wire::Object& data) {
  base::log::Debug("customize details");
  auto table = base::Decode<CustomisationTable>(data.GetString("json"), "the customisation table");
  // A table that cannot be decoded leaves the old table and the current scene in place.
  if (!table) return;
  UIData::customisationTable = std::move(*table);
  // With no scene manager alive, the loading scene is loaded directly by its name.
  if (const auto& scenes = GameSceneManager::Instance()) {
    scenes->LoadLoadingScene();
  } else {
    engine::LoadScene(GameSceneManager::NameOf(GameSceneManager::Scenes::LOADING));
  }
}
