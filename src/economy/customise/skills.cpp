/*
 * Shows the player's four skills as cards and sells upgrades for coins. GenerateCards builds a
 * card per skill; tapping one opens the attribute popup and adds a SkillCardPopup that carries the
 * card's data. The popup asks TransactionHandler for the upgrade, stays locked until UpdateScreen
 * gets the verdict, and on success rereads the skill's record. Titles, icons, ids and records are
 * looked up by the numeric value of Attributes, so their tables must share its order.
 */
#include "ads_analytics/analytics/customise_events.h"
#include "base/log.h"
#include "core/records/asset_keys/non_retina.h"
#include "core/records/asset_keys/prefabs.h"
#include "core/records/ui_constants.h"
#include "core/session/data_manager.h"
#include "economy/customise/attribute_widgets.h"
#include "economy/customise/cards.h"
#include "economy/customise/shortage.h"
#include "economy/transactions/transaction_handler.h"
#include "engine/assets/localisation.h"
#include "ui/language/language_utils.h"
#include "ui/popups/dependency_manager.h"
#include "ui/popups/generic_popup_manager.h"
#include "ui/sound/audio_constants.h"
#include "ui/sound/sound.h"

REGISTER_BEHAVIOUR(MySkillCard);
REGISTER_BEHAVIOUR(MySkillsManager);

namespace {

namespace UIData = DataManager::UIData;

constexpr std::array<std::string_view, 4> kTitles{"POWER", "ACCURACY", "CURVE", "GOALKEEPING"};

// Gives a reference into the live playerDetails, not a copy. The array is temporary, but it holds
// pointers to members of playerDetails, so the result outlives it.
UserPlayingAttributesContent& RecordOf(Attributes attribute) {
  UserPlayingAttributes& all = UIData::playerDetails.userPlayingAttributes;
  return *std::array{&all.power, &all.accuracy, &all.curve,
                     &all.goalKeeping}[static_cast<std::size_t>(attribute)];
}

// Drives the attribute popup for one skill: it can only be upgraded.
class SkillCardPopup : public engine::Behaviour {
 public:
  SkillCardPopup(MySkillCard::AttributeCardData data, Attributes attribute)
      : data(std::move(data)), currentAttribute(attribute) {}

 private:
  void OnStart() override { SetSkillDetails(); }

  // Refresh uses both bar and ballCard, so handing bar to the builder and creating the card have
  // to come before it.
  void SetSkillDetails() {
    attributeBuilder.SetTitle(data.title).OnClose([popup = GetObject()] {
      UI::DependencyManager::instance->ClosePopup(popup);
    });
    switch (currentAttribute) {
      case Attributes::POWER: attributeBuilder.SetPower(bar); break;
      case Attributes::ACCURACY: attributeBuilder.SetAccuracy(bar); break;
      case Attributes::CURVE: attributeBuilder.SetCurve(bar); break;
      case Attributes::GOALKEEPING: attributeBuilder.SetGoalkeeping(bar); break;
    }
    ballCard = engine::Instantiate<MySkillCard>(Prefabs::myAttributeCard);
    attributeBuilder.SetCard(ballCard->GetObject().As<engine::Widget>());
    Refresh();
  }

  // Runs at the start, when a purchase begins and when its verdict arrives. The button is green
  // only with enough cards and no purchase pending; whether the coins suffice is checked on the
  // tap.
  void Refresh() {
    ballCard->SetCardPopup(data);
    const UserPlayingAttributesContent& own = data.content;
    const bool ready = own.HasCardsForUpgrade();
    attributeBuilder.SetLeftButton(fmt::format("{}\n{} <sprite=0>", LanguageUtils::GetLocaleString("Upgrade"),
                                               engine::LocaliseNumber(own.coinsRequired)),
                                   ready && !waiting ? ButtonState::GREEN : ButtonState::GREY,
                                   [this] { UpgradeCard(); });
    // The second value previews the level an upgrade would reach: at level 4 with enough cards the
    // bar gets 4 and 5, without them 4 and 4.
    bar.Get<CustomisePopupAttribute>()->SetSlider(own.playerLevel, own.playerLevel + (ready ? 1 : 0),
                                                  CustomiseWidgets::kMostPlayerLevel, false);
  }

  void UpgradeCard() {
    if (waiting) return;
    Sound::Play(AudioConstants::GEM_SHORT);
    const UserPlayingAttributesContent& own = data.content;
    // A balance equal to the price passes: 500 coins cover a price of 500, while 499 lead to the
    // deals. This returns before waiting is set, so the button isn't locked afterwards.
    if (UIData::playerDetails.currentCoins < own.coinsRequired) {
      return ShowCoinShortage("Skill upgrade");
    }
    // Until the verdict: a second tap would pay for a second level.
    waiting = true;
    Refresh();
    // UpdateScreen replaces data after a successful purchase, and own refers into it. The copy
    // keeps the price, level and card counts as they were on asking, for the events below.
    const UserPlayingAttributesContent asked = own;
    TransactionHandler::Instance()->HandleTransactionItem(
        data.id, asked.coinsRequired, CardDefinition::PurchaseCurrency::CoinTrade,
        base::WhileAlive(this, &SkillCardPopup::UpdateScreen));
    // Reports the level aimed at and the cards that would be left: level 4 with 12 cards, 10 of
    // them required, gives 5 and 2.
    FirebaseUtilsUI::CustomiseEvents::SkillsUpgradeEvent(data.id, asked.coinsRequired, asked.playerLevel + 1,
                                                         asked.cards - asked.cardsRequired);
    FirebaseUtilsUI::CustomiseEvents::AttributeChangeEvent();
  }

  // Unlocks the popup on either verdict. After a failure data stays as it was, so the same level
  // and price are offered again; UpgradeEvent fires in both cases.
  void UpdateScreen(bool result) {
    waiting = false;
    MySkillsManager::UpgradeEvent.SafeInvoke();
    if (result) data = MySkillCard::GenerateData(currentAttribute);
    Refresh();
  }

  MySkillCard::AttributeCardData data;
  Attributes currentAttribute;
  AttributeCardPopupBuilder attributeBuilder{GetObject()};
  engine::Slider bar;
  engine::Ref<MySkillCard> ballCard;
  bool waiting = false;
};

}  // namespace

MySkillCard::AttributeCardData MySkillCard::GenerateData(Attributes attribute) {
  const auto index = static_cast<std::size_t>(attribute);
  return {std::string(UIConstants::attributeIds[index]), LanguageUtils::GetLocaleString(kTitles[index]),
          std::string(NonRetina::attributeIcons[index]), RecordOf(attribute)};
}

// An unknown id is logged and treated as POWER, so Show still gets an attribute to pick the
// heading colour with.
Attributes MySkillCard::GetAttribute(std::string_view id) {
  const auto found = std::ranges::find(UIConstants::attributeIds, id);
  if (found == UIConstants::attributeIds.end()) {
    base::log::Error("Unexpected ID provided {} returning default", id);
    return Attributes::POWER;
  }
  return static_cast<Attributes>(found - UIConstants::attributeIds.begin());
}

void MySkillCard::Show(const AttributeCardData& shown) {
  data = shown;
  attribute = GetAttribute(shown.id);
  titleText.SetText(shown.title);
  GetObject().Set("tint", attributeHeadingColor[static_cast<std::size_t>(attribute)]);
  levelText.SetText(engine::LocaliseNumber(shown.content.playerLevel));
  cardSlider->SetSlider(shown.content.cards, shown.content.cardsRequired, shown.content.CanRise());
  skillPicture.SetPicture(shown.skillCard);
}

void MySkillCard::SetCard(const AttributeCardData& shown) {
  Show(shown);
  cardButton.OnClick().AddSingleEvent(this, &MySkillCard::OpenPopup);
}

// The card inside the popup. Without its tap handler it can't open another popup over the one it
// sits in.
void MySkillCard::SetCardPopup(const AttributeCardData& shown) {
  Show(shown);
  titleText.SetActive(false);
  cardButton.OnClick().RemoveAll(this);
}

void MySkillCard::OpenPopup() {
  Sound::Play(AudioConstants::NAVIGATION);
  const engine::Object popup =
      UI::DependencyManager::instance->OpenPopup(GenericPopupManager::GetAttributePopup(), true);
  popup.Add<SkillCardPopup>(data, attribute);
}

// Can be called again to rebuild the row: the old cards are destroyed first, skipping references
// that no longer hold one.
void MySkillsManager::GenerateCards() {
  for (const auto& card : allAttributeCards) {
    if (card) card->GetObject().Destroy();
  }
  allAttributeCards.clear();
  for (const Attributes attribute :
       {Attributes::POWER, Attributes::ACCURACY, Attributes::CURVE, Attributes::GOALKEEPING}) {
    const auto card = engine::Instantiate<MySkillCard>(myAttributeCardPrefab, GetObject());
    card->GetObject().SetName(fmt::format("skill{}", static_cast<int>(attribute)));
    card->SetCard(MySkillCard::GenerateData(attribute));
    allAttributeCards.push_back(card);
  }
}
