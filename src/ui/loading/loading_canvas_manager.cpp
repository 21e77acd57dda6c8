#include "ui/loading/loading_canvas_manager.h"

#include "ads_analytics/analytics/loading_screen_events.h"
#include "ads_analytics/analytics/screen_events.h"
#include "core/records/asset_keys/non_retina.h"
#include "engine/assets/localisation.h"
#include "engine/canvas/screen.h"
#include "net/session/ui_login.h"
#include "ui/loading/web_pages.h"

REGISTER_BEHAVIOUR(Loading::CanvasManager);

namespace Loading {
namespace {

// The box of the key art, which shows it whole.
constexpr Vec2 kCompositeSize{390, 600};

}  // namespace

void CanvasManager::PaintAhead() {
  engine::PaintAhead(NonRetina::splashScreenBg, engine::CanvasSize(), engine::Filling::Crop);
  engine::PaintAhead(NonRetina::splashComposite, kCompositeSize, engine::Filling::Fit);
}

void CanvasManager::OnCreate() {
  SetBackGround();
  SetLoading();
}

// By now the session has been created too, on the first visit.
void CanvasManager::OnStart() {
  UILogin::Instance()->loginEvent.Add(this, &CanvasManager::LoginUI);
  StartFreeLoadingBar();
}

// The template crops the backdrop to the canvas and fits the key art in its box, as PaintAhead paints them.
void CanvasManager::SetBackGround() {
  background.SetPicture(NonRetina::splashScreenBg);
  composite.SetPicture(NonRetina::splashComposite);
  composite.SetSize(kCompositeSize);
}

void CanvasManager::SetLoading() { title.SetText(engine::Localise("Loading_title")); }

void CanvasManager::StartFreeLoadingBar() { loadingScreenBar->StartFreeLoad(); }

void CanvasManager::LoginUI(LOGIN_RESULT result) {
  if (result == LOGIN_RESULT::VERSION_MISMATCH) UpdateMismatch();
  if (result == LOGIN_RESULT::NETWORK_NOT_FOUND) NoInternet();
}

void CanvasManager::NoInternet() {
  ShowOnly(Panel::NoInternet);
  FirebaseUtilsUI::ScreenEvents::ShowInternetPopup();
}

void CanvasManager::UpdateMismatch() {
  const engine::Object forceUpdatePanel = ShowOnly(Panel::ForceUpdate);
  const engine::Button updateButton = forceUpdatePanel.Property("updateButton");
  updateButton.OnClick().AddSingleEvent(this, &CanvasManager::TakeToStore);
  FirebaseUtilsUI::LoadingScreenEvents::ForceUpdateEvent();
}

void CanvasManager::TakeToStore() { WebPages::OpenStore(); }

void CanvasManager::ShowLogin() {
  isAskingForName = true;
  ShowOnly(Panel::Name);
}

// A slow server may still answer after the no-internet panel has come up.
engine::Object CanvasManager::ShowOnly(Panel panel) {
  const auto shown = static_cast<std::size_t>(panel);
  if (!madePanels[shown]) madePanels[shown] = engine::Instantiate(panelTemplates[shown], panels);
  for (const engine::Object& each : madePanels) {
    if (each) each.SetActive(each == madePanels[shown]);
  }
  panels.Set("shown", true);
  return madePanels[shown];
}

}  // namespace Loading
