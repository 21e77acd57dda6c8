#include "ui/home/home_set.h"

#include "core/records/asset_keys/non_retina.h"

REGISTER_BEHAVIOUR(UI::CameraManager);
REGISTER_BEHAVIOUR(BackgroundManager);

void UI::CameraManager::SetCameraPosition(Tabs tab) {
  constexpr int kLeading = 10;
  constexpr int kWaiting = 1;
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

void BackgroundManager::ShowSet(bool show) {
  bg.SetActive(!show);
  cam.SetActive(show);
}
