/*
 * Shows the player's league on the home screen and opens the ladder, by a tap or through the popup
 * queue. Each time it is enabled, Refresh either fills the button from UIData or waits for
 * leagueDataReceived and tries again. The button shows the old league until the ladder has played
 * the move; LeaguesManager then sets the old index to the new one and clears ladderQueued, the
 * flag both classes share.
 */
#include "progression/leagues/league_button.h"

#include "core/session/data_manager.h"
#include "net/session/ui_login.h"
#include "progression/leagues/league_ladder.h"
#include "progression/leagues/leagues_manager.h"
#include "ui/home/home_dependency_manager.h"
#include "ui/popups/notification_manager.h"
#include "ui/sound/sound.h"

REGISTER_BEHAVIOUR(LeagueButton);

namespace {

namespace UIData = DataManager::UIData;

// Both indices must fall inside the name list, since Refresh uses the old one as a subscript
// unchecked. With 6 leagues, 0 to 5 pass.
bool HasLeagues() {
  const int count = static_cast<int>(UIData::leagueNameList.size());
  return count > 0 && UIData::oldLeagueIndex >= 0 && UIData::oldLeagueIndex < count &&
         UIData::newLeagueIndex >= 0 && UIData::newLeagueIndex < count;
}

}  // namespace

void LeagueButton::OnCreate() {
  // The first button keeps the place; a later one removes itself before it hooks up its tap.
  if (Instance) return Remove();
  Instance = this;
  button.OnClick().Add(this, &LeagueButton::Tapped);
}

void LeagueButton::OnEnable() { Refresh(); }

void LeagueButton::OnDisable() {
  if (const auto& session = UILogin::Instance()) session->leagueDataReceived.RemoveAll(this);
}

void LeagueButton::Refresh() {
  const bool played = UIData::playerDetails.totalMatchPlayed > 0;
  GetObject().Set("shown", played);
  if (!played) return;
  if (!HasLeagues()) {
    // The button waits for the league's reply.
    if (const auto& session = UILogin::Instance()) {
      // Refresh can run many times before the reply, so the earlier handler goes first and only
      // one is left.
      session->leagueDataReceived.RemoveAll(this);
      session->leagueDataReceived.Add(this, [this] { Refresh(); });
    }
    return;
  }
  // The colour list may be shorter than the name list; a league without a code gets an empty
  // string, which ParseHtmlColour rejects, and the text keeps its colour.
  SetButton(UIData::leagueNameList[UIData::oldLeagueIndex],
            UIData::colorCodeList.size() > static_cast<std::size_t>(UIData::oldLeagueIndex)
                ? UIData::colorCodeList[UIData::oldLeagueIndex]
                : std::string());
}

void LeagueButton::SetButton(const std::string& name, const std::string& colorCode) {
  GetObject().Set("ready", true);
  leagueText.SetText(Leagues::LeagueName(name));
  // The league's own emblem, in its own colours, over its name in the league's colour.
  buttonImage.As<engine::Image>().SetPicture(Leagues::EmblemOf(UIData::oldLeagueIndex));
  if (const auto colour = Leagues::ParseHtmlColour(colorCode)) leagueText.SetColor(*colour);
  // The order matters: the flag is raised only when the indices differ, so a set-up without a move
  // doesn't block a later one.
  if (UIData::newLeagueIndex == UIData::oldLeagueIndex || std::exchange(ladderQueued, true)) return;
  NotificationManager::SchedulePopup({[] {
                                        // The popup may run much later, so the button is looked up
                                        // then instead of being captured now.
                                        const auto button = Instance;
                                        const engine::Object ladder =
                                            button ? button->LeagueButtonFunction() : engine::Object();
                                        // Another screen was in the way: the next set-up queues it again.
                                        if (!ladder) ladderQueued = false;
                                        return ladder;
                                      },
                                      NotificationPriority::P1});
}

engine::Object LeagueButton::LeagueButtonFunction() {
  const auto home = ZureVodorDependencyManager::Instance;
  // An empty result tells the queued popup that nothing opened; a ladder already open counts as in
  // the way too.
  if (!home || !home->subPanel.Children().empty() || LeaguesManager::Instance) return {};
  return engine::Instantiate(leaguePanel, home->subPanel);
}
