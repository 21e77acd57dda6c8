#include "economy/card_shop/card_shop.h"

#include "core/records/asset_keys/non_retina.h"
#include "core/records/ui_constants.h"
#include "core/session/data_manager.h"
#include "economy/transactions/transaction_handler.h"
#include "engine/assets/localisation.h"
#include "engine/time.h"
#include "ui/language/language_utils.h"

REGISTER_BEHAVIOUR(CategoryTitleSetter);
REGISTER_BEHAVIOUR(BallAttributeSetter);
REGISTER_BEHAVIOUR(AttributeProgressSetter);
REGISTER_BEHAVIOUR(SinglePurchaseSetter);
REGISTER_BEHAVIOUR(AttributePurchaseSetter);
REGISTER_BEHAVIOUR(DisplayCardSetter);
REGISTER_BEHAVIOUR(UICards);
REGISTER_BEHAVIOUR(PromotedSingleItemSetter);
REGISTER_BEHAVIOUR(PromotedMultiItemSetter);
REGISTER_BEHAVIOUR(UIPromotedCard);
REGISTER_BEHAVIOUR(ShopCategory);
REGISTER_BEHAVIOUR(UIPrompt);
REGISTER_BEHAVIOUR(Shop);
REGISTER_BEHAVIOUR(DisplayAttributeValue);

namespace {

using ItemType = CardDefinition::ItemType;

constexpr char kHighlight[] = " <color=#FFA300>";
constexpr char kActiveTick[] = "Sprites/UI/Shop/BallActiveTab";
constexpr char kSetBackground[] = "Sprites/UI/Shop/BundleBG";
constexpr char kItemBackground[] = "Sprites/UI/Shop/BundleBG2";

int AttributeIndex(const AttributeDefinition& attribute) { return static_cast<int>(attribute.attributeType); }

std::string AttributeTitle(const AttributeDefinition& attribute) {
  return LanguageUtils::GetLocaleString(UIConstants::attributesLocaliseKey.at(AttributeIndex(attribute)));
}

engine::Picture AttributePicture(const AttributeDefinition& attribute) {
  const engine::Picture card =
      engine::Picture::Load(NonRetina::attributeLocations.at(AttributeIndex(attribute)));
  if (card) return card;
  return engine::Picture::Load(NonRetina::attributeIcons.at(AttributeIndex(attribute)));
}

// The kit's pictures stand in for items whose own icons are not in the game.
std::string_view KitArt(const CardDefinition& card) {
  switch (card.tradeItemType) {
    case ItemType::Currency:
      return card.currencyDefinition.recievingCurrencyType == CurrencyDefinitions::RecievingCurrencyType::Cash
                 ? "Sprites/Icons/gem"
                 : "Sprites/Icons/coin";
    case ItemType::Ball: return "Sprites/Icons/ball";
    case ItemType::Clothing: return "Sprites/Icons/shirt";
    case ItemType::Attribute: return NonRetina::powerIcon;
    case ItemType::Set: return "Sprites/Icons/gift";
  }
  return "Sprites/Icons/gift";
}

// With the coin or the gem after it.
std::string Price(const CardDefinition& card) {
  const int sprite = card.purchaseCurrency == CardDefinition::PurchaseCurrency::CashTrade ? 1 : 0;
  return fmt::format("{} <sprite={}>", engine::LocaliseNumber(std::lround(card.price)), sprite);
}

}  // namespace

engine::Picture CardPicture(const CardDefinition& card) {
  if (card.tradeItemType == ItemType::Attribute) return AttributePicture(card.attributeDefinition);
  const engine::Picture own = engine::Picture::Load(card.GetAppropriatePath() + card.GetAppropriateItemUID());
  return own ? own : engine::Picture::Load(KitArt(card));
}

void CategoryTitleSetter::SetTitleAndDescription(std::string_view title, std::string_view description,
                                                 std::string_view promptText, bool timed,
                                                 std::int64_t openingTime) {
  Title.SetText(title);
  Desc.SetActive(!description.empty());
  if (!timed) return Desc.SetText(fmt::format("{}{}{}</color>", description, kHighlight, promptText));
  const std::int64_t span = std::abs(openingTime - base::ToUnixSeconds(engine::Now()));
  Desc.SetText(
      fmt::format("{}{}{} hr {} min</color>", description, kHighlight, span / 3600 % 24, span / 60 % 60));
}

void BallAttributeSetter::SetAttributesOfBall(const BallDefinition& ball) {
  const std::array rows{std::tuple{powerTicks, powerText, ball.ballPower},
                        std::tuple{accuracyTicks, accuracyText, ball.ballAccuracy},
                        std::tuple{curveTicks, curveText, ball.ballCurve}};
  for (const auto& [ticks, text, value] : rows) {
    ticks.DestroyChildren();
    for (int tick = 0; tick < kTicks; ++tick) {
      const engine::Object made = engine::Instantiate(attriTick, ticks);
      made.SetName(tick < value ? "activeTick" : "tick");
      if (tick < value) made.As<engine::Image>().SetPicture(kActiveTick);
    }
    text.SetText(std::to_string(value));
  }
}

void AttributeProgressSetter::SetFillAndLevel(int progressValue, int maxProgress, int level) {
  fill.SetFillAmount(maxProgress > 0 ? static_cast<float>(progressValue) / static_cast<float>(maxProgress)
                                     : 0);
  progressText.SetText(fmt::format("{} / {}", progressValue, maxProgress));
  levelText.SetText(std::to_string(level));
}

void SinglePurchaseSetter::SetSinglePurchase(const CardDefinition& card) {
  title.SetText(card.title);
  value.SetActive(!card.secondaryDesc.empty());
  value.SetText(engine::LocaliseNumberText(card.secondaryDesc));
  buttonText.SetText(Price(card));
  picture.SetPicture(CardPicture(card));
  newBadge.SetActive(card.newItem);
}

void AttributePurchaseSetter::SetAttributePurchase(CardDefinition& card) {
  const AttributeDefinition& attribute = card.attributeDefinition;
  picture.SetPicture(AttributePicture(attribute));
  card.title = AttributeTitle(attribute);
  title.SetText(card.title);
  progress->SetFillAndLevel(attribute.currentProgress, attribute.maxProgress, attribute.level);
  card.buttonText = Price(card);
}

void DisplayCardSetter::SetDisplay(const CardDefinition& card) {
  title.SetText(card.title);
  if (card.cType == CardDefinition::CardType::AttributePurchase) {
    const AttributeDefinition& attribute = card.attributeDefinition;
    attributePanel.SetActive(true);
    ballPanel.SetActive(false);
    progress->SetFillAndLevel(attribute.currentProgress, attribute.maxProgress, attribute.level);
    attributeTitle.SetText(AttributeTitle(attribute));
    picture.SetPicture(AttributePicture(attribute));
    return;
  }
  picture.SetPicture(CardPicture(card));
  const bool isBall = card.tradeItemType == ItemType::Ball;
  ballPanel.SetActive(isBall);
  if (isBall) ballAttributes->SetAttributesOfBall(card.ballDefinition);
  if (card.tradeItemType != ItemType::Attribute) attributePanel.SetActive(false);
}

void UICards::OnCreate() { button.OnClick().Add(this, &UICards::ButtonActionWrapper); }

void UICards::GetCardDefinition(const CardDefinition& definition, CardAction cardAction) {
  card = definition;
  action = std::move(cardAction);
  singleFace.SetActive(false);
  attributeFace.SetActive(false);
  displayFace.SetActive(false);
  if (card.tradeItemType == ItemType::Clothing) card.secondaryDesc = card.clothingDefinition.itemName;
  if (card.tradeItemType == ItemType::Ball) card.secondaryDesc = card.ballDefinition.itemName;
  GetObject().SetName(card.GetAppropriateItemUID());
  if (card.tradeItemType == ItemType::Attribute) {
    attributeFace.SetActive(true);
    attributeFace.GetInChildren<AttributePurchaseSetter>()->SetAttributePurchase(card);
  } else {
    singleFace.SetActive(true);
    singleFace.GetInChildren<SinglePurchaseSetter>()->SetSinglePurchase(card);
  }
}

void UICards::GetDisplayData(const CardDefinition& definition) {
  card = definition;
  singleFace.SetActive(false);
  attributeFace.SetActive(false);
  displayFace.SetActive(true);
  displayFace.GetInChildren<DisplayCardSetter>()->SetDisplay(card);
}

void UICards::ButtonActionWrapper() {
  if (action) action(card);
}

void PromotedSingleItemSetter::SetSinglePurchase(const CardDefinition& card, CardAction action) {
  title.SetText(card.title);
  picture.SetPicture(CardPicture(card));
  ballAttributes->SetAttributesOfBall(card.ballDefinition);
  buyText.SetText(Price(card));
  buyButton.OnClick().AddSingleEvent(this, [card, action] { action(card); });
}

void PromotedMultiItemSetter::SetMultiPurchase(const CardDefinition& card, CardAction action) {
  picture.SetPicture(CardPicture(card));
  title.SetText(card.title);
  description.SetText(card.secondaryDesc);
  buyText.SetText(Price(card));
  buyButton.OnClick().AddSingleEvent(this, [card, action] { action(card); });
}

void UIPromotedCard::GetCardDefinition(const CardDefinition& card, CardAction action) {
  const bool isSet = card.tradeItemType == ItemType::Set;
  singleSetter->GetObject().SetActive(!isSet);
  multiSetter->GetObject().SetActive(isSet);
  background.SetPicture(isSet ? kSetBackground : kItemBackground);
  GetObject().SetName(card.GetAppropriateItemUID());
  if (isSet) return multiSetter->SetMultiPurchase(card, std::move(action));
  singleSetter->SetSinglePurchase(card, std::move(action));
}

void ShopCategory::SetCategory(const CategoryDefinition& category, const CardAction& action) {
  GetObject().SetName(category.uid);
  textFieldProvider->SetTitleAndDescription(category.title, category.description, category.promptText,
                                            category.timed, category.openingTime);
  promotedHolder.SetActive(category.promotedCard.has_value());
  if (category.promotedCard) {
    engine::Instantiate<UIPromotedCard>(promotedCardTemplate, promotedHolder)
        ->GetCardDefinition(*category.promotedCard, action);
  }
  for (const CardDefinition& card : category.cards) {
    engine::Instantiate<UICards>(cardTemplate, cardHolder)->GetCardDefinition(card, action);
  }
}

void UIPrompt::OnCreate() {
  button.OnClick().Add(this, &UIPrompt::ButtonActionWrapper);
  closeButton.OnClick().Add(this, &UIPrompt::DeleteSelf);
}

void UIPrompt::SetPrompt(const CardDefinition& definition, CardAction cardAction) {
  card = definition;
  action = std::move(cardAction);
  title.SetText(card.title);
  details.SetText(card.secondaryDesc);
  buttonText.SetText(card.buttonText.empty() ? Price(card) : card.buttonText);
  cardHolder.DestroyChildren();
  engine::Instantiate<UICards>(cardTemplate, cardHolder)->GetDisplayData(card);
}

void UIPrompt::ButtonActionWrapper() {
  if (action) action(card);
}

void UIPrompt::DeleteSelf() {
  if (const engine::Object panel = GetObject().Parent()) panel.SetActive(false);
  GetObject().Destroy();
}

void Shop::OnStart() {
  catDef = DataManager::UIData::shopTable.categories;
  for (const CategoryDefinition& category : catDef) CreateSection(category);
}

void Shop::CreateSection(const CategoryDefinition& category) {
  engine::Instantiate<ShopCategory>(shopCategory, categorySpawnTransform)
      ->SetCategory(category, [this](const CardDefinition& card) { InvokeViaButton(card); });
}

void Shop::InvokeViaButton(const CardDefinition& card) {
  if (!card.opensPrompt) return HandleTransaction(card);
  base::log::Debug("Prompt Opened");
  OpenPrompt(card);
}

void Shop::OpenPrompt(const CardDefinition& card) {
  promptPanel.SetActive(true);
  promptPanel.DestroyChildren();
  engine::Instantiate<UIPrompt>(uiPrompt, promptPanel)->SetPrompt(card, [this](const CardDefinition& chosen) {
    HandleTransaction(chosen);
  });
}

void Shop::HandleTransaction(const CardDefinition& card) {
  base::log::Debug("Buying Item");
  base::log::Debug("Trade Item Type {}", static_cast<int>(card.tradeItemType));
  if (const auto handler = TransactionHandler::Instance()) {
    handler->BuyItem(card, [](bool result) { base::log::Debug("ShopCallBack Called: {}", result); });
  }
}

void DisplayAttributeValue::OnStart() { valueText.SetText(fmt::format("{} / 3", image.FillAmount())); }
