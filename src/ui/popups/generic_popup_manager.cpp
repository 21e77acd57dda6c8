/*
 * Fills popup parts that are looked up by property name on the popup object. ShowPart switches a
 * part on and returns it, and SetButton adds tone, caption and callback to that. The builders'
 * methods are thin calls of these helpers and return the builder, so that calls can be chained. A
 * part that no setter touches stays as the popup came.
 */
#include "ui/popups/generic_popup_manager.h"

#include "core/records/asset_keys/prefabs.h"

namespace {

struct SubHeadingColors {
  Color background;
  Color text;
};

// In the order of SubHeadingStyle and of ButtonState.
constexpr std::array<SubHeadingColors, 3> kSubHeadingColors = {
    {{{0.47f, 0.82f, 0.98f}, {0.09f, 0.21f, 0.63f}},
     {{0.91f, 0.5f, 0.19f}, {1, 1, 1}},
     {{0.74f, 0.36f, 0.97f}, {1, 1, 1}}}};
// A new ButtonState needs its tone at the same index; at() throws for a state beyond the end of
// the table.
constexpr std::array<const char*, 5> kButtonTones = {"red", "green", "orange", "disabled", "blue"};

// The part is switched on as it is fetched, so a setter given an empty text still activates its
// label. Handle is the widget type that the property is turned into.
template <class Handle = engine::Widget>
Handle ShowPart(const engine::Object& popup, const char* name) {
  const Handle part = popup.Property(name);
  part.SetActive(true);
  return part;
}

// The callback moves into the listener, because the builder may be a temporary that is gone by the
// time of a press. An empty callback is allowed, and a press then calls nothing.
void Bind(const engine::Button& button, std::function<void()> onClick) {
  button.OnClick().AddSingleEvent(button.GetTracked(), [onClick = std::move(onClick)] {
    if (onClick) onClick();
  });
}

engine::Button SetButton(const engine::Object& popup, const char* name, std::string_view text,
                         ButtonState state, std::function<void()> onClick) {
  const auto button = ShowPart<engine::Button>(popup, name);
  // The enum's value is the index: GREY is 3 and gives "disabled". Interactability is not set
  // here; the attribute popup's setters do that on the returned button.
  button.Set("tone", std::string(kButtonTones.at(static_cast<std::size_t>(state))));
  button.Set("caption", std::string(text));
  Bind(button, std::move(onClick));
  return button;
}

}  // namespace

engine::Template GenericPopupManager::GetGenericPopup() { return Prefabs::GENERIC_POPUP; }
engine::Template GenericPopupManager::GetAttributePopup() { return Prefabs::ATTRIBUTE_POPUP; }

GenericPopupBasicBuilder& GenericPopupBasicBuilder::SetHeading(std::string_view text) {
  ShowPart<engine::Text>(popup, "titleLabel").SetText(text);
  return *this;
}

GenericPopupBasicBuilder& GenericPopupBasicBuilder::SetDescription(std::string_view text) {
  ShowPart<engine::Text>(popup, "descriptionText").SetText(text);
  return *this;
}

GenericPopupBasicBuilder& GenericPopupBasicBuilder::SetLeftButton(std::string_view text, ButtonState state,
                                                                  std::function<void()> onClick) {
  SetButton(popup, "leftButton", text, state, std::move(onClick));
  return *this;
}

GenericPopupBasicBuilder& GenericPopupBasicBuilder::SetRightButton(std::string_view text, ButtonState state,
                                                                   std::function<void()> onClick) {
  SetButton(popup, "rightButton", text, state, std::move(onClick));
  return *this;
}

GenericPopupBasicBuilder& GenericPopupBasicBuilder::SetSingleLongButton(std::string_view text,
                                                                        ButtonState state,
                                                                        std::function<void()> onClick) {
  // The long button is the left one with this property set, so a later SetLeftButton would
  // overwrite its text, tone and callback.
  popup.Set("hasLongButton", true);
  return SetLeftButton(text, state, std::move(onClick));
}

GenericPopupBasicBuilder& GenericPopupBasicBuilder::OnClose(std::function<void()> closeCallback) {
  popup.Set("closable", true);
  // Fetched without ShowPart, since the property set above governs whether it shows.
  Bind(popup.Property("closeButton"), std::move(closeCallback));
  return *this;
}

AttributeCardPopupBuilder& AttributeCardPopupBuilder::SetTitle(std::string_view text) {
  ShowPart<engine::Text>(popup, "titleLabel").SetText(text);
  return *this;
}

AttributeCardPopupBuilder& AttributeCardPopupBuilder::SetSubHeading(std::string_view text,
                                                                    SubHeadingStyle style) {
  // The style's value picks the pair: ORANGE is 1 and gives an orange background with white text.
  const SubHeadingColors& colors = kSubHeadingColors.at(static_cast<std::size_t>(style));
  ShowPart<engine::Graphic>(popup, "subHeading").SetColor(colors.background);
  const auto label = ShowPart<engine::Text>(popup, "subHeadingText");
  label.SetColor(colors.text);
  label.SetText(text);
  // Comes last, so that the layout is worked out from the new text.
  label.LayOutNow();
  return *this;
}

AttributeCardPopupBuilder& AttributeCardPopupBuilder::SetLeftButton(std::string_view text, ButtonState state,
                                                                    std::function<void()> onClick) {
  // GREY switches the button off and the other states switch it on, so a later call with another
  // state makes it pressable again.
  SetButton(popup, "leftButton", text, state, std::move(onClick)).SetInteractable(state != ButtonState::GREY);
  return *this;
}

AttributeCardPopupBuilder& AttributeCardPopupBuilder::SetRightButton(std::string_view text, ButtonState state,
                                                                     std::function<void()> onClick) {
  SetButton(popup, "rightButton", text, state, std::move(onClick))
      .SetInteractable(state != ButtonState::GREY);
  return *this;
}

AttributeCardPopupBuilder& AttributeCardPopupBuilder::SetCard(const engine::Widget& card) {
  // The card may bring a position and scale from its former parent. Both are reset after the move,
  // so it sits at the slot's origin in full size.
  card.SetParent(ShowPart(popup, "card"));
  card.SetLocalPosition({});
  card.SetScale(1);
  return *this;
}

// Unlike the generic popup's method, this sets no "closable" property and only binds the callback.
AttributeCardPopupBuilder& AttributeCardPopupBuilder::OnClose(std::function<void()> onClick) {
  Bind(popup.Property("closeButton"), std::move(onClick));
  return *this;
}

AttributeCardPopupBuilder& AttributeCardPopupBuilder::CompareAttribute(engine::Ref<HoldButton>& button) {
  button = ShowPart(popup, "compareAttribute").Get<HoldButton>();
  return *this;
}

// The slider is written to the caller's variable, which leaves the return value free for chaining.
AttributeCardPopupBuilder& AttributeCardPopupBuilder::ShowRow(const char* name, engine::Slider& row) {
  row = ShowPart<engine::Slider>(popup, name);
  return *this;
}
