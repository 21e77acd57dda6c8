/*
 * Keeps open popups as a stack of layers, each popup parented to its own backdrop or, if nothing
 * but closing layers was there, to the root. Closing only marks a layer and starts its exit. The
 * layer leaves the stack in OnUpdate, once the popup object is gone, and there its backdrop and at
 * last the root are faded out. The toast lives outside the stack, under a parent of its own.
 */
#include "ui/popups/dependency_manager.h"

#include "core/records/asset_keys/prefabs.h"

REGISTER_BEHAVIOUR(UI::DependencyManager);

namespace UI {
namespace {

constexpr float kRootFadeIn = 0.3f;
constexpr float kTransition = 0.2f;
constexpr float kBackdropDim = 0.6f;
constexpr float kOpeningScale = 0.5f;

// Starts from the backdrop's present dim, so a fade that interrupts another goes on from where
// that one stood.
engine::Tween DimTo(const engine::Button& backdrop, float level, float seconds) {
  return engine::TweenNumber(backdrop.GetTracked(), backdrop.Property("dim"), level, seconds,
                             [backdrop](float dim) { backdrop.Set("dim", dim); });
}

}  // namespace

void DependencyManager::OnCreate() {
  if (instance) instance->Remove();
  instance = this;
  currentPopup.OnClick().Add(this, &DependencyManager::OnBackdropTapped);
}

engine::Object DependencyManager::OpenPopup(const engine::Template& from, bool canClose) {
  from.Preload();  // If it is broken, fail before the screen is dimmed.
  // Closing popups do not count: if the stack holds one closing layer, all_of is true and the new
  // popup goes straight onto the root.
  const bool coversAnother = !std::ranges::all_of(stack, &Layer::isClosing);
  const engine::Button backdrop = coversAnother ? AddBackdrop() : engine::Button();
  currentPopup.SetActive(true);
  DimRoot(dimLevel, kRootFadeIn);

  // Listed first, so that a popup which opens another as it wakes lies under that one.
  const std::size_t place = stack.size();
  stack.push_back({.backdrop = backdrop, .canClose = canClose});
  const auto popup = engine::Instantiate(from, backdrop ? backdrop : currentPopup).As<engine::Widget>();
  // Looked up by index, as a popup opened during Instantiate may have grown the vector and moved
  // its layers.
  stack[place].popup = popup;
  ShowOnlyTheTop();
  if (popup.Get<ISelfAnimatedPopup>()) return popup;
  popup.SetScale(kOpeningScale);
  engine::ScaleTo(popup, 1, kTransition).SetEase(engine::Ease::OutBack);
  return popup;
}

engine::Button DependencyManager::AddBackdrop() {
  const auto backdrop = engine::Instantiate(Prefabs::POP_UP_BG, currentPopup).As<engine::Button>();
  backdrop.OnClick().Add(this, &DependencyManager::OnBackdropTapped);
  DimTo(backdrop, kBackdropDim, kTransition);
  return backdrop;
}

void DependencyManager::DimRoot(float level, float seconds) {
  // A root still fading out is stopped first, or its completion would deactivate the root beneath
  // a popup just opened.
  rootFade.Kill();
  rootFade = DimTo(currentPopup, level, seconds);
}

void DependencyManager::OnBackdropTapped() {
  if (HasPopup() && stack.back().canClose) ClosePopup();
}

void DependencyManager::ClosePopup() {
  // The last layer counts even while it is closing: Close then returns early, and the popup
  // beneath stays open.
  if (HasPopup()) Close(stack.back());
}

engine::Widget DependencyManager::TopPopup() const {
  const auto top = std::ranges::find_if(stack.rbegin(), stack.rend(),
                                        [](const Layer& layer) { return layer.popup && !layer.isClosing; });
  return top == stack.rend() ? engine::Widget() : top->popup;
}

void DependencyManager::ClosePopup(const engine::Object& popup) {
  for (Layer& layer : stack) {
    if (popup && layer.popup && popup.IsUnder(layer.popup)) Close(layer);
  }
}

void DependencyManager::Close(Layer& layer) {
  // A layer whose popup is absent is left unmarked. Otherwise the exchange lets only the first
  // call through, so AnimateClosing runs once.
  if (!layer.popup || std::exchange(layer.isClosing, true)) return;
  layer.popup.SetTouchable(false);
  if (const auto selfAnimated = layer.popup.Get<ISelfAnimatedPopup>()) {
    selfAnimated->AnimateClosing();
  } else {
    engine::KillTweens(layer.popup);
    engine::ScaleTo(layer.popup, 0, kTransition)
        .SetEase(engine::Ease::InBack)
        .OnComplete(nullptr, [popup = layer.popup] { popup.Destroy(); });
  }
  ShowOnlyTheTop();
}

// A popup opened over another replaces it: the ones beneath fade out, and the next comes back as the top
// one goes.
void DependencyManager::ShowOnlyTheTop() {
  // With layers A, B and C, of which C is closing, the search from the end finds B: B fades to 1,
  // A to 0, and C is left to its own exit.
  const auto top = std::ranges::find_if(stack.rbegin(), stack.rend(),
                                        [](const Layer& layer) { return layer.popup && !layer.isClosing; });
  for (auto layer = stack.rbegin(); layer != stack.rend(); ++layer) {
    if (!layer->popup || layer->isClosing) continue;
    const float alpha = layer == top ? 1 : 0;
    if (layer->popup.Alpha() != alpha) engine::FadeTo(layer->popup, alpha, kTransition);
  }
}

// Clears up after popups however they have gone, be it by destroying themselves. A backdrop clears once its
// popup has gone.
void DependencyManager::OnUpdate() {
  // The predicate also starts the backdrop's fade. That happens once for a backdrop, since its
  // layer is erased in the same pass.
  const auto removed = std::erase_if(stack, [](const Layer& layer) {
    if (!layer.popup && layer.backdrop) {
      layer.backdrop.SetTouchable(false);
      engine::KillTweens(layer.backdrop);
      DimTo(layer.backdrop, 0, kTransition).OnComplete(nullptr, [backdrop = layer.backdrop] {
        backdrop.Destroy();
      });
    }
    return !layer.popup;
  });
  if (removed > 0) ShowOnlyTheTop();
  // Goes on only in the frame that removed the last layer; an idle frame, with 0 removed, must not
  // start the root's fade again.
  if (removed == 0 || HasPopup()) return;
  DimRoot(0, kTransition);
  rootFade.OnComplete(this, [this] { currentPopup.SetActive(false); });
}

engine::Ref<FadingFeedback> DependencyManager::ShowFadingFeedback(const FadingFeedback::Values& values) {
  // A toast that is showing is refilled. One that has faded is inactive and on its way to being
  // destroyed, so a new one is made.
  if (!newFeedback || !newFeedback->GetObject().IsActive()) {
    newFeedback = engine::Instantiate<FadingFeedback>(Prefabs::LOADING_FEEDBACK, uiFeedbackParent);
    newFeedback->faded.Add(this, [toast = newFeedback->GetObject()] { toast.Destroy(); });
  }
  newFeedback->SetValues(values);
  return newFeedback;
}

}  // namespace UI
