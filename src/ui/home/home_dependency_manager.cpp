/*
 * Holds the home screen's managers and figures for other code to reach through Instance, and sets
 * which ball the figures show and which of the two is visible.
 */
#include "ui/home/home_dependency_manager.h"

#include "core/session/data_manager.h"
#include "engine/assets/picture.h"
#include "ui/home/home_set.h"
#include "ui/home/tab_switch.h"
#include "ui/home/tabs/screen_transition_manager.h"
#include "ui/home/top_bar/top_panel.h"

REGISTER_BEHAVIOUR(ZureVodorDependencyManager);

ZureVodorDependencyManager::ZureVodorDependencyManager()
    : backgroundManager(Field("backgroundManager")),
      tabsSwitchManager(Field("tabsSwitchManager")),
      topPanel(Field("topPanel")),
      cameraManager(Field("cameraManager")),
      screenTransitionManager(Field("screenTransitionManager")) {}

void ZureVodorDependencyManager::OnCreate() {
  // The first one stays; a later one removes itself and leaves Instance alone.
  if (Instance) return Remove();
  Instance = this;
  UpdateBall();
}

void ZureVodorDependencyManager::UpdateBall() const {
  const std::string& id = DataManager::UIData::playerDetails.ballDetails.selectedBall.id;
  // The server names the ball; the figures keep theirs when this build has no picture for it.
  if (id.empty() || !engine::Picture::Load("Textures/Ball/" + id)) return;
  // Both figures get the ball, the hidden one too, so a later SetKeeper needs no update.
  for (const engine::Object& figure : {striker, keeper}) {
    if (figure && figure.HasProperty("ball")) figure.Set("ball", id);
  }
}

void ZureVodorDependencyManager::SetKeeper(bool set) {
  // Needs both figures, so that hiding one does not leave the place empty.
  if (!striker || !keeper) return;
  keeper.SetActive(set);
  striker.SetActive(!set);
}
