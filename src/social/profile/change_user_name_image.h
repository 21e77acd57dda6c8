#pragma once

#include <string>

#include "base/bytes.h"
#include "engine/behaviour.h"
#include "engine/canvas/widgets.h"
#include "ui/popups/fading_feedback.h"

// The popup that edits the player's name and picture. A picture is examined before it is taken; the name
// needs three characters.
class ChangeUserNameImage : public engine::Behaviour {
 public:
  enum class UserDetailUpdateType {
    OnlyNameUpdate,
    OnlyProfileImageUpdate,
    BothNameAndImageUpdate,
    NoChange
  };

  static constexpr int AvatarSize = 256;
  static constexpr int kShortestName = 3;
  static constexpr float kPictureRecheck = 5;
  static constexpr float kSavingDotTime = 0.25f;

  void SetProfileUserImageAndName(const engine::Image& image, const engine::Text& name);
  // A picked file: its centred square becomes the picture, once moderation has passed it.
  void OnImagePicked(base::ByteView file);
  UserDetailUpdateType UpdateType() const { return userDetailUpdateType; }

 private:
  void OnCreate() override;
  void OnEditButtonClicked();
  // A picture ready to be examined.
  void OnImageSelected(const engine::Picture& picture);
  void OnInputFieldValueChange();
  void ImageVerificationCallback(bool verification, const engine::Picture& picture);
  void SetSaveButtonState(bool isImageChanged);
  void SaveButtonFunction();
  void CloseButtonFunction();
  void UpdateNameAndImageInZurevodor();
  static void ShowInvalidFormatPopup();
  // Why a picture was turned down, once the toast before it has gone.
  engine::Routine ExplainRejection(engine::Ref<FadingFeedback> toast);

  UserDetailUpdateType userDetailUpdateType = UserDetailUpdateType::NoChange;
  bool hasInputTextColorUpdated = false;
  bool filling = false;
  bool isPicking = false;  // The gallery is open.
  std::string previousName, currentName;
  engine::Picture chosenPicture;
  engine::Task pictureWait;
  engine::Task rejectionNotice;
  engine::Image profileUserImage;
  engine::Text profileUserName;

  engine::InputField changeNameInputField = Field("changeNameInputField");
  engine::Image userImage = Field("userImage");
  engine::Button closeButton = Field("closeButton");
  engine::Button editImageButton = Field("editImageButton");
  engine::Button pictureButton = Field("pictureButton");
  engine::Button saveButton = Field("saveButton");
  engine::Widget disabledSaveButton = Field("disabledSaveButton");
  engine::Text saveLabel = Field("saveLabel");
  engine::Button deleteAccountButton = Field("deleteAccountButton");
  engine::Template deleteAccountPopup = Field("deleteAccountPopup");
};

// Two steps to delete the account: the second signs the player out everywhere and asks the server.
class DeleteAccount : public engine::Behaviour {
 public:
  enum class DeletePopUpState { InitialConfirmation, FinalConfirmation };

  DeletePopUpState State() const { return state; }

 private:
  void OnCreate() override;
  void DeleteAccountButtonFunction();
  void KeepAccountButtonFunction();
  void CloseButtonFunction();

  DeletePopUpState state = DeletePopUpState::InitialConfirmation;

  engine::Text titleText = Field("titleText");
  engine::Text descText = Field("descText");
  engine::Widget alertIcon = Field("alertIcon");
  engine::Button keepAccountButton = Field("keepAccountButton");
  engine::Button deleteButton = Field("deleteButton");
  engine::Button closeButton = Field("closeButton");
};
