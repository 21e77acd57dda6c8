#pragma once

#include <string_view>
#include <vector>

#include "engine/animation/tween.h"
#include "engine/behaviour.h"
#include "ui/popups/back_button_listener.h"
#include "ui/popups/fading_feedback.h"

namespace UI {

// A script on a popup's root that brings the popup in and out itself, in place of the usual growing and
// shrinking.
class ISelfAnimatedPopup {
 public:
  // Called once. It must end by destroying the popup.
  virtual void AnimateClosing() = 0;

 protected:
  ~ISelfAnimatedPopup() = default;
};

// A scene's popups and its toast; the kit's PopupLayer carries it. Popups lie in a stack over a dimmed
// screen, and each but the first has a backdrop of its own.
class DependencyManager : public engine::Behaviour {
 public:
  // The one of the scene that was loaded last.
  static inline engine::Ref<DependencyManager> instance;

  // With `canClose`, a tap beside the popup closes it.
  engine::Object OpenPopup(const engine::Template& from, bool canClose);
  template <class T>
  engine::Ref<T> OpenPopup(const engine::Template& from, bool canClose) {
    return OpenPopup(from, canClose).GetInChildren<T>();
  }

  // The top popup, or the one that holds `popup`. It shrinks, and is destroyed a moment later; closing it
  // again meanwhile does nothing.
  void ClosePopup();
  void ClosePopup(const engine::Object& popup);
  // Whether a popup is open or still closing.
  bool HasPopup() const { return !stack.empty(); }
  // The top popup that is not closing, or an absent handle.
  engine::Widget TopPopup() const;
  void SetGenericCloseButton(bool active) { currentPopup.SetInteractable(active); }

  // Replaces the toast, if one is showing. It lies over every popup, however late that opened.
  engine::Ref<FadingFeedback> ShowFadingFeedback(const FadingFeedback::Values& values);
  // The usual toast: a message that stays for `delay` seconds and then fades.
  void ShowToast(std::string_view infoText, float delay = 1) {
    ShowFadingFeedback({.infoText = std::string(infoText), .delay = delay});
  }

  const engine::Ref<BackButtonListener> backButtonListener = Field("backButtonListener");
  const engine::Object uiFeedbackParent = Field("uiFeedbackParent");

 private:
  struct Layer {
    engine::Widget popup;
    // Absent for a popup that lies directly on the root.
    engine::Button backdrop;
    bool canClose = false;
    bool isClosing = false;
  };

  void OnCreate() override;
  void ShowOnlyTheTop();
  void OnUpdate() override;

  engine::Button AddBackdrop();
  void DimRoot(float level, float seconds);
  void OnBackdropTapped();
  void Close(Layer& layer);

  const engine::Button currentPopup = Field("currentPopup");
  const float dimLevel = Field("dimLevel");
  std::vector<Layer> stack;
  engine::Tween rootFade;
  engine::Ref<FadingFeedback> newFeedback;
};

}  // namespace UI
