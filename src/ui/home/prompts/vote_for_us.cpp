/*
 * Reports the answer to the voting panel, 1 for a press on vote and 0 for closing. Voting opens
 * the page named in the platform setting and leaves the panel up; closing hides the panel without
 * destroying it.
 */
#include "ui/home/prompts/vote_for_us.h"

#include "ads_analytics/analytics/screen_events.h"
#include "platform/device/device.h"
#include "platform/service.h"
#include "platform/settings.h"

REGISTER_BEHAVIOUR(VoteForUs);

namespace {

constexpr int kDeclined = 0;
constexpr int kVoted = 1;

}  // namespace

void VoteForUs::OnStart() {
  voteButton.OnClick().Add(this, &VoteForUs::OnVoteButtonPressed);
  closeButton.OnClick().Add(this, &VoteForUs::OnCloseButtonPressed);
}

void VoteForUs::OnVoteButtonPressed() {
  platform::Get<platform::Device>().OpenUrl(platform::Setting("voting_url"));
  FirebaseUtilsUI::Voting::ClickedOnVote(kVoted);
}

void VoteForUs::OnCloseButtonPressed() {
  GetObject().SetActive(false);
  FirebaseUtilsUI::Voting::ClickedOnVote(kDeclined);
}
