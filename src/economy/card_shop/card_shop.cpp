/*
 * Takes the server's table of categories and cards, checks and words it, stores it in
 * DataManager::UIData::shopTable and builds the screen from it. CardShop::Open sends the request,
 * and Receive handles the answer by refreshing the open Shop or creating one. Shop makes a
 * ShopCategory for each category, which makes the cards and hands each the same CardAction. A tap
 * runs that action back in Shop, which opens a UIPrompt or goes straight to HandleTransaction. A
 * successful purchase asks for the table again.
 */
#include "economy/card_shop/card_shop.h"

#include "core/records/asset_keys/non_retina.h"
#include "core/records/asset_keys/prefabs.h"
#include "core/records/protocol/network_constants.h"
#include "core/records/ui_constants.h"
#include "core/session/data_manager.h"
#include "economy/shop/shop_transaction_handler.h"
#include "economy/transactions/transaction_handler.h"
#include "engine/assets/localisation.h"
#include "engine/time.h"
#include "net/requests/request_handler_manager.h"
#include "ui/home/home_dependency_manager.h"
#include "ui/home/tab_switch.h"
#include "ui/language/language_utils.h"
#include "ui/popups/dependency_manager.h"
#include "ui/sound/audio_constants.h"
#include "ui/sound/sound.h"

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
REGISTER_BEHAVIOUR(CardShopButton);

namespace {

using ItemType = CardDefinition::ItemType;

// The leading space parts the highlighted text from the description before it. The tag is left
// open, so whoever uses it adds the closing one.
constexpr char kHighlight[] = " <color=#FFA300>";
constexpr char kActiveTick[] = "Sprites/UI/Shop/BallActiveTab";
constexpr char kSetBackground[] = "Sprites/UI/Shop/BundleBG";
constexpr char kItemBackground[] = "Sprites/UI/Shop/BundleBG2";

// The enum's number is the index into the tables of names and pictures, so their order must follow
// AttributeType. IsSound lets only 0 to 3 through from the server.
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
  // Sprite 1 is the gem and 0 the coin. Rounding is for show only: a price of 99.6 reads as 100,
  // while HandleTransaction compares the unrounded price with the balance.
  const int sprite = card.purchaseCurrency == CardDefinition::PurchaseCurrency::CashTrade ? 1 : 0;
  return fmt::format("{} <sprite={}>", engine::LocaliseNumber(std::lround(card.price)), sprite);
}

// What a card gives, as the prompt says it: a pack of coins or gems with its currency's mark after the
// amount, as the shop writes every amount of money.
std::string PromptDetails(const CardDefinition& card) {
  if (card.tradeItemType != ItemType::Currency) return card.secondaryDesc;
  // The mark follows the currency received, where Price follows the currency paid: a pack of 500
  // gems bought with coins reads 500 with sprite 1, and its price carries sprite 0.
  const int sprite =
      card.currencyDefinition.recievingCurrencyType == CurrencyDefinitions::RecievingCurrencyType::Cash ? 1
                                                                                                        : 0;
  return fmt::format("{} <sprite={}>", engine::LocaliseNumber(card.currencyDefinition.value), sprite);
}

}  // namespace

// Attribute cards have their own lookup. The rest load by path and uid, and KitArt steps in only
// when that load gives no picture.
engine::Picture CardPicture(const CardDefinition& card) {
  if (card.tradeItemType == ItemType::Attribute) return AttributePicture(card.attributeDefinition);
  const engine::Picture own = engine::Picture::Load(card.GetAppropriatePath() + card.GetAppropriateItemUID());
  return own ? own : engine::Picture::Load(KitArt(card));
}

// The highlighted tail is promptText for a plain category and the countdown for a timed one, where
// promptText is not used. An empty description hides the whole line.
void CategoryTitleSetter::SetTitleAndDescription(std::string_view title, std::string_view description,
                                                 std::string_view promptText, bool timed,
                                                 std::int64_t openingTime) {
  Title.SetText(title);
  Desc.SetActive(!description.empty());
  if (!timed) return Desc.SetText(fmt::format("{}{}{}</color>", description, kHighlight, promptText));
  // Both times are in unix seconds. With 9000 seconds between them, the hours are 9000 / 3600 = 2
  // and the minutes 150 % 60 = 30.
  const std::int64_t span = std::abs(openingTime - base::ToUnixSeconds(engine::Now()));
  const std::string countdown =
      engine::Localise("Shop_Opens_In", {{"hours", engine::LocaliseNumber(span / 3600 % 24)},
                                         {"minutes", engine::LocaliseNumber(span / 60 % 60)}});
  Desc.SetText(fmt::format("{}{}{}</color>", description, kHighlight, countdown));
}

void BallAttributeSetter::SetAttributesOfBall(const BallDefinition& ball) {
  const std::array rows{std::tuple{powerTicks, powerText, ball.ballPower},
                        std::tuple{accuracyTicks, accuracyText, ball.ballAccuracy},
                        std::tuple{curveTicks, curveText, ball.ballCurve}};
  for (const auto& [ticks, text, value] : rows) {
    ticks.DestroyChildren();
    // A value of 3 lights ticks 0, 1 and 2 and leaves 3 and 4 plain. A value above kTicks lights
    // all five, while the text still shows the number itself.
    for (int tick = 0; tick < kTicks; ++tick) {
      const engine::Object made = engine::Instantiate(attriTick, ticks);
      made.SetName(tick < value ? "activeTick" : "tick");
      if (tick < value) made.As<engine::Image>().SetPicture(kActiveTick);
    }
    text.SetText(std::to_string(value));
  }
}

void AttributeProgressSetter::SetFillAndLevel(int progressValue, int maxProgress, int level) {
  // The cast keeps the fraction: 3 of 4 fills 0.75, where whole-number division would give 0. A
  // maximum of nought gives an empty bar instead of a division by zero.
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

// Takes the card by reference because it writes to it. UICards passes its own stored copy, so the
// title and price text set here travel with a tap into the prompt, whose button shows that text.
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

// Works on its own copy, so the caller's table stays as it was. Hiding all three faces before
// showing one makes the result independent of their earlier state.
void UICards::GetCardDefinition(const CardDefinition& definition, CardAction cardAction) {
  card = definition;
  action = std::move(cardAction);
  singleFace.SetActive(false);
  attributeFace.SetActive(false);
  displayFace.SetActive(false);
  // This comes before the face is filled, since SetSinglePurchase reads secondaryDesc. The changed
  // copy is also what a tap sends on, so the prompt's details show the item's name too.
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

// Sets no action, so a tap on the card inside a prompt does nothing, and buying goes through the
// prompt's own button.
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
  // A ball's rows would read nought for anything else, which shows its amount instead.
  const bool isBall = card.tradeItemType == ItemType::Ball;
  ballAttributes->GetObject().SetActive(isBall);
  value.SetActive(!isBall && !card.secondaryDesc.empty());
  value.SetText(engine::LocaliseNumberText(card.secondaryDesc));
  buyText.SetText(Price(card));
  // The lambda holds copies of the card and the action, because the card reference may be gone by
  // the time the button is pressed.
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

// Expects a newly made category. Nothing here clears earlier cards, so a second call on the same
// object would add them again.
void ShopCategory::SetCategory(const CategoryDefinition& category, const CardAction& action) {
  GetObject().SetName(category.uid);
  textFieldProvider->SetTitleAndDescription(category.title, category.description, category.promptText,
                                            category.timed, category.openingTime);
  promotedHolder.SetActive(category.promotedCard.has_value());
  if (category.promotedCard) SetPromotedCard(*category.promotedCard, action);
  SetNormalCards(category.cards, action);
}

void ShopCategory::SetPromotedCard(const CardDefinition& card, const CardAction& action) {
  engine::Instantiate<UIPromotedCard>(promotedCardTemplate, promotedHolder)->GetCardDefinition(card, action);
}

void ShopCategory::SetNormalCards(const std::vector<CardDefinition>& cards, const CardAction& action) {
  for (const CardDefinition& card : cards) {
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
  details.SetText(PromptDetails(card));
  buttonText.SetText(card.buttonText.empty() ? Price(card) : card.buttonText);
  cardHolder.DestroyChildren();
  engine::Instantiate<UICards>(cardTemplate, cardHolder)->GetDisplayData(card);
}

void UIPrompt::ButtonActionWrapper() {
  if (action) action(card);
}

// Hides the panel as well as removing the prompt, because Shop::OnBackKey takes an active panel as
// the sign of an open prompt. The parent is looked up while the object still exists.
void UIPrompt::DeleteSelf() {
  if (const engine::Object panel = GetObject().Parent()) panel.SetActive(false);
  GetObject().Destroy();
}

// A card's action may open a prompt, while the prompt's action goes straight to the purchase. If
// the prompt used the card's action, a card with opensPrompt would only open its prompt again.
// cardButtonAction must be set before a section is made, since the cards copy it.
void Shop::OnCreate() {
  cardButtonAction = [this](const CardDefinition& card) { InvokeViaButton(card); };
  promptButtonAction = [this](const CardDefinition& card) { HandleTransaction(card); };
  if (backButton) backButton.OnClick().Add(this, &Shop::Leave);
}

void Shop::OnStart() {
  catDef = ShopScreen::ShopData::GetCategoryDefinitions();
  for (const CategoryDefinition& category : catDef) CreateSection(category);
}

// OnDisable removes the handler added here. Without that pair, a disabled screen would still be
// registered for the back key.
void Shop::OnEnable() {
  Instance = this;
  if (const auto popups = UI::DependencyManager::instance)
    popups->backButtonListener->backButtonPressed.Add(this, &Shop::OnBackKey);
}

void Shop::OnDisable() {
  if (const auto popups = UI::DependencyManager::instance)
    popups->backButtonListener->backButtonPressed.Remove(this, &Shop::OnBackKey);
}

// Closes one layer for each press, in this order: a popup, the prompt, the screen itself.
void Shop::OnBackKey() {
  const auto popups = UI::DependencyManager::instance;
  if (popups && popups->HasPopup()) return popups->ClosePopup();
  if (promptPanel.IsActive()) {
    if (const auto prompt = promptPanel.GetInChildren<UIPrompt>()) return prompt->DeleteSelf();
  }
  Leave();
}

void Shop::Leave() {
  Sound::Play(AudioConstants::BACK);
  GetObject().Destroy();
}

// The old sections go before the new ones are made, or both would be listed. Only their parent is
// cleared, so an open prompt keeps the card it was given.
void Shop::Refresh() {
  catDef = ShopScreen::ShopData::GetCategoryDefinitions();
  categorySpawnTransform.DestroyChildren();
  for (const CategoryDefinition& category : catDef) CreateSection(category);
}

void Shop::CreateSection(const CategoryDefinition& category) {
  engine::Instantiate<ShopCategory>(shopCategory, categorySpawnTransform)
      ->SetCategory(category, cardButtonAction);
}

void Shop::InvokeViaButton(const CardDefinition& card) {
  if (!card.opensPrompt) return HandleTransaction(card);
  base::log::Debug("Prompt Opened");
  OpenPrompt(card);
}

void Shop::OpenPrompt(const CardDefinition& card) {
  promptPanel.SetActive(true);
  promptPanel.DestroyChildren();
  engine::Instantiate<UIPrompt>(uiPrompt, promptPanel)->SetPrompt(card, promptButtonAction);
}

// Checks the balance in the card's own currency before sending anything. A balance equal to the
// price is enough: 500 coins go on to buy a card at 500, while 499 lead to the deals.
void Shop::HandleTransaction(const CardDefinition& card) {
  base::log::Debug("Buying Item");
  base::log::Debug("Trade Item Type {}", static_cast<int>(card.tradeItemType));
  // A card out of reach offers what would make the balance up, as every screen of the game does, rather
  // than doing nothing.
  const UserDetails& player = DataManager::UIData::playerDetails;
  const bool inGems = card.purchaseCurrency == CardDefinition::PurchaseCurrency::CashTrade;
  const double balance = inGems ? player.cash : static_cast<double>(player.currentCoins);
  if (balance < card.price) {
    Sound::Play(AudioConstants::NAVIGATION);
    return ShopTransactionHandler::OfferDeals(inGems ? ShopItem::kGems : ShopItem::kCoins, "Card shop");
  }
  if (const auto handler = TransactionHandler::Instance()) {
    // The answer may come after the player has left the screen, so the callback, which uses this,
    // goes through WhileAlive.
    handler->BuyItem(card, base::WhileAlive(this, [this](bool result) {
                       base::log::Debug("ShopCallBack Called: {}", result);
                       Bought(result);
                     }));
  }
}

// A refused purchase leaves an open prompt in place. After a success the table is requested
// without raising awaited, since it is meant for the screen that is already open.
void Shop::Bought(bool result) {
  if (!result) return;
  Sound::Play(AudioConstants::COIN_LERP);
  if (const auto prompt = promptPanel.GetInChildren<UIPrompt>()) prompt->DeleteSelf();
  // The cards show the player's progress, which the purchase has moved on.
  RequestHandlerManager::SendRequest(NetworkConstants::READ_CARD_SHOP);
}

void CardShopButton::OnCreate() {
  GetObject().As<engine::Button>().OnClick().Add(this, [] {
    Sound::Play(AudioConstants::NAVIGATION);
    CardShop::Open();
  });
}

namespace ShopScreen::ShopData {

// Returns the stored table itself, which Receive replaces. Shop therefore copies the result into
// catDef before building from it.
const std::vector<CategoryDefinition>& GetCategoryDefinitions() {
  return DataManager::UIData::shopTable.categories;
}

}  // namespace ShopScreen::ShopData

namespace CardShop {
namespace {

// Raised by Open and lowered by Receive. It tells a table the player asked to see from one fetched
// after a purchase.
bool awaited = false;

// Tests the number behind an enum, which may match no enumerator. The last value is included: with
// last at 4, 0 to 4 pass, and -1 and 5 fail.
bool InRange(auto value, int last) {
  const int number = static_cast<int>(value);
  return number >= 0 && number <= last;
}

// Later lookups rely on these numbers, such as the one in AttributeTitle. The attribute, currency
// and clothing fields are checked whatever the card's kind, so unused ones must be in range too.
// The limits are written by hand: an enumerator added at the end needs its limit raised, or a card
// that uses it makes Receive refuse the table.
bool IsSound(const CardDefinition& card) {
  return InRange(card.tradeItemType, 4) && InRange(card.cType, 1) && InRange(card.purchaseCurrency, 1) &&
         InRange(card.attributeDefinition.attributeType, 3) &&
         InRange(card.currencyDefinition.recievingCurrencyType, 1) &&
         InRange(card.clothingDefinition.clothingType, 4) && card.price >= 0 &&
         !card.GetAppropriateItemUID().empty();
}

void WordCard(CardDefinition& card) {
  switch (card.tradeItemType) {
    case ItemType::Currency: {
      const bool gems =
          card.currencyDefinition.recievingCurrencyType == CurrencyDefinitions::RecievingCurrencyType::Cash;
      card.title = LanguageUtils::GetLocaleString(gems ? "GEMS" : "COINS");
      break;
    }
    case ItemType::Attribute: {
      card.title = AttributeTitle(card.attributeDefinition);
      // secondaryDesc arrives as a bare count and is replaced by its wording, so a second pass
      // would try to parse the wording. Text that is not a number ends up empty.
      const auto count = base::ParseNumber<int>(card.secondaryDesc);
      card.secondaryDesc = count ? engine::LocaliseCount("Count_Skill_Cards", *count) : "";
      break;
    }
    case ItemType::Ball:
      card.title = LanguageUtils::GetBallName(card.ballDefinition.itemUID, card.ballDefinition.itemName);
      break;
    default: break;
  }
}

}  // namespace

void Open() {
  awaited = true;
  RequestHandlerManager::SendRequest(NetworkConstants::READ_CARD_SHOP);
}

// A category with the uid balls reads Card_Shop_balls, Card_Shop_balls_Note and
// Card_Shop_balls_Prompt, so each new uid needs three texts.
void Word(ShopTable& table) {
  for (CategoryDefinition& category : table.categories) {
    const std::string key = "Card_Shop_" + category.uid;
    category.title = engine::Localise(key);
    category.description = engine::Localise(key + "_Note");
    category.promptText = engine::Localise(key + "_Prompt");
    if (category.promotedCard) WordCard(*category.promotedCard);
    for (CardDefinition& card : category.cards) WordCard(card);
  }
}

// Checks each card before changing anything, so one bad card refuses the whole table and the
// stored one stays. After that the order matters: wording needs attribute types in range, and both
// Refresh and a new Shop read the stored table, so it is replaced before either runs.
void Receive(ShopTable table) {
  for (const CategoryDefinition& category : table.categories) {
    if ((category.promotedCard && !IsSound(*category.promotedCard)) ||
        !std::ranges::all_of(category.cards, IsSound)) {
      return base::log::Warning("A card shop with a card out of range");
    }
  }
  Word(table);
  DataManager::UIData::shopTable = std::move(table);
  if (Shop::Instance) return Shop::Instance->Refresh();
  // Reads and lowers the flag in one step, so the request is used up even when the checks below
  // keep the screen from opening.
  if (!std::exchange(awaited, false)) return;
  // A late answer finds the player elsewhere: the card shop opens only over the shop tab that asked for it.
  if (!TabSwitch::Instance || TabSwitch::Instance->CurrentTab() != Tabs::SHOP) return;
  const auto& home = ZureVodorDependencyManager::Instance;
  if (!home || !home->subPanel.Children().empty()) return;
  engine::Instantiate(engine::Template(Prefabs::cardShop), home->subPanel);
}

}  // namespace CardShop

void DisplayAttributeValue::OnStart() { valueText.SetText(fmt::format("{} / 3", image.FillAmount())); }
