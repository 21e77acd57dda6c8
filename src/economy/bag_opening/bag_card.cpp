/*
 * Fills the faces of the 3D bag cards by kind and keeps each face lying over its card. GetData
 * stores the content, then sets background, bottom text, level, picture and header in that order.
 * Attribute and ball cards fetch the player's record in SetBg and the later parts read it, so the
 * background has to stay first. BagFacePlacer works apart from this: on each late update it
 * projects the card's plane to the canvas and places, scales, turns and fades the face to match.
 */
#include "economy/bag_opening/bag_card.h"

#include <fmt/format.h>
#include <algorithm>

#include "base/text.h"
#include "core/records/asset_keys/non_retina.h"
#include "core/records/ui_constants.h"
#include "core/ui_utils.h"
#include "engine/assets/localisation.h"
#include "engine/assets/picture.h"
#include "engine/canvas/screen.h"
#include "engine/world/camera.h"
#include "practice/hud/level_counters.h"
#include "ui/language/language_utils.h"

REGISTER_BEHAVIOUR(BagFace);

namespace {

constexpr char kCardTextures[] = "Textures/CardTextures/";
constexpr std::array<std::string_view, 4> kAttributeTextures{"player_power_card", "player_accuracy_card",
                                                             "player_curve_card", "player_goalkeeping_card"};
// The texts of the outfit categories, in the order of UIConstants::ClotsType.
constexpr std::array<std::string_view, 5> kClothKeys{"Bag_Card_Shirt", "Bag_Card_Shorts", "Bag_Card_Socks",
                                                     "Bag_Card_Shoes", "Bag_Card_Gloves"};
// By consumable id, from 2: the picture in the consumables folder and the name's text.
constexpr std::array<std::string_view, 10> kConsumablePictures{
    "rabona",     "shoe_lace",     "switch",     "hologram", "camouflage",
    "power_shot", "accuracy_shot", "curve_shot", "smoke",    "wall"};
// Paired by position with kConsumablePictures, since one index reads both tables. A new consumable
// needs an entry in each, and a higher upper limit in ConsumableIndex.
constexpr std::array<std::string_view, 10> kConsumableKeys{
    "Bag_Consumable_Rabona",        "Bag_Consumable_Shoe_Lace",  "Bag_Consumable_Switch",
    "Bag_Consumable_Hologram",      "Bag_Consumable_Camouflage", "Bag_Consumable_Power_Shot",
    "Bag_Consumable_Accuracy_Shot", "Bag_Consumable_Curve_Shot", "Bag_Consumable_Smoke",
    "Bag_Consumable_Wall"};

std::string Upper(std::string text) { return engine::LocaliseUpper(text); }

// "104012" gives "104"; an id shorter than three characters comes back whole.
std::string Prefix(const std::string& id) { return id.substr(0, std::min<std::size_t>(3, id.size())); }

// Id "2" gives 0 and "11" gives 9, the ends of both consumable tables. Text that is no number, or
// a number outside that range, gives nothing, so callers must have a fallback.
std::optional<int> ConsumableIndex(const std::string& id) {
  const auto number = base::ParseNumber<int>(id);
  if (!number || *number < 2 || *number > 11) return std::nullopt;
  return *number - 2;
}

}  // namespace

std::string CardProgressText(int cards, int required) {
  return engine::Localise("Bag_Card_Progress", {{"cards", engine::LocaliseNumber(cards)},
                                                {"required", engine::LocaliseNumber(required)}});
}

void BagCard::GetData(const CardDetailsContent& content) {
  cardDetailsContent = content;
  // The content is stored before this check, so Content() answers even after CleanUp has dropped
  // the face.
  if (!face) return;
  SetBg();
  SetBottomText();
  SetLevel();
  SetTitleImage();
  SetHeader();
}

void BagCard::SetBg() {
  const std::string key = TextureKey();
  if (!card.HasProperty("texture")) return;
  // Tried before the property is set, so a picture that fails to load leaves the card's present
  // texture in place.
  if (!engine::Picture::Load(key)) {
    base::log::Error("Couldn't load the bag card texture.");
    return;
  }
  card.Set("texture", key);
}

// ---- Outfit items, coins and gems

AssetCardBag::AssetType AssetCardBag::Type() const {
  if (cardDetailsContent.cardType == UIConstants::BAG_CARD_COIN) return AssetType::Coin;
  if (cardDetailsContent.cardType == UIConstants::BAG_CARD_CASH) return AssetType::Cash;
  // Every type other than coins and gems ends here, so an unexpected one gets the outfit header,
  // picture path and bottom text.
  return AssetType::Cloth;
}

std::string AssetCardBag::TextureKey() const { return std::string(kCardTextures) + "asset_card"; }

void AssetCardBag::SetHeader() {
  const std::string& id = cardDetailsContent.cardId;
  if (Type() == AssetType::Cloth) {
    const auto& types = UIConstants::ClotsType;
    constexpr std::array<std::string_view, 4> kPrefixes{"104", "105", "106", "107"};
    const auto found = std::ranges::find(kPrefixes, Prefix(id));
    // Prefix "105" gives 1, the shorts. An unlisted prefix takes the last place of ClotsType,
    // which therefore must not have more entries than kClothKeys.
    const std::size_t index = found == kPrefixes.end() ? types.size() - 1 : found - kPrefixes.begin();
    return face->headerText.SetText(Upper(engine::Localise(kClothKeys[index])));
  }
  // A coin card's id begins with 201; any other coin or gem card counts as gems.
  const bool coins = id.starts_with("201") || (Type() == AssetType::Coin && !id.starts_with("202"));
  // A whole amount is worded by its number ("1 COIN", "22 САМОЦВЕТА"); anything else as it comes.
  if (const auto amount = base::ParseNumber<std::int64_t>(cardDetailsContent.value)) {
    return face->headerText.SetText(
        Upper(engine::LocaliseCount(coins ? "Count_Coins" : "Count_Gems", *amount)));
  }
  face->headerText.SetText(fmt::format("{} {}", engine::LocaliseNumberText(cardDetailsContent.value),
                                       Upper(engine::Localise(coins ? "Bag_Card_Coins" : "Bag_Card_Gems"))));
}

void AssetCardBag::SetTitleImage() {
  const std::string& id = cardDetailsContent.cardId;
  std::string key;
  switch (Type()) {
    // Outfit pictures lie in a subfolder named by the id's prefix: "104012" is looked for at
    // "104/104012" within the outfits folder.
    case AssetType::Cloth: key = fmt::format("{}{}/{}", NonRetina::outfitsFolder, Prefix(id), id); break;
    case AssetType::Coin: key = "Sprites/Icons/coin"; break;
    case AssetType::Cash: key = "Sprites/Icons/gem"; break;
  }
  // If the picture can't be loaded, the face keeps the one it has.
  if (engine::Picture::Load(key)) face->titleImage.SetPicture(key);
}

void AssetCardBag::SetBottomText() {
  face->bottomText.SetText(
      engine::Localise(Type() == AssetType::Cloth ? "Bag_Card_Unlocked" : "Bag_Card_Received"));
}

// ---- Player attributes

int AttributeCardBag::Index() const {
  // The result indexes kAttributeTextures, which has four entries, so attributeIds must not hold
  // more than four.
  const auto& ids = UIConstants::attributeIds;
  const auto found = std::ranges::find(ids, cardDetailsContent.cardId);
  // Any other id stands for goalkeeping.
  return found == ids.end() ? 3 : static_cast<int>(found - ids.begin());
}

std::string AttributeCardBag::TextureKey() const {
  return std::string(kCardTextures) + std::string(kAttributeTextures[Index()]);
}

void AttributeCardBag::SetBg() {
  // Copied before the texts are set, so that the level and the progress line come from the same
  // state of the record.
  userPlayingAttributesContent = UiUtils::AttributeAt(static_cast<std::size_t>(Index()));
  BagCard::SetBg();
}

void AttributeCardBag::SetHeader() {
  face->headerText.SetText(Upper(engine::Localise(UIConstants::attributesLocaliseKey[Index()])));
}

void AttributeCardBag::SetLevel() {
  face->levelText.SetText(LevelCaption(userPlayingAttributesContent.playerLevel));
}

void AttributeCardBag::SetTitleImage() { face->titleImage.SetPicture(NonRetina::attributeIcons[Index()]); }

void AttributeCardBag::SetBottomText() {
  const auto& attribute = userPlayingAttributesContent;
  face->bottomText.SetText(CardProgressText(attribute.cards, attribute.cardsRequired));
}

// ---- Balls

std::string BallCardBag::TextureKey() const {
  // Looks the ball up itself instead of using ballData, which is empty for a ball that the player
  // doesn't own. The catalogue comes first and the player's own list is the fallback. Any type but
  // standard and premium gets the VIP texture.
  const BallDetailsContent* ball = UiUtils::CatalogueBall(cardDetailsContent.cardId);
  if (!ball) ball = UiUtils::OwnBall(cardDetailsContent.cardId);
  const std::string type = ball ? ball->type : "";
  base::log::Debug("BALL DATA TYPE: {}", type);
  const char* name = type == UIConstants::STANDARD_BALL  ? "standard_ball_card"
                     : type == UIConstants::PREMIUM_BALL ? "premium_ball_card"
                                                         : "vip_ball_card";
  return std::string(kCardTextures) + name;
}

void BallCardBag::SetBg() {
  const BallDetailsContent* own = UiUtils::OwnBall(cardDetailsContent.cardId);
  // Cleared when the player has no such ball, so a card filled a second time doesn't show the
  // level and progress of the ball before.
  ballData = own ? std::optional(*own) : std::nullopt;
  BagCard::SetBg();
}

void BallCardBag::SetHeader() {
  // The player's own copy names the ball if there is one, else the catalogue does; a ball found in
  // neither gets a general text.
  const BallDetailsContent* ball = ballData ? &*ballData : UiUtils::CatalogueBall(cardDetailsContent.cardId);
  face->headerText.SetLiteral(ball ? LanguageUtils::GetBallName(ball->id, ball->name)
                                   : engine::Localise("Bag_Card_New_Ball"));
}

// A ball that the player doesn't own yet is shown at level 1.
void BallCardBag::SetLevel() { face->levelText.SetText(LevelCaption(ballData ? ballData->level : 1)); }

void BallCardBag::SetTitleImage() {
  const std::string key = std::string(NonRetina::ballsFolder) + cardDetailsContent.cardId;
  if (engine::Picture::Load(key)) face->titleImage.SetPicture(key);
}

void BallCardBag::SetBottomText() {
  const auto& ball = ballData;
  // Without the player's own copy there are no card counts to show, so the line only says that the
  // ball is unlocked.
  if (!ball) return face->bottomText.SetText(engine::Localise("Bag_Card_Unlocked"));
  face->bottomText.SetText(CardProgressText(ball->attributeCardsCount, ball->cardsRequired));
}

// ---- Consumables

std::string ConsumableCardBag::TextureKey() const { return std::string(kCardTextures) + "asset_card"; }

void ConsumableCardBag::SetHeader() {
  // The kind's own name, where the card carries a known consumable.
  const auto index = ConsumableIndex(cardDetailsContent.cardId);
  face->headerText.SetText(index ? Upper(engine::Localise(kConsumableKeys[*index]))
                                 : Upper(cardDetailsContent.cardType));
}

void ConsumableCardBag::SetTitleImage() {
  const auto index = ConsumableIndex(cardDetailsContent.cardId);
  // An id outside the table serves as the picture's name itself.
  const std::string key = std::string(NonRetina::consumableFolder) +
                          (index ? std::string(kConsumablePictures[*index]) : cardDetailsContent.cardId);
  if (engine::Picture::Load(key)) face->titleImage.SetPicture(key);
}

void ConsumableCardBag::SetBottomText() {
  face->bottomText.SetText("X" + engine::LocaliseNumberText(cardDetailsContent.value));
}

// ---- Placing the face

void BagFacePlacer::OnLateUpdate() {
  const auto camera = engine::Camera::Main();
  if (!face) return;
  // Hides the face before anything is projected, as there is no camera to project with or no
  // visible card to follow.
  if (!camera || !plane || !plane.IsActiveInHierarchy()) return face.SetActive(false);
  const Vec3 centre = plane.Position();
  const Vec3 toCamera = camera->GetNode().Position() - centre;
  // The front looks back along the card's forward.
  const float facing = glm::dot(glm::normalize(-plane.Forward()), glm::normalize(toCamera));
  const auto toCanvas = [&](Vec3 point) {
    return engine::ScreenToCanvas(Vec2(camera->WorldToScreen(point)));
  };
  const Vec2 middle = toCanvas(centre);
  // `side` and `up` run from the card's middle to the middle of its right and top edges, so each
  // is half of the card as seen on the canvas.
  const Vec2 side = toCanvas(plane.ToWorld({kCardSize.x / 2, 0, 0})) - middle;
  const Vec2 up = toCanvas(plane.ToWorld({0, kCardSize.y / 2, 0})) - middle;
  // `facing` is the cosine of the angle between the card's front and the camera: 1 head-on, 0
  // edge-on, negative from behind. The limit of 0.05 hides the face at about 87 degrees, just
  // before it would shrink to a line.
  face.SetActive(facing > 0.05f);
  // A parent without a "fade" property counts as fully opaque.
  face.SetAlpha(plane.Parent().Property("fade").Or(1.0f));
  face.SetPosition(middle);
  // Doubled because `side` and `up` are halves: a `side` 50 units long gives 2 * 50 / 200, a scale
  // of 0.5. The two axes are scaled apart, which is what narrows the face as the card turns.
  face.SetScale(Vec2(2 * glm::length(side) / kFaceSize.x, 2 * glm::length(up) / kFaceSize.y));
  // The tilt of the card's up direction from the canvas's vertical: an `up` of (0, 70) gives 0
  // degrees and (-70, 0) gives 90, a quarter turn to the left.
  face.SetRotation(glm::degrees(std::atan2(-up.x, up.y)));
}

void BagFacePlacer::OnDisable() {
  // The face is a canvas widget of its own, so it is hidden here by hand; otherwise it could stay
  // behind at its last place.
  if (face) face.SetActive(false);
}
