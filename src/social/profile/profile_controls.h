#pragma once

#include "engine/behaviour.h"
#include "engine/canvas/widgets.h"
#include "social/profile/profile_settings.h"

// The support page: its button opens the game's page on social media, where players ask for help.
class ChatWithUs : public engine::Behaviour {
 private:
  void OnEnable() override;
  void OnDisable() override;
  void OpenSupportPage();

  engine::Button chatButton = Field("chatButton");
};

// A control of a template that closes the popup on top.
class CloseProfile : public engine::Behaviour {
 public:
  void DeleteProfile();

 private:
  void OnCreate() override;

  engine::Button button = Field("button");
};

// A row that shows the player's name, level and XP, and whose edit button swaps the name for a field.
class ChangeUserDetails : public engine::Behaviour {
 public:
  void SetUserDetails(std::string_view playerName, float currentXP, float maxXP, int level);
  void OpenInputField();
  bool IsEditing() const { return inputFieldActive; }

 private:
  void OnCreate() override;

  engine::Button editButton = Field("editButton");
  engine::Text username = Field("username");
  engine::InputField changeField = Field("changeField");
  engine::Text level = Field("level");
  engine::Image xpFill = Field("xpFill");
  bool inputFieldActive = false;
};

// The developers' profile bench: it fills the inline name editor with a sample player, looks up the
// country on a tap, slides a marker along with a tab's easing, which a tap settles at once, and on a tap
// shows the settings page with its info rows relabelled, which its close button takes down again.
class ProfileBench : public engine::Behaviour {
 private:
  void OnStart() override;
  void OnUpdate() override;
  void ShowInfoRows();
  void ClosePage();
  void SettleTab();
  // The marker's place at the left end of its track, or at the right.
  Vec2 MarkerEnd(bool right) const;

  engine::Object userDetails = Field("userDetails");
  engine::Button locateButton = Field("locateButton");
  engine::Text placeText = Field("placeText");
  engine::Object easingTab = Field("easingTab");
  engine::Object tabMarker = Field("tabMarker");
  engine::Button settleButton = Field("settleButton");
  engine::Button infoRowsButton = Field("infoRowsButton");
  engine::Template settingsPage = Field("settingsPage");
  engine::Object pageHolder = Field("pageHolder");
  engine::Object pageCover = Field("pageCover");
  engine::Button pageCloseButton = Field("pageCloseButton");
  engine::Ref<Info> page;
};
