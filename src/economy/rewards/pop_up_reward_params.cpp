#include "economy/rewards/pop_up_reward_params.h"

#include "base/text.h"
#include "engine/assets/localisation.h"
#include "ui/language/language_utils.h"

namespace PopUpRewardConstants {
namespace {

std::string Text(std::string_view key) { return LanguageUtils::GetLocaleString(key); }
std::string Upper(std::string_view key) { return engine::LocaliseUpper(Text(key)); }

Presets Build() {
  using enum PopUpRewardTypeEnum;
  const std::string triple =
      "<size=40>" + engine::LocaliseUpper(LanguageUtils::GetSmartString("Get_Count_X", {{"count", "3"}})) +
      "</size>\n";
  // The name stands where the language puts it: "{0} CARD", "CARTA DE {0}", "КАРТА «{0}»".
  const std::string card =
      engine::LocaliseUpper(LanguageUtils::GetSmartString("Season_Attribute_Card", {{"name", "{0}"}}));
  const std::string claimCard = "<size=44>" + Upper("CLAIM_CARD") + "</size>";
  const auto upgradeTo = [](std::string_view bag) {
    return "<size=40>" + Upper("UPGRADE_TO") + "</size>\n<size=44>" + Upper(bag) + "</size>";
  };
  Presets presets;
  // The button's {0} is the whole count, "6,000 Coins", which the language words by the number.
  presets.COINS_PARAMS = {COINS, "{0} <sprite=0>", triple + "<size=48><b>{0}</b> <sprite=0></size>", 3, true};
  presets.GEM_PARAMS = {GEMS, "{0} <sprite=1>", triple + "<size=48><b>{0}</b> <sprite=1></size>", 3, true};
  presets.BASIC_BAG_PARAMS = {BASIC_BAG, Upper("BASIC_BAG"), upgradeTo("ADVANCE_BAG"), 1, true};
  presets.ADVANCE_BAG_PARAMS = {ADVANCE_BAG, Upper("ADVANCE_BAG"), upgradeTo("PRO_BAG"), 1, true};
  presets.PRO_BAG_PARAMS = {PRO_BAG, Upper("PRO_BAG"), Upper("CLAIM") + " " + Upper("PRO_BAG"), 0, false};
  presets.COSTUME_CARD_PARAMS = {COSTUME_CARD, card, claimCard, 0, false};
  presets.BALL_CARD_PARAMS = {BALL_CARD, card, claimCard, 1, false};
  presets.ATTRIBUTE_CARD_PARAMS = {ATTRIBUTE_CARD, card, claimCard, 1, false};
  presets.SPIN_WHEEL_PARAMS = {SPIN_WHEEL, Upper("SPIN_WHEEL"),
                               "<size=44>" + Upper("CLAIM") + " " + Upper("SPIN_WHEEL") + "</size>", 0,
                               false};
  // A word this short is never shrunk to fit its button: it is drawn as large as the reward's name above it,
  // where the offers' own size would draw it at twice the popup's title.
  presets.FREE_REWARD_BUTTON_TEXT = "<size=30><b>" + Upper("CLAIM") + "</b> ";
  return presets;
}

}  // namespace

const Presets& Get() {
  // Built again when the player has chosen another language since: their words are in it.
  static std::string locale;
  static Presets presets;
  if (locale.empty() || locale != engine::SelectedLocale()) {
    presets = Build();
    locale = engine::SelectedLocale();
  }
  return presets;
}

std::string Format(std::string_view text, std::string_view value) {
  std::string formatted(text);
  for (auto at = formatted.find("{0}"); at != std::string::npos;
       at = formatted.find("{0}", at + value.size())) {
    formatted.replace(at, 3, value);
  }
  return formatted;
}

}  // namespace PopUpRewardConstants
