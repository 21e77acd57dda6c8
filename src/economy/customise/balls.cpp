/*
 * Shows the ball collection and carries out equipping, upgrading and unlocking.
 * MyAttributesManager has BallManager build one BallCard for each ball in the customisation table,
 * and a tap on a card leads to the attribute popup, a purchase or a rewarded ad. Changes are
 * written to the shared profile first and then announced through EquipEvent and UpgradeEvent.
 * UpgradeEvent rebuilds all the cards, so nothing that outlasts it may depend on a particular
 * card. The selected ball is a copy of an owned record, not a reference to it, and has to be
 * refreshed after an upgrade.
 */
#include "ads_analytics/ads/ad_manager.h"
#include "ads_analytics/analytics/customise_events.h"
#include "core/records/asset_keys/non_retina.h"
#include "core/records/asset_keys/prefabs.h"
#include "core/records/ownership.h"
#include "core/session/data_manager.h"
#include "economy/customise/attribute_widgets.h"
#include "economy/customise/cards.h"
#include "economy/customise/shortage.h"
#include "economy/shop/shop_transaction_handler.h"
#include "economy/transactions/transaction_handler.h"
#include "engine/assets/localisation.h"
#include "engine/assets/picture.h"
#include "practice/hud/level_counters.h"
#include "ui/language/language_utils.h"
#include "ui/popups/dependency_manager.h"
#include "ui/popups/generic_popup_manager.h"
#include "ui/sound/audio_constants.h"
#include "ui/sound/sound.h"
#include "ui/widgets/hold_button.h"

REGISTER_BEHAVIOUR(BallCard);
REGISTER_BEHAVIOUR(MyAttributesManager);
REGISTER_BEHAVIOUR(BallManager);

namespace {

namespace UIData = DataManager::UIData;

// Looks the ball up in the live profile and returns null if the player does not own it. The
// pointer leads into the profile's list, so use it at once and don't keep it across a change to
// that list.
BallDetailsContent* OwnedBall(std::string_view id) {
  auto& owned = UIData::playerDetails.ballDetails.ballDetailsContent;
  const auto ball = std::ranges::find(owned, id, &BallDetailsContent::id);
  return ball == owned.end() ? nullptr : &*ball;
}

bool IsSelected(std::string_view id) { return UIData::playerDetails.ballDetails.selectedBall.id == id; }

AttributeCardPopupBuilder::SubHeadingStyle StyleOf(std::string_view type) {
  using enum AttributeCardPopupBuilder::SubHeadingStyle;
  // Any type other than these two falls back to blue.
  return type == "VIP" ? PURPLE : type == "PREMIUM" ? ORANGE : BLUE;
}

// Drives the attribute popup for one owned ball: equip, compare and upgrade.
class BallCardPopup : public engine::Behaviour {
 public:
  explicit BallCardPopup(BallDetailsContent ball) : content(std::move(ball)) {}

 private:
  void OnStart() override { SetPopupAndGetReferences(); }

  void SetPopupAndGetReferences() {
    // The builder also fills the slider and compare members handed to it, which the lines below
    // and Refresh use, so it has to run first.
    attributeBuilder.SetTitle(LanguageUtils::GetBallName(content.id, content.name))
        .SetSubHeading(LanguageUtils::GetLocaleString(content.type), StyleOf(content.type))
        .SetPower(power)
        .SetAccuracy(accuracy)
        .SetCurve(curve)
        .CompareAttribute(compare)
        .OnClose([popup = GetObject()] { UI::DependencyManager::instance->ClosePopup(popup); });
    compare->OnPointerDownEvent.Add(this, &BallCardPopup::ShowDifference);
    compare->OnPointerUpEvent.Add(this, &BallCardPopup::ShowUpgrade);
    // Created before Refresh, which draws into it.
    ballCard = engine::Instantiate<BallCard>(Prefabs::myBallCard);
    attributeBuilder.SetCard(ballCard->GetObject().As<engine::Widget>());
    Refresh();
  }

  void Refresh() {
    ballCard->SetCardPopup(content, IsSelected(content.id));
    SetButtons();
    ShowUpgrade();
  }

  void SetButtons() {
    const bool selected = IsSelected(content.id);
    attributeBuilder.SetRightButton(LanguageUtils::GetLocaleString(selected ? "Equipped" : "Equip"),
                                    selected ? ButtonState::GREY : ButtonState::ORANGE,
                                    [this] { EquipCard(); });
    // Comparing the equipped ball with itself would show nothing.
    compare->GetObject().SetActive(!selected);
    // Coins are left out here: a lack of them is reported when the button is tapped. While a
    // transaction is pending the button stays grey.
    const bool canUpgrade = content.HasCardsForUpgrade() && !waiting;
    attributeBuilder.SetLeftButton(fmt::format("{}\n{} <sprite=0>", LanguageUtils::GetLocaleString("Upgrade"),
                                               engine::LocaliseNumber(content.coinsRequired)),
                                   canUpgrade ? ButtonState::GREEN : ButtonState::GREY,
                                   [this] { UpgradeCard(); });
  }

  // Previews the next level, which raises the single stat numbered by nextAttribute. With stats 2,
  // 3, 1, nextAttribute 1 and enough cards, accuracy goes from 3 to 4 and the other rows stay
  // plain. Without enough cards all three are plain.
  void ShowUpgrade() {
    const int stats[] = {content.stats.power, content.stats.accuracy, content.stats.curve};
    engine::Slider* rows[] = {&power, &accuracy, &curve};
    for (int i = 0; i < 3; ++i) {
      const bool rises = content.HasCardsForUpgrade() && content.nextAttribute == i;
      rows[i]->Get<CustomisePopupAttribute>()->SetSlider(stats[i], stats[i] + (rises ? 1 : 0),
                                                         CustomiseWidgets::kMostBallStat, false);
    }
  }

  // Shown while the compare button is held; releasing it brings back ShowUpgrade. The equipped
  // ball is the starting value, so a worn power of 4 against 2 on this ball reads "-2" in the
  // downgrade colour.
  void ShowDifference() {
    const BallStats& worn = UIData::playerDetails.ballDetails.selectedBall.stats;
    const auto& own = content.stats;
    const int worns[] = {worn.power, worn.accuracy, worn.curve};
    const int owns[] = {own.power, own.accuracy, own.curve};
    const engine::Slider* rows[] = {&power, &accuracy, &curve};
    for (int i = 0; i < 3; ++i) {
      rows[i]->Get<CustomisePopupAttribute>()->SetSlider(worns[i], owns[i], CustomiseWidgets::kMostBallStat,
                                                         true);
    }
  }

  void UpgradeCard() {
    if (waiting) return;
    Sound::Play(AudioConstants::GEM_SHORT);
    // Comes before waiting is set, so after a shortage the player can try again.
    if (UIData::playerDetails.currentCoins < content.coinsRequired) {
      return ShowCoinShortage("Ball upgrade");
    }
    // One upgrade at a time: the cards may cover two levels, and a second tap would pay twice.
    waiting = true;
    SetButtons();
    // The answer may arrive after the popup has closed, so the callback is tied to the popup's
    // lifetime.
    TransactionHandler::Instance()->HandleTransactionItem(
        content.id, content.coinsRequired, CardDefinition::PurchaseCurrency::CoinTrade,
        base::WhileAlive(this, &BallCardPopup::UpdateScreen));
    FirebaseUtilsUI::CustomiseEvents::BallUpgradeEvent(content.id, content.coinsRequired, content.level + 1,
                                                       content.attributeCardsCount - content.cardsRequired);
  }

  void EquipCard() {
    UIData::hasBallChanged = true;
    Sound::Play(AudioConstants::NAVIGATION_1);
    FirebaseUtilsUI::CustomiseEvents::BallChangeEvent(content);
    // The redraw that UpdateScreen sets off reads the selected ball from the profile, so it is
    // replaced before that.
    if (const BallDetailsContent* owned = OwnedBall(content.id))
      UIData::playerDetails.ballDetails.selectedBall = *owned;
    UIData::customisationReader.UpdateBallId(content.id);
    FirebaseUtilsUI::CustomiseEvents::AttributeChangeEvent();
    // Must precede the UpgradeEvent in UpdateScreen: that redraw selects whatever ball
    // equippedBall names, and an old id there would undo the choice.
    MyAttributesManager::EquipEvent.SafeInvoke(content.id);
    UpdateScreen(true);
  }

  // Ends an upgrade, successful or not, and an equip. Clearing waiting before Refresh lets
  // SetButtons offer the next upgrade. After a failure the popup keeps its old content; after a
  // success it takes the new record from the profile.
  void UpdateScreen(bool result) {
    waiting = false;
    MyAttributesManager::UpgradeEvent.SafeInvoke();
    if (const BallDetailsContent* owned = OwnedBall(content.id); result && owned) content = *owned;
    Refresh();
  }

  BallDetailsContent content;
  AttributeCardPopupBuilder attributeBuilder{GetObject()};
  engine::Slider power, accuracy, curve;
  engine::Ref<HoldButton> compare;
  engine::Ref<BallCard> ballCard;
  bool waiting = false;
};

}  // namespace

// Grants a ball that a rewarded ad unlocked, by the rule the server keeps, and wears it while the page is
// still open. It holds whatever became of the card meanwhile; after the page is gone the ball is only owned,
// since no page would send the choice.
void BallCard::UnlockAndEquipCard(BallDetailsContent ball) {
  // Kept apart because the ball is moved away in the next statement.
  const std::string id = ball.id;
  if (!Ownership::GrantBall(UIData::playerDetails, std::move(ball))) return;
  // MyAttributesManager registers its handlers on creation and removes them on destruction, so
  // their presence tells that the page is open.
  if (!MyAttributesManager::UpgradeEvent.HasHandlers())
    return UIData::customisationReader.UpdateNewBallId(id);
  const BallDetailsContent& owned = *OwnedBall(id);
  UIData::hasBallChanged = true;
  FirebaseUtilsUI::CustomiseEvents::BallChangeEvent(owned);
  UIData::playerDetails.ballDetails.selectedBall = owned;
  UIData::customisationReader.UpdateNewBallId(id);
  // Leaving the page sends the selection as well, so that the server wears what the player sees.
  UIData::customisationReader.UpdateBallId(id);
  FirebaseUtilsUI::CustomiseEvents::AttributeChangeEvent();
  // Equip before upgrade, as in EquipCard, because the redraw restores the selection from
  // equippedBall.
  MyAttributesManager::EquipEvent.SafeInvoke(id);
  MyAttributesManager::UpgradeEvent.SafeInvoke();
}

void BallCard::Show(const BallDetailsContent& ball, bool selected) {
  data = ball;
  titleText.SetText(LanguageUtils::GetBallName(ball.id, ball.name));
  levelText.SetText(LevelCaption(ball.level));
  cardSlider->SetSlider(ball.attributeCardsCount, ball.cardsRequired, ball.CanRise());
  // The ball is named by the server: one that this build has no picture for shows none. An image without a
  // picture would draw a blank block, so it is hidden.
  const engine::Picture picture = engine::Picture::Load(std::string(NonRetina::ballsFolder) + ball.id);
  ballPicture.SetPicture(picture);
  ballPicture.SetActive(static_cast<bool>(picture));
  customiseCardAttribute->SetBallAttribute(ball.stats.power, ball.stats.accuracy, ball.stats.curve);
  selectedIcon.SetActive(selected);
}

// Three kinds of card come out of this: an owned one has neither layer, one with a shop offer
// shows its price, and any other shows the ad layer.
void BallCard::SetCard(const BallDetailsContent& ball, bool isEnabled, bool selected) {
  Show(ball, selected);
  isBallEnabled = isEnabled;
  // A ball that the shop sells is bought there alone; the others are unlocked by an ad.
  const ShopItem* offer = isEnabled ? nullptr : ShopTransactionHandler::ItemOffer(ball.id);
  rewardedAdLayer.SetActive(!isEnabled && !offer);
  priceLayer.SetActive(offer != nullptr);
  if (offer) priceText.SetText(engine::LocaliseNumber(offer->price()) + " <sprite=1>");
  cardButton.OnClick().AddSingleEvent(this, &BallCard::OpenPopup);
}

// The popup already has the ball's name as its title, so the card hides its own. Its tap is
// removed, or the card would open another popup.
void BallCard::SetCardPopup(const BallDetailsContent& ball, bool selected) {
  Show(ball, selected);
  titleText.SetActive(false);
  rewardedAdLayer.SetActive(false);
  priceLayer.SetActive(false);
  cardButton.OnClick().RemoveAll(this);
}

void BallCard::CardButtonClick(std::function<void()> onClick) {
  // Without this, the handler that SetCard installed would run as well.
  cardButton.OnClick().RemoveAll(this);
  cardButton.OnClick().Add(this, std::move(onClick));
}

void BallCard::OpenPopup() {
  if (isBallEnabled) {
    Sound::Play(AudioConstants::NAVIGATION);
    const engine::Object popup =
        UI::DependencyManager::instance->OpenPopup(GenericPopupManager::GetAttributePopup(), true);
    popup.Add<BallCardPopup>(data);
    return;
  }
  // The offer is looked up again at the tap, not kept from SetCard.
  if (const ShopItem* offer = ShopTransactionHandler::ItemOffer(data.id)) {
    Sound::Play(AudioConstants::NAVIGATION);
    return ShopTransactionHandler::ShowPurchasePopUp(*offer);
  }
  // The callback holds its own copy of the ball, since the card may be destroyed while the ad
  // plays. Without an ad manager the tap does nothing.
  if (const auto& ads = AdManager::Instance())
    ads->GetRewardedAd().ShowRewardedAd([ball = data] { UnlockAndEquipCard(ball); });
}

void MyAttributesManager::OnCreate() {
  equippedBall = UIData::playerDetails.ballDetails.selectedBall.id;
  UpgradeEvent.Add(this, &MyAttributesManager::RedrawMyAttributes);
  EquipEvent.Add(this, &MyAttributesManager::UpdateEquippedBall);
  UIData::customisationReader.SetDetails();
}

void MyAttributesManager::OnDestroy() {
  // The events are shared and outlive this page. A handler left behind would be called on a
  // destroyed object, and would make UnlockAndEquipCard take the page for open.
  UpgradeEvent.RemoveAll(this);
  EquipEvent.RemoveAll(this);
}

void MyAttributesManager::GenerateBallsCard() {
  // Copies the owned record over the selected one, so that an upgrade of the worn ball reaches its
  // stats there. If the id is not among the owned balls, the selection stays as it is.
  if (const BallDetailsContent* worn = OwnedBall(equippedBall))
    UIData::playerDetails.ballDetails.selectedBall = *worn;
  BallCardsContent->GenerateCards();
}

void MyAttributesManager::RedrawMyAttributes() {
  // Comes first because it refreshes the selected ball, whose stats UpdateSkill adds up.
  GenerateBallsCard();
  totalSkill->UpdateSkill();
}

void BallManager::GenerateCards() {
  const BallDetails& balls = UIData::playerDetails.ballDetails;
  // GenerateCard reads these copies, so they are renewed before any card is built.
  selectedBall = balls.selectedBall;
  allBalls = balls.ballDetailsContent;
  allCustomisationBalls = UIData::customisationTable.balls;
  for (const auto& card : allBallsCards) {
    // A card may already be gone, in which case there is nothing to destroy.
    if (card) card->GetObject().Destroy();
  }
  allBallsCards.clear();
  for (const BallDetailsContent& listed : allCustomisationBalls) GenerateCard(listed);
}

void BallManager::GenerateCard(const BallDetailsContent& listed) {
  const auto card = engine::Instantiate<BallCard>(ballCardPrefab, ballGrid);
  card->GetObject().SetName("ball_" + listed.id);
  const auto owned = std::ranges::find(allBalls, listed.id, &BallDetailsContent::id);
  const bool isOwned = owned != allBalls.end();
  // The owned record wins over the table's entry, as it holds the player's own level and card
  // count.
  card->SetCard(isOwned ? *owned : listed, isOwned, listed.id == selectedBall.id);
  allBallsCards.push_back(card);
}
