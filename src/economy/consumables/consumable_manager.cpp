/*
 * Shows the player's consumables in blocks by category, once the descriptions and the inventory
 * are both in. ConsumableManager starts the two loads together, and each reports through Arrived,
 * which counts them and switches SetBehaviour from the loading view to the list. There the owned
 * records are matched to the descriptions, and each block gets a ConsumableCategorySetter that
 * makes its cards. A ConsumableCard keeps its own copy of the data and passes it to a
 * ConsumablePopup when tapped.
 */
#include "economy/consumables/consumable_manager.h"

#include "ads_analytics/analytics/customise_events.h"
#include "core/records/asset_keys/non_retina.h"
#include "core/records/protocol/network_constants.h"
#include "net/requests/request_handler_manager.h"
#include "ui/language/language_utils.h"
#include "ui/popups/dependency_manager.h"
#include "ui/sound/audio_constants.h"
#include "ui/sound/sound.h"

REGISTER_BEHAVIOUR(ConsumableManager);
REGISTER_BEHAVIOUR(ConsumableCategorySetter);
REGISTER_BEHAVIOUR(ConsumableCard);
REGISTER_BEHAVIOUR(ConsumablePopup);

namespace {

// Picked by the block's position, not by its category, so the order must follow ControlNode. A
// fourth block would make at throw.
constexpr std::array<std::string_view, 3> kCategoryTitles{"Special_Shots_Title", "Boosters_Title",
                                                          "Effects_Title"};

// By ShotType: the category that the match gives each, and the names of its texts and picture.
struct Described {
  int id;
  CategoryType category;
  std::string_view name;
};
// The order here is the order of the cards within a block. The name rabona gives the text keys
// Consumable_rabona and Consumable_rabona_Info, and the picture rabona in the consumable folder.
constexpr std::array<Described, 10> kConsumables{{
    {2, CategoryType::SPECIAL_SHOT, "rabona"},
    {3, CategoryType::SPECIAL_SHOT, "shoe_lace"},
    {4, CategoryType::SPECIAL_SHOT, "switch"},
    {5, CategoryType::SPECIAL_EFFECTS, "hologram"},
    {6, CategoryType::SPECIAL_EFFECTS, "camouflage"},
    {7, CategoryType::BOOSTERS, "power_shot"},
    {8, CategoryType::BOOSTERS, "accuracy_shot"},
    {9, CategoryType::BOOSTERS, "curve_shot"},
    {10, CategoryType::SPECIAL_EFFECTS, "smoke"},
    {11, CategoryType::SPECIAL_EFFECTS, "wall"},
}};

}  // namespace

void ConsumableManager::OnCreate() {
  if (Instance && Instance.Get() != this) Instance->GetObject().Destroy();
  Instance = this;
}

// The fetching state comes first because it sets the count of arrivals to nought. Set after the
// loads had begun, it could wipe out one that had already come.
void ConsumableManager::OnStart() {
  SetBehaviour(ManagerState::FETCHING_DATA);
  StartRoutine(LoadDescriptions());
  RequestHandlerManager::SendRequest(NetworkConstants::GET_INVENTORY);
}

// A newer manager may have taken Instance before this one is destroyed, and clearing it then would
// lose the new one.
void ConsumableManager::OnDestroy() {
  if (Instance.Get() == this) Instance = {};
}

engine::Routine ConsumableManager::LoadDescriptions() {
  co_await engine::NextFrame();
  consumablesList.assign(ControlNode.size(), {});
  for (std::size_t block = 0; block < ControlNode.size(); ++block) {
    for (const Described& described : kConsumables) {
      if (described.category != ControlNode[block]) continue;
      const std::string name(described.name);
      consumablesList[block].push_back({.ItemID = described.id,
                                        .Category = described.category,
                                        .ItemName = "Consumable_" + name,
                                        .Description = "Consumable_" + name + "_Info",
                                        .ImageSprite = std::string(NonRetina::consumableFolder) + name});
    }
  }
  Arrived();
}

void ConsumableManager::SetData(std::vector<ConsumableObject> consumableObjects) {
  // Only the first inventory is taken. A second one would count as another arrival and build the
  // blocks again below the first ones. An empty inventory still counts as data, and its cards show
  // X0.
  if (consumableData) return;
  consumableData = std::move(consumableObjects);
  Arrived();
}

void ConsumableManager::Arrived() {
  if (++currentProcess >= DataToProcess) SetBehaviour(ManagerState::SHOWING_DATA);
}

// Showing the data reads consumableData without a check, so it must come only after SetData has
// filled it.
void ConsumableManager::SetBehaviour(ManagerState newState) {
  state = newState;
  const bool showing = state == ManagerState::SHOWING_DATA;
  loading.SetActive(!showing);
  scrollView.SetActive(showing);
  if (!showing) {
    currentProcess = 0;
    return;
  }
  // Matched by id and by the block's category.
  for (std::size_t block = 0; block < consumablesList.size(); ++block) {
    for (ConsumableScriptableObject& consumable : consumablesList[block]) {
      const auto owned = std::ranges::find_if(*consumableData, [&](const ConsumableObject& record) {
        return record.consumableId == consumable.ItemID &&
               record.consumableType == static_cast<int>(ControlNode[block]);
      });
      // A consumable with no matching record keeps its Data empty. Its card then shows X0 in
      // RedColor, and the event below reports it with a count of 0.
      if (owned != consumableData->end()) consumable.Data = *owned;
    }
  }
  std::vector<std::pair<int, int>> counts;
  for (std::size_t block = 0; block < consumablesList.size(); ++block) {
    const auto setter = engine::Instantiate<ConsumableCategorySetter>(categoryPrefab, categoryParent);
    setter->GetObject().SetName(fmt::format("category{}", block));
    setter->SetCategory(consumablesList[block], LanguageUtils::GetLocaleString(kCategoryTitles.at(block)));
    for (const ConsumableScriptableObject& consumable : consumablesList[block])
      counts.emplace_back(consumable.ItemID, consumable.Data ? consumable.Data->consumableCount : 0);
  }
  FirebaseUtilsUI::CustomiseEvents::SpecialShotTabEvent(counts);
}

void ConsumableCategorySetter::SetCategory(const std::vector<ConsumableScriptableObject>& cards,
                                           const std::string& categoryName) {
  // Rounds up to whole rows: if gridColumns were 3, 4 cards would give (4 + 3 - 1) / 3 = 2 rows, 3
  // cards would give 1, and an empty block 0, leaving just the header and bottom.
  const int rows = (static_cast<int>(cards.size()) + gridColumns - 1) / gridColumns;
  const float height = HeaderSize + static_cast<float>(rows) * gridCellHeight + BottomSize;
  base::log::Debug("The block {} is {} high", categoryName, height);
  GetObject().Set("height", height);
  categoryTitle.SetText(categoryName);
  for (const ConsumableScriptableObject& cardData : cards) {
    const auto card = engine::Instantiate<ConsumableCard>(cardPrefab, cardHolder);
    card->GetObject().SetName(cardData.ItemName);
    card->SetCard(cardData);
  }
}

void ConsumableCard::OnCreate() { cardButton.OnClick().Add(this, &ConsumableCard::OpenPopup); }

void ConsumableCard::SetCard(const ConsumableScriptableObject& cardData) {
  info = cardData;
  titleText.SetText(LanguageUtils::GetLocaleString(info.ItemName));
  itemImage.SetPicture(info.ImageSprite);
  SetCount(info.Data);
}

void ConsumableCard::SetCount(const std::optional<ConsumableObject>& obj) {
  countText.SetText(fmt::format("X{}", obj ? obj->consumableCount : 0));
  countText.SetColor(obj ? GreenColor : RedColor);
}

void ConsumableCard::OpenPopup() {
  Sound::Play(AudioConstants::NAVIGATION);
  const auto popups = UI::DependencyManager::instance;
  if (!popups) return;
  if (const auto popup = popups->OpenPopup<ConsumablePopup>(popupPrefab, true)) popup->SetPopup(info);
}

void ConsumablePopup::SetPopup(const ConsumableScriptableObject& popupData) {
  data = popupData;
  titleText.SetText(LanguageUtils::GetLocaleString(data.ItemName));
  descriptionText.SetText(LanguageUtils::GetLocaleString(data.Description));
  iconImage.SetPicture(data.ImageSprite);
  // Drops the handler of an earlier SetPopup on the same popup, which would otherwise run beside
  // the new one and close twice.
  closeButton.OnClick().RemoveAll(this);
  closeButton.OnClick().Add(this, [this] {
    Sound::Play(AudioConstants::NAVIGATION_1);
    if (const auto popups = UI::DependencyManager::instance) popups->ClosePopup(GetObject());
  });
}
