#pragma once

#include <array>
#include <functional>
#include <string>

#include "base/event.h"
#include "core/records/balls.h"
#include "core/records/user_details.h"
#include "economy/customise/attribute_widgets.h"
#include "engine/behaviour.h"
#include "engine/canvas/widgets.h"

// The playing attributes in the order of the skill cards.
enum class Attributes { POWER, ACCURACY, CURVE, GOALKEEPING };

// One ball, on the attributes page, on the Customise tab and in its popup.
class BallCard : public engine::Behaviour {
 public:
  // The full card: a tap opens the popup, or for a ball not owned yet, a rewarded ad, or the shop's offer of
  // it when the shop sells it.
  void SetCard(const BallDetailsContent& ball, bool isEnabled, bool selected);
  // The compact card, which has no tap of its own.
  void SetCardPopup(const BallDetailsContent& ball, bool selected);
  // Replaces whatever a tap did.
  void CardButtonClick(std::function<void()> onClick);

  const BallDetailsContent& Data() const { return data; }

 private:
  // Grants a ball that a rewarded ad unlocked; it holds whatever became of the card meanwhile.
  static void UnlockAndEquipCard(BallDetailsContent ball);
  void Show(const BallDetailsContent& ball, bool selected);
  void OpenPopup();

  engine::Text titleText = Field("titleText");
  engine::Text levelText = Field("levelText");
  engine::Image ballPicture = Field("ballPicture");
  engine::Ref<CustomiseSlider> cardSlider = Field("cardSlider");
  engine::Object selectedIcon = Field("selectedIcon");
  engine::Object rewardedAdLayer = Field("rewardedAdLayer");
  engine::Object priceLayer = Field("priceLayer");
  engine::Text priceText = Field("priceText");
  engine::Ref<CustomiseCardAttribute> customiseCardAttribute = Field("customiseCardAttribute");
  engine::Button cardButton = GetObject().As<engine::Button>();
  BallDetailsContent data;
  bool isBallEnabled = false;
};

// The grid of the attributes page: a card for every ball of the catalogue, the owned ones as owned.
class BallManager : public engine::Behaviour {
 public:
  void GenerateCards();

 private:
  void GenerateCard(const BallDetailsContent& listed);

  engine::Object ballGrid = Field("ballGrid");
  std::string ballCardPrefab = Field("ballCardPrefab");
  BallDetailsContent selectedBall;
  std::vector<BallDetailsContent> allBalls;
  std::vector<BallDetailsContent> allCustomisationBalls;
  std::vector<engine::Ref<BallCard>> allBallsCards;
};

// The attributes page: the ball grid and the total skill.
class MyAttributesManager : public engine::Behaviour {
 public:
  // The page redraws after an upgrade, an equip or an unlock.
  static inline base::Event<> UpgradeEvent;
  static inline base::Event<const std::string&> EquipEvent;

 private:
  void OnCreate() override;
  void OnStart() override { GenerateBallsCard(); }
  void OnDestroy() override;
  void GenerateBallsCard();
  void RedrawMyAttributes();
  void UpdateEquippedBall(const std::string& uid) { equippedBall = uid; }

  engine::Ref<BallManager> BallCardsContent = Field("ballCardsContent");
  engine::Ref<CustomiseTotalSkill> totalSkill = Field("totalSkill");
  std::string equippedBall;
};

// One playing attribute on the Customise tab and in its popup.
class MySkillCard : public engine::Behaviour {
 public:
  struct AttributeCardData {
    std::string id;
    std::string title;
    std::string skillCard;  // The picture.
    UserPlayingAttributesContent content;
  };

  // The colour of each attribute's heading, in card order.
  static constexpr std::array<Color, 4> attributeHeadingColor{
      Color{0.36f, 0.31f, 0.67f, 1}, Color{0.05f, 0.35f, 0.58f, 1}, Color{0.66f, 0.27f, 0.14f, 1},
      Color{0.05f, 0.35f, 0.58f, 1}};

  static AttributeCardData GenerateData(Attributes attribute);
  static Attributes GetAttribute(std::string_view id);

  void SetCard(const AttributeCardData& shown);
  void SetCardPopup(const AttributeCardData& shown);

 private:
  void Show(const AttributeCardData& shown);
  void OpenPopup();

  engine::Text titleText = Field("titleText");
  engine::Text levelText = Field("levelText");
  engine::Image skillPicture = Field("skillPicture");
  engine::Ref<CustomiseSlider> cardSlider = Field("cardSlider");
  engine::Button cardButton = GetObject().As<engine::Button>();
  AttributeCardData data;
  Attributes attribute = Attributes::POWER;
};

// The four skill cards of the Customise tab, rebuilt after every upgrade.
class MySkillsManager : public engine::Behaviour {
 public:
  static inline base::Event<> UpgradeEvent;

  void GenerateCards();

 private:
  void OnCreate() override { UpgradeEvent.Add(this, &MySkillsManager::GenerateCards); }
  void OnDestroy() override { UpgradeEvent.Remove(this, &MySkillsManager::GenerateCards); }

  std::string myAttributeCardPrefab = Field("myAttributeCardPrefab");
  std::vector<engine::Ref<MySkillCard>> allAttributeCards;
};
