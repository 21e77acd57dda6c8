/*
 * Runs one duel from the pairing to the payout. The constructor takes the stakes and introduces
 * the players to each other; from then on Handle brings in the clients' commands and Tick the
 * passing of time, and both move the match through its phases. A turn lives in `turn` until it is
 * over, and ScoreTurn carries its result to the scoreboard. Decide names the winner and pays at
 * once, while End closes the match and tells the players, which can be a good deal later.
 */
#include "server/game/match.h"

#include "core/records/byte_converter.h"
#include "core/records/ui_constants.h"
#include "server/game/bot/bot_profile.h"
#include "server/game/match_messages.h"

namespace server {
namespace {

using namespace NetworkConstants;

// The five emojis come before the phrases.
constexpr int kChatLines = 5 + UIConstants::InGameChatText.size();
// Kept for the suggestions of new friends.
constexpr std::size_t kRecentOpponents = 10;
// So that nobody can flood his opponent's connection.
constexpr int kMostChatLinesPerTurn = 12;

// Handle refuses these while there is no turn, and calls ScoreTurn after each of them. Commands
// that also make sense outside a turn are matched by name in Handle instead.
const std::map<std::string_view, void (Turn::*)(Side, const wire::Object&)> kTurnCommands{
    {STRIKER_RESPONSE, &Turn::ReceiveShot},
    {KEEPER_RESPONSE, &Turn::ReceiveSave},
    {KEEPER_POS, &Turn::ReceiveStep},
    {EQUIP_SPECIAL_EFFECT, &Turn::ReceiveEffect},
    {IN_GAME_CONSUMABLE_PURCHASE, &Turn::ReceivePurchase},
};

}  // namespace

Match::Match(const Services& services, const Pairing& pairing)
    : services(services),
      room(pairing.room),
      mode(pairing.mode),
      firstStriker(services.random.Pick(kSides)),
      deadline(services.timeline.Now() + services.content.matches.pacing.ready),
      scoreboard(mode) {
  for (const Side side : kSides) {
    if (!room.At(side)) {
      botSide = side;
      continue;
    }
    const Session* const opponent = room.At(Opposite(side));
    const auto enter = [&](Player& player) {
      if (!room.IsFriendly()) player.HoldStake(room.GetTier().Stake());
      player.bonusLimit = 0;
      player.lastOpponent = opponent ? opponent->UserId() : "";
      if (opponent) {
        auto& recent = player.social.recentOpponents;
        // Erasing first moves a repeated opponent to the front instead of listing him twice: A, B,
        // C becomes C, A, B after another match against C. The newest stands first, so the cut
        // below drops the oldest.
        std::erase(recent, opponent->UserId());
        recent.insert(recent.begin(), opponent->UserId());
        if (recent.size() > kRecentOpponents) recent.resize(kRecentOpponents);
      }
    };
    // The profile is kept as it is after `enter`, so the coins that DescribeSelf reports already
    // lack the stake.
    contestants[side].profile = services.players.Edit(room.At(side)->UserId(), enter).profile;
  }
  // Has to wait for the loop above, because the bot is modelled on the profile of the person he
  // meets.
  if (botSide) SeatBot(pairing.botFriend);

  // A second loop, since each message needs both profiles. A change of kit by DressedAgainst
  // exists in the message alone; the contestant's own profile keeps its outfit.
  for (const Side side : kSides) {
    wire::Object message{{IS_BOT_GAME, bot.has_value()},
                         {ROOM_NAME, room.Name()},
                         {CURRENT_GAME_MODE, static_cast<int>(mode)},
                         {FIRST_STRIKER, PlayerId(firstStriker)}};
    DescribeSelf(message, side, contestants[side].profile);
    DescribeOpponent(message, Opposite(side),
                     DressedAgainst(contestants[Opposite(side)].profile, contestants[side].profile,
                                    services.content.bots.kits));
    room.Send(side, OPPONENT_JOINED, std::move(message));
  }
}

// The session must hold a seat in this room, as its side is read without a check. The same goes
// for TakePayout and Leave.
void Match::Handle(const Session& session, const wire::Extension& request) {
  const Side side = *room.SideOf(session);
  const std::string& command = request.command;
  if (const auto forTurn = kTurnCommands.find(command); forTurn != kTurnCommands.end()) {
    if (!turn) throw Refused("no turn is being played");
    (*turn.*forTurn->second)(side, request.params);
    // The command may have given the turn its result, which is then counted without waiting for
    // the next tick. If there is no new result, this does nothing.
    ScoreTurn();
  } else if (command == READY) {
    MarkReady(side);
  } else if (command == IN_GAME_CHAT) {
    RelayChat(side, request.params.GetInt(CHAT_ID));
  } else if (command == PING) {
    room.Send(side, PING,
              {{PING_STATE_PLAYER, static_cast<int>(PING_STATUS::PLAYER_CONNECTED)},
               {PING_STATE_OPPONENT, static_cast<int>(StatusOf(Opposite(side)))}});
  } else if (command == APP_PAUSED) {
    contestants[side].paused = true;
  } else if (command == SYNC_TIME) {
    contestants[side].paused = false;
    room.Send(side, SYNC_TIME, {{Tags::TIME_LEFT_CURRENT_TURN, turn ? turn->MillisecondsLeft() : 0}});
  } else {
    throw Refused("there is no such command");
  }
}

// Decide has already credited the payout, so this only describes it. Taking it out of the
// contestant makes a second request come back empty. The profile is loaded anew, because the
// contestant's copy dates from the start of the match.
wire::Object Match::TakePayout(const Session& session) {
  const auto payout = std::exchange(contestants[*room.SideOf(session)].payout, std::nullopt);
  return payout ? DescribePayout(*payout, services.players.Load(session.UserId()).profile) : wire::Object();
}

void Match::Leave(const Session& session) {
  const Side side = *room.SideOf(session);
  room.Vacate(side);
  // One that is decided ends by itself, once its last shot has been shown.
  if (winner || phase == Phase::Over) return;
  // A late cancel or a lost connection costs nothing before the match, as long as no person is let down by
  // it.
  if (phase == Phase::Loading && bot) return CallOff();
  if (turn) turn->CutShort();
  // Against a person this also holds while the match is loading: whoever stays wins, although no
  // shot was taken. End then tells him if he is ready, and otherwise MarkReady does so later.
  Decide(Opposite(side), Result::kForfeited);
  End();
}

// A client that is busy loading may be silent for longer than `lowNetwork`, so against a person
// the seat is also kept until the loading deadline. Against a bot only the time since he was last
// heard counts.
bool Match::IsSpokenFor(const Session& session) const {
  if (winner || phase == Phase::Over) return false;
  const Moment now = services.timeline.Now();
  return now - session.lastHeard < services.content.matches.pacing.lowNetwork ||
         (phase == Phase::Loading && !bot && now < deadline);
}

void Match::Tick() {
  // While there is a turn it keeps its own time and `deadline` is not looked at. Scoring comes
  // before the check for the end, so that `winner` is known when choosing between End and another
  // turn. A decided match still waits for its last turn to be over.
  if (turn) {
    turn->Tick();
    ScoreTurn();
    if (turn->IsOver()) winner ? End() : BeginTurn();
  } else if (phase != Phase::Over && services.timeline.Now() >= deadline) {
    phase == Phase::Loading ? GiveUpLoading() : BeginTurn();
  }
}

void Match::SeatBot(const std::string& botFriend) {
  const Content& content = services.content;
  const UserDetails& opponent = contestants[Opposite(*botSide)].profile;
  // A configured skill replaces the one worked out from the opponent and the tier.
  const float skill =
      services.config.botSkill.value_or(BotSkillFor(opponent, room.GetTier(), content.matches));
  bot.emplace(skill, services.random);
  UserDetails profile = MakeBotProfile(skill, opponent, content, services.random);
  // A bot friend plays as himself.
  if (const auto stored = botFriend.empty() ? std::nullopt : services.players.Find(botFriend)) {
    profile.userId = stored->profile.userId;
    profile.userName = stored->profile.userName;
    profile.profileImage = stored->profile.profileImage;
    profile.level = stored->profile.level;
  }
  // The bot is ready from the start, so the person's READY alone is enough to begin. This replaces
  // the whole contestant, which is why the profile is completed first.
  contestants[*botSide] = {.profile = std::move(profile), .ready = true};
}

void Match::MarkReady(Side side) {
  // A repeated READY ends here, so it can neither start the match twice nor announce its end
  // twice.
  if (std::exchange(contestants[side].ready, true)) return;
  // His opponent left while he was loading, when he could not have heard of it.
  if (winner) return TellEnd(side);
  // The first player to be ready gets no further than this; the second one starts the match for
  // both.
  if (phase != Phase::Loading || !contestants[Opposite(side)].ready) return;

  const MatchRules& rules = services.content.matches;
  phase = Phase::Playing;
  // The field now holds the kick-off, and Tick calls BeginTurn once it has passed.
  deadline = services.timeline.Now() + rules.pacing.kickOff;
  startedAt = services.timeline.Date();
  room.Broadcast(START, {{FIRST_STRIKER, PlayerId(firstStriker)},
                         {Tags::BOT_GAME, bot.has_value()},
                         {KEEPER_T_DASH, rules.keeperSpeedControl}});
}

void Match::RelayChat(Side sender, int line) {
  // An impossible line is an error, but one that comes during loading or above the limit is
  // dropped silently: the thirteenth of a turn simply does not arrive. BeginTurn sets both counts
  // back to zero.
  if (line < 0 || line >= kChatLines) throw Refused("there is no such line");
  if (phase == Phase::Loading || contestants[sender].chatLines >= kMostChatLinesPerTurn) return;
  ++contestants[sender].chatLines;
  room.Send(Opposite(sender), IN_GAME_CHAT, {{CHAT_ID, line}});
}

PING_STATUS Match::StatusOf(Side opponent) const {
  using enum PING_STATUS;
  // A bot has no session, so he must be recognised before the seat is looked at, or he would be
  // reported as disconnected.
  if (botSide == opponent) return OPPONENT_CONNECTED;
  const Session* const session = room.At(opponent);
  if (!session) return OPPONENT_DISCONNECTED;
  // Comes before the measure of silence, so that a paused app that has gone quiet counts as
  // minimised and not as a bad connection.
  if (contestants[opponent].paused) return OPPONENT_MINIMISED;
  const double silence = services.timeline.Now() - session->lastHeard;
  return silence > services.content.matches.pacing.lowNetwork ? OPPONENT_LOW_NETWORK : OPPONENT_CONNECTED;
}

void Match::GiveUpLoading() {
  // If neither is ready, nobody wins and both stakes go back. CallOff has to come before the
  // dismissals: it ends the match, so that leaving no longer forfeits anything.
  if (!contestants.first.ready && !contestants.second.ready) CallOff();
  // Being dismissed makes him leave, which forfeits.
  for (const Side side : kSides) {
    // The seat of one who is not ready is never empty here, since a bot is ready from the start
    // and a player who leaves during loading ends that phase.
    if (!contestants[side].ready) room.At(side)->Dismiss(wire::Disconnected::kIdle);
  }
}

void Match::BeginTurn() {
  const Content& content = services.content;
  const Tier& tier = room.GetTier();
  // Shots come in pairs. With 0, 2 or 4 shots recorded the first striker opens a round, with 1 or
  // 3 the other answers. Conditions are drawn only at the opening, so both strike under the same
  // ones.
  const bool opensRound = scoreboard.ShotCount() % 2 == 0;
  const Side striker = opensRound ? firstStriker : Opposite(firstStriker);
  if (opensRound) conditions = DrawConditions(tier, ConditionsLikelihood(), services.random);
  // Targets are the exception: they are drawn for every turn, so the two shots of a round may have
  // different ones.
  if (mode == GameModes::BULLS_EYE)
    conditions.targets = DrawTargets(tier, content.tuning.goal, services.random);
  for (const Side side : kSides) contestants[side].chatLines = 0;

  // Made anew for each turn, because the players swap the roles of striker and keeper.
  const Referee referee(content, contestants[striker].profile, contestants[Opposite(striker)].profile);
  turn.emplace(services, room,
               Turn::Setup{scoreboard.ShotCount() + 1, striker, conditions, referee, botSide, bot});
  SwitchTurn record = turn->Describe();
  record.firstPlayerScoreList = scoreboard.Marks(Side::First);
  record.secondPlayerScoreList = scoreboard.Marks(Side::Second);
  record.decisiveShot = scoreboard.IsDecisive(striker);
  record.zureVodoredTimeStamp = base::ToUnixMilliseconds(startedAt);
  room.Broadcast(SWITCH_TURN, {{Tags::JSON, ByteConverter::Compress(record)}});
}

ConditionChances Match::ConditionsLikelihood() const {
  // The less experienced player decides for both: with 3 and 200 matches played, the 3 counts. If
  // that makes him a newcomer, the chances of the tier are not applied.
  const int experience =
      std::min(contestants.first.profile.totalMatchPlayed, contestants.second.profile.totalMatchPlayed);
  ConditionChances chances;
  if (!services.content.matches.IsNewcomer(experience)) chances = room.GetTier().conditions;
  // A wall could hide every target.
  if (mode == GameModes::BULLS_EYE) chances.stoppers = 0;
  return services.config.conditions.value_or(chances);
}

void Match::ScoreTurn() {
  // A turn's number is one more than the shots recorded before it, which keeps a result from being
  // counted twice. Turn 4 begins with 3 shots recorded; once it is scored the count is 4, and
  // later calls for the same turn return here.
  if (!turn->Scored() || scoreboard.ShotCount() == turn->Number()) return;
  const Side striker = turn->Striker();
  scoreboard.Record(striker, *turn->Scored());
  if (turn->Saved()) ++contestants[Opposite(striker)].saves;
  int& idleTurns = contestants[striker].idleTurns;
  // A single shot in time clears the row, so only consecutive idle turns add up to a loss.
  idleTurns = turn->TimedOut() ? idleTurns + 1 : 0;

  // A win on the score goes before one through idleness, and only one branch may run, because
  // Decide pays. The turn is left alone here; Tick ends the match when it is over.
  if (const auto leader = scoreboard.Winner()) {
    Decide(*leader, Result::kLost);
  } else if (idleTurns >= services.content.matches.idleTurnsToForfeit) {
    Decide(Opposite(striker), Result::kLost);
  }
}

void Match::Decide(Side winningSide, Result::Kind losersResult) {
  // Set before anything is settled, because CountProgress reads it to count the win.
  winner = winningSide;
  // A friendly match is played for nothing.
  if (room.IsFriendly()) return;
  for (const Side side : kSides) {
    if (botSide == side) continue;
    // The opponent's ranking comes from the copy made at the start, so settling the first player
    // does not alter what the second is measured against.
    const Result result{side == winner ? Result::kWon : losersResult,
                        contestants[Opposite(side)].profile.rankingForMatchMaking};
    Contestant& contestant = contestants[side];
    services.players.Edit(contestant.profile.userId, [&](Player& player) {
      const int xpBefore = player.profile.userXP;
      contestant.payout = Settle(player, result, room.GetTier(), services);
      // The experience that counts for the board is whatever Settle added: 500 before and 620
      // after count as 120.
      contestant.challenges =
          CountProgress(player, side, player.profile.userXP - xpBefore, contestant.payout->medals);
    });
  }
}

// The challenges that the match moved on come first, while the match is still on the player's screen.
void Match::TellEnd(Side side) {
  // Taking the news out of the contestant keeps it from being told again.
  if (const auto news = std::exchange(contestants[side].challenges, {}); !news.empty()) {
    room.Send(side, NOTIFY_DAILY_CHALLENGES, {{TO_BE_NOTIFIED_CHALLENGE_LIST, base::Encode(news)}});
  }
  room.Send(side, GAME_END, DescribeEnd(*winner, scoreboard));
}

std::vector<ChallengeNotified> Match::CountProgress(Player& player, Side side, int xp, int medals) const {
  namespace Kind = progression::Kind;
  const ProgressionRules& rules = services.content.progression;
  const int saves = contestants[side].saves;
  progression::Refresh(player, services);
  // Medals count towards the season only if the player's season is that of the current month.
  if (player.progress.seasonMonth == progression::Month(services.timeline.Date())) {
    player.progress.seasonMedals += medals;
  }
  progression::CountBoardXp(player, xp, services);
  std::vector<ChallengeNotified> news;
  for (const auto& [kind, amount] : {std::pair{Kind::kPlay, 1},
                                     {Kind::kWin, winner == side ? 1 : 0},
                                     {Kind::kGoals, scoreboard.Goals(side)},
                                     {Kind::kSaves, saves}}) {
    for (const ChallengeNotified& moved : progression::Count(player, kind, amount, rules)) {
      // One challenge may be moved by several kinds in turn. The older entry gives way, so the
      // player hears of each challenge once and in its latest state.
      std::erase_if(news, [&](const ChallengeNotified& old) { return old.challengeId == moved.challengeId; });
      news.push_back(moved);
    }
  }
  return news;
}

// Leaves `winner` empty, so nobody is paid and no end is announced.
void Match::CallOff() {
  phase = Phase::Over;
  for (const Side side : kSides) {
    if (botSide != side) services.players.Edit(contestants[side].profile.userId, &Player::RefundStake);
  }
}

void Match::End() {
  phase = Phase::Over;
  turn.reset();
  for (const Side side : kSides) {
    // One who is still loading is left out here and told by MarkReady once he reports.
    if (contestants[side].ready) TellEnd(side);
  }
}

}  // namespace server
