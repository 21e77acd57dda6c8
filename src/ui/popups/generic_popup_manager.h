#pragma once

#include <functional>
#include <string_view>

#include "engine/canvas/widgets.h"
#include "ui/widgets/hold_button.h"

// Builders that fill the two all-purpose popups, once the popup stack has opened them:
//
//   const auto popup = UI::DependencyManager::instance->OpenPopup(GenericPopupManager::GetGenericPopup(),
//   true); GenericPopupManager::PopupBasicBuilder(popup).SetHeading(title).SetSingleLongButton(ok,
//   ButtonState::GREEN, f);
//
// A callback lives as long as the popup: wrap one that needs its caller in WhileAlive.

enum class ButtonState { RED, GREEN, ORANGE, GREY, BLUE };

// A heading, a text and up to two buttons.
class GenericPopupBasicBuilder {
 public:
  explicit GenericPopupBasicBuilder(engine::Object popup) : popup(std::move(popup)) {}

  GenericPopupBasicBuilder& SetHeading(std::string_view text);
  GenericPopupBasicBuilder& SetDescription(std::string_view text);
  GenericPopupBasicBuilder& SetLeftButton(std::string_view text, ButtonState state,
                                          std::function<void()> onClick);
  GenericPopupBasicBuilder& SetRightButton(std::string_view text, ButtonState state,
                                           std::function<void()> onClick);
  GenericPopupBasicBuilder& SetSingleLongButton(std::string_view text, ButtonState state,
                                                std::function<void()> onClick);
  // Shows the close button.
  GenericPopupBasicBuilder& OnClose(std::function<void()> closeCallback);

 private:
  engine::Object popup;
};

// A card with its attribute rows. A GREY button cannot be pressed here.
class AttributeCardPopupBuilder {
 public:
  enum class SubHeadingStyle { BLUE, ORANGE, PURPLE };

  explicit AttributeCardPopupBuilder(engine::Object popup) : popup(std::move(popup)) {}

  AttributeCardPopupBuilder& SetTitle(std::string_view text);
  AttributeCardPopupBuilder& SetSubHeading(std::string_view text, SubHeadingStyle style);
  AttributeCardPopupBuilder& SetLeftButton(std::string_view text, ButtonState state,
                                           std::function<void()> onClick);
  AttributeCardPopupBuilder& SetRightButton(std::string_view text, ButtonState state,
                                            std::function<void()> onClick);
  AttributeCardPopupBuilder& SetCard(const engine::Widget& card);
  AttributeCardPopupBuilder& OnClose(std::function<void()> onClick);

  // Each shows its part and hands it to the caller to fill.
  AttributeCardPopupBuilder& CompareAttribute(engine::Ref<HoldButton>& button);
  AttributeCardPopupBuilder& SetPower(engine::Slider& row) { return ShowRow("powerPopupAttribute", row); }
  AttributeCardPopupBuilder& SetAccuracy(engine::Slider& row) {
    return ShowRow("accuracyPopupAttribute", row);
  }
  AttributeCardPopupBuilder& SetCurve(engine::Slider& row) { return ShowRow("curvePopupAttribute", row); }
  AttributeCardPopupBuilder& SetGoalkeeping(engine::Slider& row) {
    return ShowRow("goalkeepingPopupAttribute", row);
  }

 private:
  AttributeCardPopupBuilder& ShowRow(const char* name, engine::Slider& row);

  engine::Object popup;
};

namespace GenericPopupManager {

engine::Template GetGenericPopup();
engine::Template GetAttributePopup();

inline GenericPopupBasicBuilder PopupBasicBuilder(const engine::Object& popup) {
  return GenericPopupBasicBuilder(popup);
}
inline AttributeCardPopupBuilder AttributePopupBuilder(const engine::Object& popup) {
  return AttributeCardPopupBuilder(popup);
}

}  // namespace GenericPopupManager
