/*
 * Runs two popups: one edits the player's name and picture, the other deletes the account in two
 * taps. In the editor a picked file is decoded, examined by moderation and kept in chosenPicture
 * only if it passes, while userDetailUpdateType gathers which of the two parts has changed. The
 * shared UIData is written on saving and not before, so closing the popup drops the edits. A save
 * changes the local data and the screens first, then starts the upload and the name request, and
 * closes without waiting for either.
 */
#include "social/profile/change_user_name_image.h"

#include "ads_analytics/analytics/home_screen_events.h"
#include "ads_analytics/analytics/social_events.h"
#include "base/log.h"
#include "base/text.h"
#include "core/records/protocol/network_constants.h"
#include "core/session/data_manager.h"
#include "identity/games_services/gaming_services_manager.h"
#include "net/requests/request_handler_manager.h"
#include "net/session/ui_login.h"
#include "platform/device/device.h"
#include "platform/identity/authentication.h"
#include "platform/identity/social_login.h"
#include "platform/pictures/gallery_picker.h"
#include "platform/service.h"
#include "platform/settings.h"
#include "social/pictures/aws_image_rekognition.h"
#include "social/pictures/profile_picture.h"
#include "social/pictures/s3_profile_image_manager.h"
#include "ui/animations/ellipses_animation.h"
#include "ui/home/top_bar/top_panel.h"
#include "ui/language/language_utils.h"
#include "ui/popups/dependency_manager.h"
#include "ui/popups/generic_popup_manager.h"
#include "ui/sound/audio_constants.h"
#include "ui/sound/sound.h"

REGISTER_BEHAVIOUR(ChangeUserNameImage);
REGISTER_BEHAVIOUR(DeleteAccount);

namespace {

namespace UIData = DataManager::UIData;
using Type = ChangeUserNameImage::UserDetailUpdateType;

// The name as the server will store it: no controls, no blanks at either end.
std::string TidyName(std::string_view text) { return std::string(base::Trim(base::WithoutControls(text))); }

// Letters, not bytes, so that a name in Chinese is measured as it reads; and some of them must show, or the
// server refuses a name that this device would already show.
bool CanBeSaved(std::string_view name) {
  // The name must be tidied before it comes here. "Jo" has two characters and fails; a Chinese
  // name of three characters passes, whatever its length in bytes.
  return base::IsVisible(name) && base::CharacterCount(name) >= ChangeUserNameImage::kShortestName;
}

// The key is written so, space and all.
constexpr std::string_view kViolatingKey = "This_image_is_violating_Please choose_another_photo";

// Gives an empty reference when there is no popup manager; ExplainRejection treats that as a toast
// that has already gone.
engine::Ref<FadingFeedback> ShowFeedback(const FadingFeedback::Values& values) {
  const auto popups = UI::DependencyManager::instance;
  return popups ? popups->ShowFadingFeedback(values) : engine::Ref<FadingFeedback>();
}

}  // namespace

void ChangeUserNameImage::OnCreate() {
  // Kept for the analytics event, because saving overwrites the name in playerDetails.
  previousName = UIData::playerDetails.userName;
  filling = true;
  changeNameInputField.SetText(UIData::playerDetails.userName);
  filling = false;
  // The picture of a player who has just signed in may still be on its way.
  pictureWait = Every(0, kPictureRecheck, [this] {
    // The check repeats until a picture is there, then shows it and ends itself.
    if (!UIData::playerProfile) return;
    userImage.SetPicture(UIData::playerProfile);
    pictureWait.Stop();
  });
  closeButton.OnClick().Add(this, &ChangeUserNameImage::CloseButtonFunction);
  changeNameInputField.OnChange().Add(this, &ChangeUserNameImage::OnInputFieldValueChange);
  saveButton.OnClick().Add(this, &ChangeUserNameImage::SaveButtonFunction);
  editImageButton.OnClick().Add(this, &ChangeUserNameImage::OnEditButtonClicked);
  pictureButton.OnClick().Add(this, &ChangeUserNameImage::OnEditButtonClicked);
  deleteAccountButton.OnClick().Add(this, [this] {
    Sound::Play(AudioConstants::NAVIGATION);
    UI::DependencyManager::instance->OpenPopup(deleteAccountPopup, true);
    FirebaseUtilsUI::SettingsPageEvents::SettingsInfoPageEvent(
        FirebaseUtilsUI::SettingsPageEvents::InfoTabs::DELETE_ACCOUNT);
  });
  // The save buttons keep the template's state until the first change.
}

// These widgets belong to the screen beneath, which a save refreshes through them. Both may stay
// unset, so they are tested before use.
void ChangeUserNameImage::SetProfileUserImageAndName(const engine::Image& image, const engine::Text& name) {
  profileUserImage = image;
  profileUserName = name;
}

void ChangeUserNameImage::OnInputFieldValueChange() {
  // Text that the popup itself puts in, marked by this flag, is no edit by the player.
  if (filling) return;
  // Despite its name, the flag marks the first edit of the name. That edit turns NoChange into
  // OnlyNameUpdate and OnlyProfileImageUpdate into BothNameAndImageUpdate; later edits only have
  // the save button judged again.
  if (!hasInputTextColorUpdated) {
    hasInputTextColorUpdated = true;
    userDetailUpdateType =
        userDetailUpdateType == Type::NoChange || userDetailUpdateType == Type::OnlyNameUpdate
            ? Type::OnlyNameUpdate
            : Type::BothNameAndImageUpdate;
  }
  SetSaveButtonState(false);
}

// Records a new picture if there is one, then judges the name in either case: an accepted picture
// does not enable saving while the name is too short.
void ChangeUserNameImage::SetSaveButtonState(bool isImageChanged) {
  if (isImageChanged) {
    if (userDetailUpdateType == Type::NoChange) userDetailUpdateType = Type::OnlyProfileImageUpdate;
    // The line above never leads into this one, as it leaves OnlyProfileImageUpdate. A second
    // picture changes neither value.
    if (userDetailUpdateType == Type::OnlyNameUpdate) userDetailUpdateType = Type::BothNameAndImageUpdate;
  }
  // Measured as it would be saved: "  Jo  " has six characters in the field but two once tidied,
  // so it cannot be saved.
  const bool canSave = CanBeSaved(TidyName(changeNameInputField.GetText()));
  // Two widgets share the place of the button, and exactly one of them is active.
  saveButton.SetActive(canSave);
  disabledSaveButton.SetActive(!canSave);
}

void ChangeUserNameImage::OnEditButtonClicked() {
  // Taps on the picture and on the edit button both come here; while the gallery is open, further
  // ones are dropped.
  if (isPicking) return;
  isPicking = true;
  rejectionNotice.Stop();
  platform::Get<platform::GalleryPicker>().PickImage(
      base::WhileAlive(this, [this](const platform::Download& picked) {
        // Cleared before the result is looked at, so that the gallery can be opened again after a
        // picture, an error or no choice.
        isPicking = false;
        // Nothing chosen changes nothing; the gallery has told the player of a file it cannot read.
        if (picked.bytes) return OnImagePicked(*picked.bytes);
        // No bytes and no error means that the player chose nothing, which is not worth a warning.
        if (!picked.error.empty()) base::log::Warning("No picture from the gallery: {}", picked.error);
      }));
}

void ChangeUserNameImage::OnImagePicked(base::ByteView file) {
  const engine::Picture picture = engine::Picture::DecodeSquare(file, AvatarSize);
  // A file that cannot be decoded stops here, before moderation, and leaves the picture and the
  // update type as they were.
  if (!picture) return ShowInvalidFormatPopup();
  OnImageSelected(picture);
}

void ChangeUserNameImage::OnImageSelected(const engine::Picture& picture) {
  ShowFeedback({.animText = LanguageUtils::GetLocaleString("Verifying_Image"),
                .isAnimating = true,
                .isFading = false});
  // The picture travels inside the callback and is not yet chosenPicture, so a save during the
  // check still uses the one chosen before. An answer that comes after the popup has gone is
  // dropped.
  AWSImageRekognition::VerifyImage(picture, base::WhileAlive(this, [this, picture](bool accepted) {
                                     ImageVerificationCallback(accepted, picture);
                                   }));
}

void ChangeUserNameImage::ShowInvalidFormatPopup() {
  const auto popup = UI::DependencyManager::instance->OpenPopup(GenericPopupManager::GetGenericPopup(), true);
  GenericPopupManager::PopupBasicBuilder(popup)
      .SetHeading(LanguageUtils::GetLocaleString("File_not_supported"))
      .SetDescription(LanguageUtils::GetLocaleString("Try_Uploading_another_Image_warning"))
      .SetRightButton(LanguageUtils::GetLocaleString("Ok"), ButtonState::BLUE,
                      [] { UI::DependencyManager::instance->ClosePopup(); });
}

void ChangeUserNameImage::ImageVerificationCallback(bool verification, const engine::Picture& picture) {
  if (verification) {
    ShowFeedback({.infoText = LanguageUtils::GetLocaleString("Verification_complete"), .delay = 0.5f});
    // Set only on acceptance. A rejected picture leaves an earlier accepted one chosen, still to
    // be saved.
    chosenPicture = picture;
    // The player's own picture, should it arrive only now, no longer takes the place of the one he chose.
    pictureWait.Stop();
    userImage.SetPicture(picture);
    return SetSaveButtonState(true);
  }
  // Kept as a task so that OnEditButtonClicked can stop it before the popup opens.
  rejectionNotice = StartRoutine(
      ExplainRejection(ShowFeedback({.infoText = LanguageUtils::GetLocaleString("Error"), .delay = 0})));
}

// The toast lies over every popup, so the popup waits for it to fade: each would cover the other's words.
// Another pick meanwhile makes the reason moot.
engine::Routine ChangeUserNameImage::ExplainRejection(engine::Ref<FadingFeedback> toast) {
  // The toast is passed and captured by value because the routine outlives the call that started
  // it. An empty reference ends the wait at once.
  co_await engine::Until([toast] { return !toast || !toast->GetObject().IsActive(); });
  const auto popup = UI::DependencyManager::instance->OpenPopup(GenericPopupManager::GetGenericPopup(), true);
  GenericPopupManager::PopupBasicBuilder(popup)
      .SetHeading(LanguageUtils::GetLocaleString("Whoops"))
      .SetDescription(LanguageUtils::GetLocaleString(kViolatingKey))
      .SetLeftButton(LanguageUtils::GetLocaleString("TERMS_OF_SERVICE"), ButtonState::ORANGE,
                     [] { platform::Get<platform::Device>().OpenUrl(platform::Setting("terms_url")); })
      .SetRightButton(LanguageUtils::GetLocaleString("Ok"), ButtonState::BLUE,
                      [] { UI::DependencyManager::instance->ClosePopup(); });
}

void ChangeUserNameImage::SaveButtonFunction() {
  const std::string name = TidyName(changeNameInputField.GetText());
  // Tested again here, so that saving does not depend on the state of the button alone.
  if (!CanBeSaved(name)) return;
  UIData::playerDetails.userName = name;
  // Without a newly chosen picture the one in UIData stays.
  if (chosenPicture) UIData::playerProfile = chosenPicture;
  // Must follow the two assignments above, since it copies the name and picture from UIData to the
  // screens.
  UpdateNameAndImageInZurevodor();
  StartRoutine(
      EllipsesAnimation(saveLabel, LanguageUtils::GetLocaleString("Saving"), kSavingDotTime).AnimateText());
  saveButton.SetInteractable(false);

  // OnlyNameUpdate skips the upload, OnlyProfileImageUpdate skips the name request, and
  // BothNameAndImageUpdate sends both. Without a picture in UIData there is nothing to encode.
  const bool sendsPicture = userDetailUpdateType != Type::OnlyNameUpdate && UIData::playerProfile;
  const bool sendsName = userDetailUpdateType != Type::OnlyProfileImageUpdate;
  if (sendsPicture) {
    // Once this upload is stored, the status becomes S3, and FetchFacebookProfile no longer
    // replaces the chosen picture with the Facebook photo.
    S3ProfileImageManager::Instance()->UploadProfileImageToS3(ProfilePicture::Encode(UIData::playerProfile),
                                                              S3ProfileImageManager::ProfileType::S3);
  }
  if (sendsName) {
    currentName = name;
    if (const auto& login = UILogin::Instance()) login->UpdateName();
  } else {
    // Both names are emptied so that the event below reports no change of name.
    currentName.clear();
    previousName.clear();
  }
  // The event carries the enum's number, for example 0 for a name and 2 for both, so the order of
  // UserDetailUpdateType matters to the reports.
  FirebaseUtilsUI::ProfilePageEvents::UserProfileChanged(static_cast<int>(userDetailUpdateType), currentName,
                                                         previousName);
  CloseButtonFunction();
}

void ChangeUserNameImage::UpdateNameAndImageInZurevodor() {
  // The popup also works where there is no top panel, so the panel is looked up at each save.
  if (const auto top = TopPanel::instance) top->topPanelUserSetter->UpdateUserImageSpriteAndName();
  if (profileUserName) profileUserName.SetLiteral(UIData::playerDetails.userName);
  if (profileUserImage && UIData::playerProfile) profileUserImage.SetPicture(UIData::playerProfile);
}

void ChangeUserNameImage::CloseButtonFunction() {
  Sound::Play(AudioConstants::BACK);
  UI::DependencyManager::instance->ClosePopup(GetObject());
}

// ---- Deleting the account

void DeleteAccount::OnCreate() {
  deleteButton.OnClick().Add(this, &DeleteAccount::DeleteAccountButtonFunction);
  keepAccountButton.OnClick().Add(this, &DeleteAccount::KeepAccountButtonFunction);
  closeButton.OnClick().Add(this, &DeleteAccount::CloseButtonFunction);
  // The warning sign belongs to the second step and stays hidden until then.
  alertIcon.SetActive(false);
}

void DeleteAccount::DeleteAccountButtonFunction() {
  using namespace FirebaseUtilsUI::HomeScreenEvents;
  Sound::Play(AudioConstants::BACK);
  // The first tap only rewrites this same popup as the final question and returns; nothing is
  // deleted before the second. The state never goes back.
  if (state == DeletePopUpState::InitialConfirmation) {
    state = DeletePopUpState::FinalConfirmation;
    titleText.SetText(LanguageUtils::GetLocaleString("Are_You_Sure"));
    descText.SetText(LanguageUtils::GetLocaleString("All_your_progress_will_be_permanently_lost"));
    keepAccountButton.Set("tone", "green");
    alertIcon.SetActive(true);
    L1ProfileDeleteEvent(0);
    return;
  }
  // Signed out first, so that nothing signs in again as the account that is going.
  platform::Get<platform::Authentication>().SignOut();
  L2ProfileDeleteEvent(0);
  platform::Get<platform::SocialLogin>().LogOut();
  // A further tap would send the delete request again.
  deleteButton.SetInteractable(false);
  // The picture in memory goes too, or screens that read it would still show the deleted player's
  // face.
  UIData::playerProfile = {};
  UIData::isProfilePicUpdated = false;
  // The storage key is built from playerDetails.userId, so the id must still be there at this
  // point.
  S3ProfileImageManager::Instance()->RemoveProfileImage();
  RequestHandlerManager::SendRequest(NetworkConstants::DELETE_PROFILE);
  Brellix::SignInServices::GamingServicesManager::Instance().DeleteAllSlotsData();
}

// Keeping the account reports 1 where the delete button reports 0, on the event of the step
// reached: backing out of the final question gives L2ProfileDeleteEvent(1).
void DeleteAccount::KeepAccountButtonFunction() {
  using namespace FirebaseUtilsUI::HomeScreenEvents;
  (state == DeletePopUpState::InitialConfirmation ? L1ProfileDeleteEvent : L2ProfileDeleteEvent)(1);
  Sound::Play(AudioConstants::PLAYER_SELECTED);
  UI::DependencyManager::instance->ClosePopup();
}

void DeleteAccount::CloseButtonFunction() {
  Sound::Play(AudioConstants::BACK);
  UI::DependencyManager::instance->ClosePopup();
}
