#pragma once

#include <array>
#include <memory>
#include <vector>

#include "core/records/bags.h"
#include "economy/bag_opening/bag_animation_audio.h"
#include "economy/bag_opening/bag_card.h"
#include "economy/bag_opening/bag_opening_animation.h"
#include "engine/node.h"

// The controller of the bag-open scene. It takes the bag that was handed over in OpenBagData when it starts,
// plays its opening, and makes one 3D card for each of its cards.
class BagOpenSceneManager : public engine::Behaviour {
 public:
  static inline engine::Ref<BagOpenSceneManager> Instance;

  // Makes the next card, hidden, and keeps it as the latest.
  void SetCardData();
  // Fills the face of the next card in line.
  void ReadCardData();

  engine::Node GetLatestCard() const;
  void SetCardActive(bool active) const;
  // The latest card's timeline; null without a card.
  engine::Ref<engine::Animator> GetCurrentPlayable() const;
  // The card whose face was filled last, or the one about to be when none was yet.
  const CardDetailsContent* GetLatestCardType() const;
  int GetBagType() const { return bagType; }
  const std::vector<engine::Node>& Cards3D() const { return cards3D; }
  const std::vector<CardDetailsContent>& CardsData() const { return cardsData; }
  // The face of each card made so far, in order.
  const std::vector<std::shared_ptr<BagCard>>& Faces() const { return bagCards; }
  // The bag that is being opened.
  const engine::Object& BagModel() const { return bagModel; }

  // Leaves for home, once, after an interstitial where one is due.
  void LoadHomeScreen();

  engine::Ref<BagOpening::BagOpeningAnimation> bagAnimation = Field("bagAnimation");
  engine::Ref<BagOpening::BagAnimationAudio> bagAudio = Field("bagAudio");

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

  engine::Node GenerateSequenceCard();
  const engine::Template& FaceTemplateOf(const std::string& cardType) const;
  // The backdrop of a bag type: pro, advance, and basic for any other.
  void SetBagBackground(int type) const;
  void SetBagTexture();

  // The bag of each type; their surfaces take the bag texture.
  std::array<engine::Object, 3> bagModels = Field("bagModels");
  // The one of the bag being opened.
  engine::Object bagModel;
  // A 3D backdrop whose surface takes the picture of the bag type.
  engine::Object backgroundImage = Field("backgroundImage");
  engine::Template cardTemplate = Field("cardTemplate");
  engine::Node cardParent = Field("cardParent");
  // Where the cards' faces are drawn, over the world.
  engine::Widget faceLayer = Field("faceLayer");
  // The face of each kind of card.
  engine::Template bagAssetCard = Field("bagAssetCard");
  engine::Template bagAttributeCard = Field("bagAttributeCard");
  engine::Template bagBallCard = Field("bagBallCard");
  engine::Template consumableCard = Field("consumableCard");

  std::vector<engine::Node> cards3D;
  std::vector<std::shared_ptr<BagCard>> bagCards;
  std::vector<CardDetailsContent> cardsData;
  std::shared_ptr<BagCard> bagCardState;
  int currentCard = 0;
  int filledCard = -1;
  int bagType = 0;
  bool isLeaving = false;
};
