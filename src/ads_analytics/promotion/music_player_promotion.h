#pragma once

#include "engine/behaviour.h"
#include "engine/canvas/widgets.h"
#include "ui/popups/dependency_manager.h"

// The banner that slides up over the home screen to advertise our music player. It lies on the popup stack,
// so its close button, a tap beside it and the back key all close it the same way, and only once.
class MusicPlayerPromotion final : public engine::Behaviour, public UI::ISelfAnimatedPopup {
 public:
  static inline engine::Ref<MusicPlayerPromotion> instance;

  void AnimateClosing() override;

 private:
  void OnCreate() override;

  void OpenBanner();
  void CloseButtonFunction();
  void InstallBrellixButton();
  Vec2 HiddenOffset() const;

  engine::Widget rect = GetObject().As<engine::Widget>();
  // The card trails a little behind the rest.
  engine::Widget bgImage = Field("bgImage");
  engine::Button closeButton = Field("closeButton");
  engine::Button installButton = Field("installButton");
};
