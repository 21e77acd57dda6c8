/*
 * Turns wheel prizes into the text and picture that show them, and reads a stored prize back from
 * its JSON text. LookOf hands the prize to the Looks overload for its type, which leaves the
 * picture empty when none fits. GetReward picks the record type by the stored number and answers
 * every failure with a log entry and no prize, so callers must handle an empty result.
 */
#include "progression/spin_wheel/spin_rewards.h"

#include <array>

#include "base/bounds.h"
#include "base/log.h"
#include "base/record.h"
#include "base/text.h"
#include "core/records/asset_keys/non_retina.h"
#include "core/session/data_manager.h"
#include "engine/assets/localisation.h"
#include "engine/assets/picture.h"
#include "ui/language/language_utils.h"

namespace SpinWheel {

namespace {

// Indexed by a prize's `stack`, so the order matters: 0 is small, 1 medium and 2 large. kGems
// follows the same order.
constexpr std::array<std::string_view, 3> kCoins{NonRetina::coinSmall, NonRetina::coinMedium,
                                                 NonRetina::coinLarge};
constexpr std::array<std::string_view, 3> kGems{NonRetina::gemSmall, NonRetina::gemMedium,
                                                NonRetina::gemLarge};

// The name of an outfit item's kind, by the first three characters of its id.
std::string KindName(std::string_view id) {
  // An id shorter than three characters is taken whole, matches no kind and yields an empty name.
  const std::string_view kind = id.substr(0, 3);
  const std::string_view key = kind == "102"   ? "AVATARS"
                               : kind == "104" ? "TSHIRTS"
                               : kind == "105" ? "SHORTS"
                               : kind == "106" ? "SOCKS"
                               : kind == "107" ? "SHOES"
                               : kind == "108" ? "GLOVES"
                                               : "";
  return key.empty() ? std::string() : LanguageUtils::GetLocaleString(key);
}

std::string ItemName(std::string_view id) {
  const std::string key = "Shop_Item_" + std::string(id);
  // An empty result tells the caller to try the next name. The key is looked up in the default
  // locale first, so an item without an entry is not localised at all.
  if (id.empty() || !engine::FindText(key, engine::kDefaultLocale)) return {};
  return engine::Localise(key);
}

// The visitor for std::visit: each alternative of SpinObject needs an overload here.
struct Looks {
  PrizeLook operator()(const CurrencyReward& prize) const {
    const auto& pictures = prize.type == 1 ? kGems : kCoins;
    PrizeLook look{.text = engine::LocaliseNumber(prize.amount), .framed = false, .isCurrency = true};
    // Type 1 with stack 2 shows the large gem. An unknown type falls to kCoins above but fails
    // this check, so it shows its amount without a picture, as does a stack of 3.
    if (prize.stack >= 0 && prize.stack < std::ssize(pictures) && (prize.type == 0 || prize.type == 1))
      look.picture = pictures[static_cast<std::size_t>(prize.stack)];
    return look;
  }
  PrizeLook operator()(const BagReward& prize) const {
    PrizeLook look{.text = engine::LocaliseUpper(
                       LanguageUtils::GetSmartString("TIER", {{"tier", std::to_string(prize.tier)}}))};
    // A negative index means an unknown bag: the tier text still shows, without a picture.
    if (const int bag = DataManager::UIData::GetBagType(prize.type); bag >= 0)
      look.picture = NonRetina::bags[static_cast<std::size_t>(bag)];
    return look;
  }
  PrizeLook operator()(const ItemReward& prize) const {
    // The name that the data holds is English: the item is named by its id in the player's language, or by
    // its kind where the tables have no name for it.
    std::string name = ItemName(prize.id);
    if (name.empty()) name = KindName(prize.id);
    // Pictures are foldered by kind: an id of 104007 is looked for in 104/104007 under the outfits
    // folder.
    std::string picture = std::string(NonRetina::outfitsFolder) + prize.id.substr(0, 3) + "/" + prize.id;
    // The server names the item: one that this build has no picture for shows none.
    if (!engine::Picture::Load(picture)) picture.clear();
    return {.text = name.empty() ? prize.name : name, .picture = std::move(picture)};
  }
};

}  // namespace

PrizeLook LookOf(const SpinObject& prize) { return std::visit(Looks{}, prize); }

std::optional<SpinObject> GetReward(const DeserialiseReward& stored) {
  try {
    const base::Json json = base::ParseJson(stored.rewardJson);
    // There is no default case: a number that matches no kind drops out of the switch to the log
    // line below.
    switch (static_cast<SpinRewardType>(stored.type)) {
      case SpinRewardType::Currency: {
        // A rewarded ad multiplies the prize before it joins the balance.
        const auto prize = base::FromJson<CurrencyReward>(json);
        // Both 0 and kMostPrize are accepted. An amount outside is refused, not clamped.
        if (prize.amount >= 0 && prize.amount <= base::bounds::kMostPrize) return prize;
        base::log::Error("A stored prize of {} is out of range", prize.amount);
        return std::nullopt;
      }
      case SpinRewardType::Bag: return base::FromJson<BagReward>(json);
      case SpinRewardType::VirtualItem: return base::FromJson<ItemReward>(json);
    }
    base::log::Error("type value incorrect");
  } catch (const std::exception& error) {
    base::log::Error("An unreadable stored prize: {}", error.what());
  }
  return std::nullopt;
}

std::string CapitalizeFirstLetter(std::string_view text) {
  if (text.empty() || text.find_first_not_of("0123456789,.  -+") == std::string_view::npos)
    return std::string(text);
  // The first character can take several bytes, so the rest is cut at first.size() and not at 1.
  // "10 GEMS" becomes "10 gems".
  const std::string first = base::FirstCharacters(text, 1);
  return engine::LocaliseUpper(first) + engine::LocaliseLower(text.substr(first.size()));
}

}  // namespace SpinWheel
