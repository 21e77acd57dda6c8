/*
 * Dresses the home scene behind the tabs: a tab picks the leading camera and either the 3D set or
 * a flat picture. The set is drawn only while the tab calls for it and no covering screen is
 * counted; setShown and covers keep these two conditions apart, so either can change first.
 */
#include "ui/home/home_set.h"

#include <utility>

#include "core/records/asset_keys/non_retina.h"
#include "ui/home/home_dependency_manager.h"

REGISTER_BEHAVIOUR(UI::CameraManager);
REGISTER_BEHAVIOUR(BackgroundManager);
REGISTER_BEHAVIOUR(CoversHome);

void UI::CameraManager::SetCameraPosition(Tabs tab) {
  constexpr int kLeading = 10;
  constexpr int kWaiting = 1;
  // For MY_STYLES, camera 2 gets priority 10 and the others 1; a tab without a view of its own
  // falls to camera 0.
  const std::size_t activeCam = tab == Tabs::MY_STYLES ? 2 : tab == Tabs::CUSTOMISE ? 1 : 0;
  for (std::size_t i = 0; i < virtualCameras.size(); ++i) {
    virtualCameras[i].Set("priority", i == activeCam ? kLeading : kWaiting);
  }
}

void BackgroundManager::SetBackground(Tabs tab) {
  switch (tab) {
    case Tabs::HOME:
    case Tabs::CUSTOMISE:
    case Tabs::MY_STYLES: return ShowSet(true);
    case Tabs::MY_ATTRIBUTES:
    case Tabs::CONSUMABLES: return SetPanelBG(NonRetina::inventoryBg);
    case Tabs::FRIENDS:
    case Tabs::LEADER_BOARD: return SetPanelBG(NonRetina::lightBlueBg);
    case Tabs::SHOP: return SetPanelBG(NonRetina::shopBg);
    case Tabs::TIER: return SetPanelBG(NonRetina::tierBg);
  }
}

void BackgroundManager::SetPanelBG(std::string_view path) {
  bg.SetPicture(path);
  ShowSet(false);
}

void BackgroundManager::SetCovered(bool covered) {
  // Counted, as covering screens can overlap: when one of two leaves, covers drops to 1 and the
  // set stays off.
  covers = std::max(0, covers + (covered ? 1 : -1));
  cam.SetActive(setShown && covers == 0);
}

void BackgroundManager::ShowSet(bool show) {
  setShown = show;
  bg.SetActive(!show);
  cam.SetActive(show && covers == 0);
}

void CoversHome::OnUpdate() {
  const Vec2 scale = widget.Scale();
  Cover(widget.Alpha() >= 1 && scale.x >= 1 && scale.y >= 1);
}

void CoversHome::Cover(bool now) {
  // Passes on changes only, so a screen is counted once however many frames it covers the scene.
  if (std::exchange(covering, now) == now) return;
  if (const auto home = ZureVodorDependencyManager::Instance; home && home->backgroundManager)
    home->backgroundManager->SetCovered(now);
}
