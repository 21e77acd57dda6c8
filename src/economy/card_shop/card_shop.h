#pragma once

#include <functional>
#include <vector>

#include "core/records/shop_table.h"
#include "engine/assets/templates.h"
#include "engine/behaviour.h"
#include "engine/canvas/widgets.h"

// The card shop: a screen laid out from a table of categories and cards, rather than from the server's
// offers. The server sends the table ("read_card_shop"), without texts: the client words it in the player's
// language. Its cards are paid in coins, and the server decides each purchase ("buy_card_shop_item").

using CardAction = std::function<void(const CardDefinition&)>;

// The picture of a card's item; the kit's art for an item that has none of its own.
engine::Picture CardPicture(const CardDefinition& card);

// A category's title, and the line below it: a note, or the time until it opens.
class CategoryTitleSetter : public engine::Behaviour {
 public:
  void SetTitleAndDescription(std::string_view title, std::string_view description,
                              std::string_view promptText, bool timed, std::int64_t openingTime);

 private:
  engine::Text Title = Field("titleText");
  engine::Text Desc = Field("descText");
};

// Five ticks on each of a ball's three rows.
class BallAttributeSetter : public engine::Behaviour {
 public:
  static constexpr int kTicks = 5;
  void SetAttributesOfBall(const BallDefinition& ball);

 private:
  engine::Template attriTick = Field("attriTick");
  engine::Object powerTicks = Field("powerTicks");
  engine::Object accuracyTicks = Field("accuracyTicks");
  engine::Object curveTicks = Field("curveTicks");
  engine::Text powerText = Field("powerText");
  engine::Text accuracyText = Field("accuracyText");
  engine::Text curveText = Field("curveText");
};

class AttributeProgressSetter : public engine::Behaviour {
 public:
  void SetFillAndLevel(int progress, int maxProgress, int level);

 private:
  engine::Image fill = Field("fill");
  engine::Text progressText = Field("progressText");
  engine::Text levelText = Field("levelText");
};

// The plain face of a card.
class SinglePurchaseSetter : public engine::Behaviour {
 public:
  void SetSinglePurchase(const CardDefinition& card);

 private:
  engine::Text title = Field("titleText");
  engine::Text value = Field("valueText");
  engine::Image picture = Field("picture");
  engine::Text buttonText = Field("buttonText");
  engine::Object newBadge = Field("newBadge");
};

// The face of a card that sells attribute progress. It writes the attribute's name and the price into the
// card.
class AttributePurchaseSetter : public engine::Behaviour {
 public:
  void SetAttributePurchase(CardDefinition& card);

 private:
  engine::Image picture = Field("picture");
  engine::Text title = Field("titleText");
  engine::Ref<AttributeProgressSetter> progress = Field("progress");
};

// The large card of a prompt.
class DisplayCardSetter : public engine::Behaviour {
 public:
  void SetDisplay(const CardDefinition& card);

 private:
  engine::Text title = Field("titleText");
  engine::Image picture = Field("picture");
  engine::Object attributePanel = Field("attributePanel");
  engine::Text attributeTitle = Field("attributeTitle");
  engine::Ref<AttributeProgressSetter> progress = Field("progress");
  engine::Object ballPanel = Field("ballPanel");
  engine::Ref<BallAttributeSetter> ballAttributes = Field("ballAttributes");
};

// One normal card of a category, or the card shown in a prompt.
class UICards : public engine::Behaviour {
 public:
  void GetCardDefinition(const CardDefinition& card, CardAction action);
  void GetDisplayData(const CardDefinition& card);
  void ButtonActionWrapper();

 private:
  void OnCreate() override;

  engine::Object singleFace = Field("singleFace");
  engine::Object attributeFace = Field("attributeFace");
  engine::Object displayFace = Field("displayFace");
  engine::Button button = Field("button");
  CardDefinition card;
  CardAction action;
};

class PromotedSingleItemSetter : public engine::Behaviour {
 public:
  void SetSinglePurchase(const CardDefinition& card, CardAction action);

 private:
  engine::Text title = Field("titleText");
  engine::Image picture = Field("picture");
  engine::Ref<BallAttributeSetter> ballAttributes = Field("ballAttributes");
  engine::Text value = Field("valueText");
  engine::Button buyButton = Field("buyButton");
  engine::Text buyText = Field("buyText");
};

class PromotedMultiItemSetter : public engine::Behaviour {
 public:
  void SetMultiPurchase(const CardDefinition& card, CardAction action);

 private:
  engine::Image picture = Field("picture");
  engine::Text title = Field("titleText");
  engine::Text description = Field("descriptionText");
  engine::Button buyButton = Field("buyButton");
  engine::Text buyText = Field("buyText");
};

// The wide card at the head of a category: a set, or a single item.
class UIPromotedCard : public engine::Behaviour {
 public:
  void GetCardDefinition(const CardDefinition& card, CardAction action);

 private:
  engine::Image background = Field("background");
  engine::Ref<PromotedSingleItemSetter> singleSetter = Field("singleSetter");
  engine::Ref<PromotedMultiItemSetter> multiSetter = Field("multiSetter");
};

class ShopCategory : public engine::Behaviour {
 public:
  void SetCategory(const CategoryDefinition& category, const CardAction& action);
  void SetPromotedCard(const CardDefinition& card, const CardAction& action);
  void SetNormalCards(const std::vector<CardDefinition>& cards, const CardAction& action);

 private:
  engine::Template cardTemplate = Field("cardTemplate");
  engine::Template promotedCardTemplate = Field("promotedCardTemplate");
  engine::Ref<CategoryTitleSetter> textFieldProvider = Field("titleSetter");
  engine::Object promotedHolder = Field("promotedHolder");
  engine::Object cardHolder = Field("cardHolder");
};

// A larger look at one card, with the button that buys it.
class UIPrompt : public engine::Behaviour {
 public:
  void SetPrompt(const CardDefinition& card, CardAction cardAction);
  void ButtonActionWrapper();
  void DeleteSelf();

 private:
  void OnCreate() override;

  engine::Text title = Field("titleText");
  engine::Text details = Field("detailsText");
  engine::Button button = Field("button");
  engine::Text buttonText = Field("buttonText");
  engine::Button closeButton = Field("closeButton");
  engine::Template cardTemplate = Field("cardTemplate");
  engine::Object cardHolder = Field("cardHolder");
  CardDefinition card;
  CardAction action;
};

// The screen.
class Shop : public engine::Behaviour {
 public:
  static inline engine::Ref<Shop> Instance;

  void CreateSection(const CategoryDefinition& category);
  void InvokeViaButton(const CardDefinition& card);
  void OpenPrompt(const CardDefinition& card);
  void HandleTransaction(const CardDefinition& card);
  // Lays the categories out again from the table, as a fresh one from the server has it.
  void Refresh();

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnBackKey();
  void Leave();
  void Bought(bool result);

  engine::Template shopCategory = Field("shopCategory");
  engine::Template uiPrompt = Field("uiPrompt");
  engine::Object promptPanel = Field("promptPanel");
  engine::Object categorySpawnTransform = Field("categorySpawnTransform");
  engine::Button backButton = Field("backButton");
  // What a card's tap and a prompt's button do.
  CardAction cardButtonAction;
  CardAction promptButtonAction;
  std::vector<CategoryDefinition> catDef;
};

// The shop tab's way in.
class CardShopButton : public engine::Behaviour {
  void OnCreate() override;
};

namespace ShopScreen::ShopData {

// The categories of the table that the server last sent.
const std::vector<CategoryDefinition>& GetCategoryDefinitions();

}  // namespace ShopScreen::ShopData

namespace CardShop {

// Asks the server for the table; the screen opens at home when it comes.
void Open();
// The server's table: checked, worded in the player's language and stored, then shown by the screen that is
// open or asked for. One with a value out of range changes nothing.
void Receive(ShopTable table);
// Fills in the texts that the server leaves out: a category's by its uid, a card's by its kind.
void Word(ShopTable& table);

}  // namespace CardShop

// Shows how full its bar is, out of three.
class DisplayAttributeValue : public engine::Behaviour {
  void OnStart() override;

  engine::Image image = Field("image");
  engine::Text valueText = Field("valueText");
};
