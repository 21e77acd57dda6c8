/*
 * Fills lab cards with fixed sample data, with no opened bag behind them. BagCardSetter writes
 * straight into the face found on its own object, while ShowCards rebuilds two rows from templates
 * when it starts and leaves the growing into view to a separate StartShowing call.
 */
#include "economy/bag_opening/bag_lab_cards.h"

#include <fmt/format.h>

#include <array>
#include <string_view>

#include "base/log.h"
#include "economy/customise/cards.h"
#include "engine/animation/tween.h"
#include "engine/assets/templates.h"
#include "engine/time.h"

REGISTER_BEHAVIOUR(BagOpening::BagCardSetter);
REGISTER_BEHAVIOUR(BagOpening::ShowCards);

namespace BagOpening {

void BagCardSetter::OnStart() {
  const auto face = GetObject().Get<BagFace>();
  if (!face) return base::log::Warning("A sample card needs a card face to fill");
  face->headerText.SetLiteral(kHeader);
  face->levelText.SetLiteral(kLevel);
  face->bottomText.SetLiteral(kBottom);
  face->titleImage.SetColor(engine::Rng().Chance(0.5f) ? Color{0, 0, 0, 1} : Color{1, 1, 1, 1});
}

namespace {

// Balls that stand for any; their levels, stats and cards rise with their place in the row.
constexpr std::array<std::string_view, ShowCards::kBalls> kSampleBalls{"777dkg0bo2gc4qw", "777k2street7m1a",
                                                                       "777p5sunset3v8c", "777w8ocean4r2dx"};

// The index must lie in 0 to kBalls - 1, as it is used on kSampleBalls unchecked. Index 2 gives
// "Ball 3" at level 3 with stats 4, 5 and 6, and 2 of the 5 cards required.
BallDetailsContent SampleBall(int index) {
  BallDetailsContent ball;
  ball.id = kSampleBalls[index];
  ball.name = fmt::format("Ball {}", index + 1);
  ball.level = index + 1;
  ball.stats = {index + 2, index + 3, index + 4};
  ball.attributeCardsCount = index;
  ball.cardsRequired = 5;
  return ball;
}

}  // namespace

void ShowCards::OnStart() {
  topRow.DestroyChildren();
  bottomRow.DestroyChildren();
  int level = 0;
  for (const Attributes attribute :
       {Attributes::POWER, Attributes::ACCURACY, Attributes::CURVE, Attributes::GOALKEEPING}) {
    MySkillCard::AttributeCardData sample = MySkillCard::GenerateData(attribute);
    ++level;
    // Replaces the whole generated content, so a field not named here takes its default. The
    // levels run from 1 to 4 in the order of the list above.
    sample.content = {.playerLevel = level, .cards = level, .cardsRequired = 10};
    engine::Instantiate<MySkillCard>(skillCardPrefab, topRow)->SetCardPopup(sample);
  }
  for (int index = 0; index < kBalls; ++index) {
    engine::Instantiate<BallCard>(ballCardPrefab, bottomRow)->SetCardPopup(SampleBall(index), index == 0);
  }
}

void ShowCards::StartShowing() {
  // Going back to the start scale first lets a repeated call play the growth again.
  widget.SetScale(kStartScale);
  engine::ScaleTo(widget, 1, kShowSeconds);
}

}  // namespace BagOpening
