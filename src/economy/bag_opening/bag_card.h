#pragma once

#include <optional>
#include <string>

#include "core/records/bags.h"
#include "core/records/balls.h"
#include "core/records/user_details.h"
#include "engine/behaviour.h"
#include "engine/canvas/widgets.h"
#include "engine/node.h"

// The line under a card that counts towards the next level: "9/25 cards unlocked". The flat bag cards write
// it too.
std::string CardProgressText(int cards, int required);

// The parts of a card face that the face classes fill. The face is a template of its own, made under the
// card's face mount when the card is made.
class BagFace : public engine::Behaviour {
 public:
  engine::Text headerText = Field("headerText");
  engine::Image titleImage = Field("titleImage");
  engine::Text levelText = Field("levelText");
  engine::Text bottomText = Field("bottomText");
  engine::Object face = GetObject();
};

// The face of one 3D card out of a bag. GetData fills it from the card, in a fixed order of parts.
class BagCard {
 public:
  BagCard(engine::Node card, engine::Ref<BagFace> face) : card(std::move(card)), face(std::move(face)) {}
  virtual ~BagCard() = default;

  void GetData(const CardDetailsContent& content);
  void CleanUp() { face = {}; }

  const CardDetailsContent& Content() const { return cardDetailsContent; }
  const engine::Ref<BagFace>& Face() const { return face; }

  // The key of the card's texture, for the mesh of a card of this kind.
  virtual std::string TextureKey() const = 0;

 protected:
  virtual void SetBg();
  virtual void SetBottomText() = 0;
  virtual void SetHeader() = 0;
  virtual void SetLevel() {}
  virtual void SetTitleImage() {}

  engine::Node card;
  engine::Ref<BagFace> face;
  CardDetailsContent cardDetailsContent;
};

// Outfit items, and coins and gems.
class AssetCardBag : public BagCard {
 public:
  enum class AssetType { Cloth, Cash, Coin };
  using BagCard::BagCard;
  std::string TextureKey() const override;

 private:
  void SetBottomText() override;
  void SetHeader() override;
  void SetTitleImage() override;
  AssetType Type() const;
};

class AttributeCardBag : public BagCard {
 public:
  using BagCard::BagCard;
  std::string TextureKey() const override;

 private:
  // Reads the player's record of the attribute, which the reply has brought up to date, for the whole face.
  void SetBg() override;
  void SetBottomText() override;
  void SetHeader() override;
  void SetLevel() override;
  void SetTitleImage() override;
  int Index() const;

  UserPlayingAttributesContent userPlayingAttributesContent;
};

class BallCardBag : public BagCard {
 public:
  using BagCard::BagCard;
  std::string TextureKey() const override;

 private:
  // Takes the player's own copy of the ball, if he has one yet, for the whole face.
  void SetBg() override;
  void SetBottomText() override;
  void SetHeader() override;
  void SetLevel() override;
  void SetTitleImage() override;

  std::optional<BallDetailsContent> ballData;
};

class ConsumableCardBag : public BagCard {
 public:
  using BagCard::BagCard;
  std::string TextureKey() const override;

 private:
  void SetBottomText() override;
  void SetHeader() override;
  void SetTitleImage() override;
};

// Lays a card's face over the card as the camera sees it: the face is drawn on the canvas, at the place, size
// and tilt of the card's face plane, narrowing as the card turns and gone while its back is shown.
class BagFacePlacer : public engine::Behaviour {
 public:
  // The card's front, 0.9 by 1.26 about the face plane's origin.
  static constexpr Vec2 kCardSize{0.9f, 1.26f};
  // The face template's own size, in canvas units.
  static constexpr Vec2 kFaceSize{200, 280};

  BagFacePlacer(engine::Node plane, engine::Widget face) : plane(std::move(plane)), face(std::move(face)) {}

 private:
  void OnLateUpdate() override;
  void OnDisable() override;
  void OnDestroy() override { face.Destroy(); }

  engine::Node plane;
  engine::Widget face;
};
