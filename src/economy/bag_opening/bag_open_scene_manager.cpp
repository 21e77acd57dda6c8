/*
 * Takes the bag left in openBagData, dresses the scene for it and starts the opening animation,
 * which then asks for the cards one at a time. SetCardData makes a hidden 3D card with a face of
 * the matching kind, and ReadCardData fills that face once the card's timeline cues it. cards3D,
 * bagCards and cardsData share one index: the newest card's entry is at cards3D.size() - 1, while
 * currentCard is the next entry to fill. The animation and the listeners reach this object through
 * Instance, which they test for null before use.
 */
#include "economy/bag_opening/bag_open_scene_manager.h"

#include "ads_analytics/ads/ad_manager.h"
#include "ads_analytics/analytics/bag_events.h"
#include "ads_analytics/remote_config/misc_interstitial_transtions.h"
#include "core/records/asset_keys/bag_texture_assets.h"
#include "core/records/ui_constants.h"
#include "core/scenes/game_scene_manager.h"
#include "core/session/data_manager.h"
#include "engine/assets/picture.h"
#include "engine/assets/templates.h"
#include "ui/sound/audio_manager.h"

REGISTER_BEHAVIOUR(BagOpenSceneManager);

namespace {

constexpr std::array<std::string_view, 3> kBackgrounds{"Sprites/NonRetina/BagOpening/basic_bag",
                                                       "Sprites/NonRetina/BagOpening/advance_bag",
                                                       "Sprites/NonRetina/BagOpening/pro_bag"};

// Picks the class that fills a face, by the same card types as FaceTemplateOf picks the template.
// The two must agree, so a new kind of card needs a branch in both; an unknown or empty type falls
// to the asset card in both.
std::unique_ptr<BagCard> FaceFor(const std::string& cardType, engine::Node card, engine::Ref<BagFace> face) {
  if (cardType == UIConstants::BAG_CARD_PLAYER_ATTRIBUTE)
    return std::make_unique<AttributeCardBag>(std::move(card), std::move(face));
  if (cardType == UIConstants::BAG_CARD_BALL_ATTRIBUTE)
    return std::make_unique<BallCardBag>(std::move(card), std::move(face));
  if (cardType == UIConstants::BAG_CARD_CONSUMABLE)
    return std::make_unique<ConsumableCardBag>(std::move(card), std::move(face));
  return std::make_unique<AssetCardBag>(std::move(card), std::move(face));
}

// Names the bag for analytics and reports its cards, by where it came from. A bag from a home slot is named
// by the slot as it is tapped; the other sources log nothing here.
void LogOpening(OpenBagData::BagSource source, int bagType, const std::vector<CardDetailsContent>& cards) {
  namespace Events = FirebaseUtilsUI::BagEvents;
  using DataManager::UIData::achievementRewardBagType, DataManager::UIData::rewardBagType;
  switch (source) {
    case OpenBagData::BagSource::DEFAULT: return Events::BagDetailsEvent(cards, 0);
    case OpenBagData::BagSource::LEADERBOARD_REWARD:
      Events::SetOpenBagID("LB", bagType);
      return Events::BagDetailsEvent(cards, 1);
    case OpenBagData::BagSource::ACHIEVEMENT_BAG:
      // The id is built from the current reward type, so this must come before that type is
      // replaced by the next one below. The challenge case keeps the same order with its own pair
      // of fields.
      Events::SetOpenBagID("Challenge_" + achievementRewardBagType);
      Events::BagDetailsEvent(cards, 1);
      achievementRewardBagType = DataManager::UIData::nextAchievementRewardType;
      return;
    case OpenBagData::BagSource::CHALLENGE_BAG:
      Events::SetOpenBagID("Challenge_" + rewardBagType);
      Events::BagDetailsEvent(cards, 1);
      rewardBagType = DataManager::UIData::nextRewardBagType;
      return;
    default: return;
  }
}

}  // namespace

void BagOpenSceneManager::OnCreate() {
  // The first manager made keeps Instance, and a later one destroys itself.
  if (Instance && Instance.Get() != this) return GetObject().Destroy();
  Instance = this;
}

void BagOpenSceneManager::OnStart() {
  // A duplicate that still gets here must stop, or it would take the handed-over bag and clear it.
  if (Instance.Get() != this) return;
  OpenBagData& handOver = DataManager::UIData::openBagData;
  // Keeps the index inside the three bag models: a BagType of 5 opens as 2, and a negative one as
  // 0.
  bagType = std::clamp(handOver.BagType, 0, 2);
  bagModel = bagModels[bagType];
  cardsData = handOver.Cards();
  if (cardsData.empty()) base::log::Error("The bag to open holds no card");
  LogOpening(handOver.Source, bagType, cardsData);
  // Cleared only now, because the cards and the source had to be read from the hand-over first.
  // From here on cardsData is the scene's own record of the bag.
  handOver.ClearOpenBagDetails();

  SetBagBackground(bagType);
  SetBagTexture();
  cards3D.clear();
  if (const auto& sounds = AudioManager::Instance()) sounds->SetBackgroundMusicVolume(0.5f);
  // Comes last because the animation takes its card count and bag type here and later calls back
  // into this object for cards, which needs cardsData filled and cards3D empty.
  if (bagAnimation) bagAnimation->StartAnimation(static_cast<int>(cardsData.size()), bagType);
}

void BagOpenSceneManager::SetBagBackground(int type) const {
  if (!backgroundImage || !backgroundImage.HasProperty("texture")) return;
  backgroundImage.Set("texture", std::string(kBackgrounds[type == 1 || type == 2 ? type : 0]));
}

// Chooses the texture apart from the bag type. A season reward other than 0 takes the place of
// bagType as the index and is reset to 0 as it is read, so it affects one opening only. With
// bagType 1 and a season value of 4, the model, backdrop and timing stay those of type 1 while
// texture 4 is used. An index out of range or a picture that fails to load leaves the model's
// texture as it was.
void BagOpenSceneManager::SetBagTexture() {
  int index = bagType;
  if (const int season = std::exchange(DataManager::UIData::seasonRewardBag, 0); season != 0) index = season;
  if (index < 0 || index >= static_cast<int>(BagTextureAssets::BagTextures.size())) {
    base::log::Warning("Index not in range with the bag textures.");
    return;
  }
  const std::string key(BagTextureAssets::BagTextures[index]);
  if (!engine::Picture::Load(key)) {
    base::log::Error("Couldn't load the bag texture.");
    return;
  }
  if (bagModel && bagModel.HasProperty("texture")) bagModel.Set("texture", key);
}

void BagOpenSceneManager::OnDestroy() {
  for (const auto& face : bagCards) {
    if (face) face->CleanUp();
  }
  bagCards.clear();
  cards3D.clear();
  cardsData.clear();
  // A duplicate being destroyed must not unregister the manager that is in use.
  if (Instance.Get() == this) Instance = {};
}

const engine::Template& BagOpenSceneManager::FaceTemplateOf(const std::string& cardType) const {
  if (cardType == UIConstants::BAG_CARD_PLAYER_ATTRIBUTE) return bagAttributeCard;
  if (cardType == UIConstants::BAG_CARD_BALL_ATTRIBUTE) return bagBallCard;
  if (cardType == UIConstants::BAG_CARD_CONSUMABLE) return consumableCard;
  return bagAssetCard;
}

// Builds the next card in two parts, the 3D card under cardParent and its flat face on faceLayer,
// joined by a BagFacePlacer. The type comes from the entry at currentCard, or is empty past the
// end of the bag, which gives an asset face. The card template needs at least three children:
// index 2 goes to the placer, and GetCurrentPlayable looks for the timeline on index 1.
engine::Node BagOpenSceneManager::GenerateSequenceCard() {
  const std::string type =
      currentCard < static_cast<int>(cardsData.size()) ? cardsData[currentCard].cardType : "";
  const auto card = engine::Instantiate(cardTemplate, cardParent).As<engine::Node>();
  const auto face = engine::Instantiate<BagFace>(FaceTemplateOf(type), faceLayer);
  face->face.SetActive(false);
  card.Add<BagFacePlacer>(card.Children().at(2).As<engine::Node>(), face->face.As<engine::Widget>());
  bagCardState = FaceFor(type, card, face);
  return card;
}

// Adds to cards3D and bagCards together, so that one index fits both. The name takes the size
// before the push, so the first card is bagCard0. The card stays hidden until its timeline is
// about to play.
void BagOpenSceneManager::SetCardData() {
  const engine::Node card = GenerateSequenceCard();
  card.SetName(fmt::format("bagCard{}", cards3D.size()));
  cards3D.push_back(card);
  bagCards.push_back(bagCardState);
  card.SetActive(false);
}

void BagOpenSceneManager::ReadCardData() {
  if (currentCard >= static_cast<int>(cardsData.size()) || !bagCardState) return;
  // The face belongs to the newest card, whose place in the list is its index.
  const int index = static_cast<int>(cards3D.size()) - 1;
  // Stops a repeated cue from filling the wrong entry. After card 0 is filled, currentCard is 1
  // while the newest index is still 0, so a second call does nothing until the next card is made.
  if (index != currentCard) return;
  bagCardState->GetData(cardsData[currentCard]);
  filledCard = currentCard++;
}

const CardDetailsContent* BagOpenSceneManager::GetLatestCardType() const {
  // The newest card's own entry, whether its face has been filled yet or not.
  const int index = static_cast<int>(cards3D.size()) - 1;
  // Null before the first card, and for a card made beyond the end of the bag. currentCard would
  // not serve here, as it has already moved on once the face is filled.
  if (index < 0 || index >= static_cast<int>(cardsData.size())) return nullptr;
  return &cardsData[index];
}

engine::Node BagOpenSceneManager::GetLatestCard() const {
  return cards3D.empty() ? engine::Node() : cards3D.back();
}

void BagOpenSceneManager::SetCardActive(bool active) const {
  if (const engine::Node card = GetLatestCard()) card.SetActive(active);
}

// Looks the timeline up afresh on the newest card at each call, so a caller that holds on to the
// result keeps the timeline of an older card.
engine::Ref<engine::Animator> BagOpenSceneManager::GetCurrentPlayable() const {
  const engine::Node card = GetLatestCard();
  if (!card) {
    base::log::Debug("Latest Card is Null");
    return {};
  }
  const auto children = card.Children();
  const auto timeline =
      children.size() > 1 ? children[1].Get<engine::Animator>() : engine::Ref<engine::Animator>();
  if (!timeline) base::log::Error("The latest card has no timeline");
  return timeline;
}

void BagOpenSceneManager::LoadHomeScreen() {
  // Setting the flag as it is read makes a second call return at once, even while an ad is still
  // showing.
  if (std::exchange(isLeaving, true)) return;
  // Only while the scene lasts: a game that restarts behind the ad, its connection lost, must sign in again
  // before it goes home.
  auto goHome = base::WhileAlive(this, [] {
    if (const auto& sounds = AudioManager::Instance()) sounds->SetBackgroundMusicVolume(1);
    if (const auto& scenes = GameSceneManager::Instance()) scenes->LoadZureVodor();
  });
  // With an ad manager, going home is left to the callback it is given; without one, it happens
  // directly below.
  if (const auto& ads = AdManager::Instance()) {
    ads->GetInterstitial().ShowInterstitialAd(goHome, InterstitialAdTransition::OTHER_MISC_TRANSITIONS,
                                              MiscInterstitialTranstions::BAG_OPEN);
    return;
  }
  goHome();
}
