#include "economy/consumables/consumable_manager.h"

#include "ads_analytics/analytics/customise_events.h"
#include "core/records/asset_keys/non_retina.h"
#include "core/records/protocol/network_constants.h"
#include "core/records/protocol/switch_turn.h"
#include "net/requests/request_handler_manager.h"
#include "ui/language/language_utils.h"
#include "ui/popups/dependency_manager.h"
#include "ui/sound/audio_constants.h"
#include "ui/sound/sound.h"

REGISTER_BEHAVIOUR(ConsumableManager);

namespace {

constexpr int kDataToProcess = 2;
constexpr char kPopup[] = "Prefabs/ZureVodor/Customise/ConsumablePopup";
// The categories shown, in order; the i-th block takes the i-th title.
constexpr std::array kControlNode{CategoryType::SPECIAL_SHOT, CategoryType::BOOSTERS,
                                  CategoryType::SPECIAL_EFFECTS};
constexpr std::array<std::string_view, 3> kCategoryTitles{"Special_Shots_Title", "Boosters_Title",
                                                          "Effects_Title"};
constexpr float kHeaderSize = 44;
constexpr float kBottomSize = 10;
constexpr float kCellHeight = 146;
constexpr int kColumns = 3;
constexpr Color kOwnedColor = Color::FromRgb(0xFFFFFF);
constexpr Color kMissingColor{0.89f, 0.11f, 0.11f, 1};

// By ShotType: the category that the match gives each, and the names of its texts and picture.
struct Described {
  int id;
  CategoryType category;
  std::string_view name;
};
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

void OpenPopup(const ConsumableInfo& info) {
  Sound::Play(AudioConstants::NAVIGATION);
  const auto popups = UI::DependencyManager::instance;
  const engine::Object popup = popups->OpenPopup(kPopup, true);
  popup.Set("title", LanguageUtils::GetLocaleString(info.nameKey));
  popup.Property("descriptionText")
      .As<engine::Text>()
      .SetText(LanguageUtils::GetLocaleString(info.descriptionKey));
  popup.Property("iconImage").As<engine::Image>().SetPicture(info.picture);
}

}  // namespace

void ConsumableManager::OnCreate() {
  if (Instance && Instance.Get() != this) Instance->GetObject().Destroy();
  Instance = this;
}

void ConsumableManager::OnStart() {
  SetBehaviour(ManagerState::FETCHING_DATA);
  StartRoutine(LoadDescriptions());
  RequestHandlerManager::SendRequest(NetworkConstants::GET_INVENTORY);
}

void ConsumableManager::OnDestroy() {
  if (Instance.Get() == this) Instance = {};
}

engine::Routine ConsumableManager::LoadDescriptions() {
  co_await engine::NextFrame();
  consumablesList.assign(kControlNode.size(), {});
  for (std::size_t block = 0; block < kControlNode.size(); ++block) {
    for (const Described& described : kConsumables) {
      if (described.category != kControlNode[block]) continue;
      const std::string name(described.name);
      consumablesList[block].push_back({described.id, static_cast<int>(described.category),
                                        "Consumable_" + name, "Consumable_" + name + "_Info",
                                        std::string(NonRetina::consumableFolder) + name});
    }
  }
  Arrived();
}

void ConsumableManager::SetData(std::vector<ConsumableObject> consumableObjects) {
  if (consumableData) return;
  consumableData = std::move(consumableObjects);
  Arrived();
}

void ConsumableManager::Arrived() {
  if (++currentProcess >= kDataToProcess) SetBehaviour(ManagerState::SHOWING_DATA);
}

void ConsumableManager::SetBehaviour(ManagerState newState) {
  state = newState;
  const bool showing = state == ManagerState::SHOWING_DATA;
  loading.SetActive(!showing);
  scrollView.SetActive(showing);
  if (!showing) {
    currentProcess = 0;
    return;
  }
  std::vector<std::pair<std::string, int>> counts;
  for (std::size_t index = 0; index < consumablesList.size(); ++index) ShowCategory(index);
  for (const auto& block : consumablesList) {
    for (const ConsumableInfo& info : block) {
      const auto owned = std::ranges::find_if(*consumableData, [&](const ConsumableObject& record) {
        return record.consumableId == info.itemId && record.consumableType == info.category;
      });
      counts.emplace_back(info.nameKey, owned == consumableData->end() ? 0 : owned->consumableCount);
    }
  }
  FirebaseUtilsUI::CustomiseEvents::SpecialShotTabEvent(counts);
}

void ConsumableManager::ShowCategory(std::size_t index) {
  const std::vector<ConsumableInfo>& cards = consumablesList[index];
  const engine::Object block = engine::Instantiate(categoryPrefab, categoryParent);
  block.SetName(fmt::format("category{}", index));
  const int rows = (static_cast<int>(cards.size()) + kColumns - 1) / kColumns;
  const float height = kHeaderSize + static_cast<float>(rows) * kCellHeight + kBottomSize;
  block.Set("height", cards.empty() ? kHeaderSize + 40 + kBottomSize : height);
  block.Set("title", LanguageUtils::GetLocaleString(kCategoryTitles.at(index)));
  const auto grid = block.Property("cards").As<engine::Object>();
  for (const ConsumableInfo& info : cards) {
    const auto card = engine::Instantiate(cardPrefab, grid).As<engine::Button>();
    card.SetName(info.nameKey);
    card.Set("title", LanguageUtils::GetLocaleString(info.nameKey));
    card.Set("picture", info.picture);
    // Matched by id and by the block's category.
    const auto owned = std::ranges::find_if(*consumableData, [&](const ConsumableObject& record) {
      return record.consumableId == info.itemId &&
             record.consumableType == static_cast<int>(kControlNode[index]);
    });
    const bool known = owned != consumableData->end();
    card.Set("count", fmt::format("X{}", known ? owned->consumableCount : 0));
    card.Set("countColor", known ? kOwnedColor : kMissingColor);
    card.OnClick().AddSingleEvent(this, [info] { OpenPopup(info); });
  }
}
