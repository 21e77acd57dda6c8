/*
 * Runs a gifts panel whose cards change only on the device: one behaviour creates the panel, one
 * deactivates it, and each card draws itself from its own data. That data comes from the template
 * or from SetCard, and SetState turns it into texts, pictures and coin icons. A tap on a card
 * moves it on if its state allows, redraws it and reports the tap.
 */
#include "social/gifts/gifts_panel.h"

#include "ads_analytics/analytics/home_screen_events.h"
#include "ads_analytics/analytics/screen_events.h"
#include "engine/assets/templates.h"
#include "ui/animations/decorations.h"
#include "ui/language/language_utils.h"
#include "ui/sound/audio_constants.h"
#include "ui/sound/sound.h"

REGISTER_BEHAVIOUR(GiftsPanelOpener);
REGISTER_BEHAVIOUR(CloseGiftButton);
REGISTER_BEHAVIOUR(GiftCard);

namespace {

constexpr int kGiftsOption = 2;

}  // namespace

// The opener

void GiftsPanelOpener::OnCreate() { giftsButton.OnClick().Add(this, &GiftsPanelOpener::SpawnGifts); }

void GiftsPanelOpener::SpawnGifts() {
  engine::Instantiate(giftsPanel, GetObject());
  FirebaseUtilsUI::ScreenEvents::landingPageOptionClicked = kGiftsOption;
  FirebaseUtilsUI::ScreenEvents::LandingPageEvent(kGiftsOption);
}

// The close button

void CloseGiftButton::OnCreate() { closeButton.OnClick().Add(this, &CloseGiftButton::CloseGift); }

void CloseGiftButton::CloseGift() {
  Sound::Play(AudioConstants::BACK);
  closeObject.SetActive(false);
}

// A card

// The template gives the card's data.
GiftCard::GiftCard() {
  // Without cardData on the template the card keeps the defaults: a Send card with empty texts.
  const engine::FieldValue given = Field("cardData");
  if (!given.IsSet()) return;
  data.uid = given.Member("uid").Or(std::string());
  data.profile = given.Member("profile").Or(engine::Picture());
  data.userName = given.Member("userName").Or(std::string());
  data.starLevel = given.Member("starLevel").Or(std::string());
  data.state = given.Member("state").Or(GiftCardState::Send);
}

void GiftCard::OnCreate() {
  using LanguageUtils::GetLocaleString;
  // Both lists are indexed by GiftCardState, so their order must follow the enum. A trailing space
  // marks the entries that SetState joins with the amount, "100" by default.
  descriptionTexts = {GetLocaleString("Send_a_Gift_of") + " ", GetLocaleString("Sent_you_a_Gift"),
                      GetLocaleString("Send_back") + " "};
  buttonTexts = {GetLocaleString("Send"), GetLocaleString("Accept") + " ",
                 LanguageUtils::GetCamelLocaleString("Send_back")};
}

void GiftCard::OnStart() {
  giftButton.OnClick().Add(this, &GiftCard::OnGiftButtonClick);
  tempColor = descriptionText.GetColor();
  // The colour is taken before the first SetState here, which paints the Send text with it. An
  // alpha of 1 makes that text opaque and lets the alpha test there pass.
  tempColor.a = 1;
  SetState();
}

void GiftCard::SetCard(const GiftCardData& newData, bool /*accept*/) {
  data = newData;
  SetState();
}

void GiftCard::SetState() {
  const std::size_t index = static_cast<std::size_t>(data.state);
  // Before OnCreate the text lists are empty, so a SetCard that comes that early only stores its
  // data, and OnStart draws it later.
  if (index >= descriptionTexts.size()) return;
  if (data.profile) profileImage.SetPicture(data.profile);
  userNameText.SetLiteral(data.userName);
  starLevelText.SetLiteral(data.starLevel);
  switch (data.state) {
    case GiftCardState::Send:
      giftButtonImage.SetPicture(sendSprite);
      descriptionText.SetText(descriptionTexts[0] + value);
      if (tempColor.a > 0) descriptionText.SetColor(tempColor);
      giftButtonText.SetText(buttonTexts[0]);
      descriptionCoin.SetActive(true);
      giftButtonCoin.SetActive(false);
      if (buttonAnimation) buttonAnimation->ResetAnim();
      break;
    case GiftCardState::Accept:
      giftButtonImage.SetPicture(acceptGiftSprite);
      descriptionText.SetText(descriptionTexts[1]);
      giftButtonText.SetText(buttonTexts[1] + value);
      descriptionCoin.SetActive(false);
      giftButtonCoin.SetActive(true);
      if (buttonAnimation) buttonAnimation->PlayAnim();
      break;
    // The button's picture is not set here, so a card that comes from Accept keeps
    // acceptGiftSprite.
    case GiftCardState::SendBack:
      descriptionText.SetText(descriptionTexts[2] + value);
      giftButtonText.SetText(buttonTexts[2]);
      descriptionCoin.SetActive(true);
      giftButtonCoin.SetActive(false);
      if (buttonAnimation) buttonAnimation->ResetAnim();
      break;
  }
}

void GiftCard::OnGiftButtonClick() {
  using FirebaseUtilsUI::HomeScreenEvents::GiftTabs;
  // Only Accept moves on: its first tap makes it SendBack and reports 2, and further taps stay
  // there and report 2 again. A Send card stays as it is and reports 0.
  switch (data.state) {
    case GiftCardState::Send: analyticsGiftValue = 0; break;
    case GiftCardState::Accept:
      data.state = GiftCardState::SendBack;
      analyticsGiftValue = 2;
      break;
    case GiftCardState::SendBack: analyticsGiftValue = 2; break;
  }
  SetState();
  FirebaseUtilsUI::HomeScreenEvents::GiftPageEvent(static_cast<GiftTabs>(analyticsGiftValue), data.uid);
}
