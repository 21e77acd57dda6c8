/*
 * Builds a fresh server for each input and lets the input's bytes decide who asks, what is asked,
 * with which parameters and how much time passes. Each request is a full round: read the books,
 * send, inspect the inboxes, read the books again and compare. A broken rule prints a line and
 * aborts, which libFuzzer reports together with the input. Since nothing outlives an input but
 * constant tables, a finding does not depend on the inputs before it.
 */
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdio>
#include <cstdlib>

#include "server/books.h"
#include "support/temporary_folder.h"

// Turns the input into a few lobby requests from three players, one of them on two devices, against a server
// that stores in a folder of its own, and after each one checks what must always hold: the server keeps every
// connection, every reply carries its acknowledgement, a request turned down changes nothing, and every
// stored record is sound.
namespace server {
namespace {

using namespace NetworkConstants;

// These ids are also among kWords, so a request can name another player, or the sender himself.
// The first one gets the second device.
const std::vector<std::string> kPlayers{"ann", "bob", "cat"};

// The lobby's operations, as its request table names them.
const std::vector<std::string_view> kOperations{PING,
                                                USER_ALIVE,
                                                SEND_REQUEST_FROM_BOT,
                                                UPDATE_BUSY_STATUS_BY_ID,
                                                READ_USER_DETAILS,
                                                UPDATE_NAME,
                                                UPDATE_FCM,
                                                COUNTRY_NAME_UPDATE,
                                                PROFILE_IMAGE_UPDATE,
                                                UPDATE_CAREER_MODE_LEVEL,
                                                GET_FREE_COINS,
                                                COINS_DELTA_CHANGE_UPDATE,
                                                CUSTOMISATION_TRANSACTION,
                                                UPDATE_USER_SELECTED_BALL_DATA,
                                                UPDATE_USER_SELECTED_COSTUME_INFO,
                                                NEW_COSTUME_ADDED,
                                                NEW_BALL_ADDED,
                                                GET_INVENTORY,
                                                UNLOCK_BAG,
                                                OPEN_BAG,
                                                READ_CARDS_DETAILS,
                                                READ_CUSTOMISATIONS_DETAILS,
                                                READ_SHOP_DETAILS,
                                                TRANSACTION_HANDLER,
                                                SECONDARY_DEALS_FOR_SHOP,
                                                SECONDARY_DEALS_FOR_LESS_CURRENCY,
                                                READ_CARD_SHOP,
                                                BUY_CARD_SHOP_ITEM,
                                                GAME_MODE_INIT,
                                                ONLINE_PLAYERS_COUNT,
                                                GET_SEASON_DETAILS,
                                                CLAIM_SEASON_REWARD,
                                                REMOVE_PREVIOUS_SEASON_DETAILS,
                                                CLAIM_REWARDS_FOR_CHALLENGE,
                                                GET_NEW_CHALLENGES_BY_GEM,
                                                BAG_OPEN_ON_ACHIEVEMENT,
                                                GET_LEAGUE_DETAILS,
                                                GET_SPIN_LIST,
                                                SPIN_INITIATED,
                                                CLAIM_SPIN_REWARD,
                                                GET_DAILY_REWARD_DETAILS,
                                                CLAIM_DAILY_REWARD,
                                                CLAIM_FREE_REWARD,
                                                GET_DAILY_LEADER_BOARD_LIST,
                                                GET_WEEKLY_LEADER_BOARD_LIST,
                                                GET_NOTIFICATIONS,
                                                CLAIM_LEADER_REWARD,
                                                GET_LEADER_PROFILE,
                                                DELETE_PROFILE,
                                                FB_LOGIN,
                                                FACEBOOK_LOGOUT,
                                                UPDATE_FB_FRIENDS_AND_GET_LATEST,
                                                ADD_FRIEND_TWO_WAY_BY_CATEGORY,
                                                SEND_FRIEND_REQUEST,
                                                GET_PENDING_SENT_REQUEST,
                                                GET_PENDING_RECEIVED_REQUEST,
                                                ACCEPT_FRIEND_REQUEST,
                                                REJECT_FRIEND_REQUEST,
                                                ACCEPT_ALL_REQUEST,
                                                REJECT_ALL_REQUEST,
                                                GET_AVAILIBILITY_STATUS_OF_FRIENDS,
                                                GET_FRIEND_PROFILE,
                                                GET_VIEWED_USER_LIST,
                                                DELETE_FRIENDS_BY_ID,
                                                SEND_GIFT,
                                                CLAIM_GIFT,
                                                GAME_END_CHAT,
                                                FRIEND_CHALLENGED,
                                                REMATCH,
                                                ASYNC_BOT_REMATCH,
                                                CHALLENGE_ACCEPTED,
                                                CHALLENGE_REJECTED};

// Those that are answered with nothing, or with a push of another name: a ping, a line of chat, a challenge.
const std::set<std::string_view> kUnanswered{USER_ALIVE, GAME_END_CHAT, FRIEND_CHALLENGED, REMATCH};

// The keys that the operations read.
const std::vector<std::string_view> kKeys{USER_ID,
                                          VIEWER_ID,
                                          RECEIVER_ID,
                                          RECEIVER_TYPE,
                                          FRIENDS_IDS_STRING,
                                          ITEM_UID,
                                          ITEM_TYPE_FOR_SHOP,
                                          ITEM_QUANTITY,
                                          TRANSACTION_SUCCESS_CODE,
                                          FACEBOOK_ID,
                                          CHAT_ID,
                                          USER_RANK,
                                          USER_NAME,
                                          UPDATE_UNEXPLORED_ASSET,
                                          UPDATE_NAME,
                                          UPDATE_FCM,
                                          SELECTED_KIT,
                                          SELECTED_COSTUME_INFO,
                                          SELECTED_BALL_ID,
                                          SEASON_CLAIM_TYPE,
                                          SEASON_CLAIM_LEVEL,
                                          REWARD_LEADERBOARD,
                                          REWARDED_BAG,
                                          NOTIFICATION_TYPE,
                                          NEW_COSTUME_INFO,
                                          NEW_BALL_INFO,
                                          LANGUAGE_CODE,
                                          IS_UPGRADED_BY_REWARDED_AD,
                                          IS_SEASON_REWARD_SPIN,
                                          IS_REWARD_AD_SEEN_FOR_PREMIUM,
                                          IS_FREE_REWARD_SPIN,
                                          FREE_REWARD_OBJECT,
                                          DEVICE_ID,
                                          DAILY_REWARD_INDEX,
                                          DAILY_CHALLENGE_ID,
                                          CURRENT_COINS_NEW,
                                          CHALLENGE_INITIATED_ID,
                                          CHALLENGED_ID,
                                          CAREER_MODE_LEVEL,
                                          CAREER_MODE_REAL_LEVEL_INDEX,
                                          COUNTRY_NAME,
                                          COUNTRY_CODE,
                                          CITY,
                                          CONTINENT,
                                          CASH,
                                          BAG_ID,
                                          APP_VERSION,
                                          ACHIEVEMENT_ID};

// Strings that mean something to some operation.
const std::vector<std::string> kWords{
    "ann",    "bob",        "cat",     "ann-1",       "bob-2",           "cat-3",      "",      "coins_1000",
    "rabona", "power_shot", "gems_10", "skill_power", "777dkg0bo2gc4qw", "ach_win_25", "daily", "play_3",
    "{}",     "[]",         "null",    "-1"};

// Aborting, rather than throwing, means that no handler between here and the fuzzer can swallow a
// finding. Callers rely on it not returning: the code after a failed check assumes that the check
// held.
[[noreturn]] void Fail(const std::string& what) {
  std::fprintf(stderr, "%s\n", what.c_str());
  std::abort();
}

// Draws the kind of value first and then the value, without regard to the key it will be stored
// under, so an operation may find a string or a list where it expects a number. When the input has
// run out, each draw gives its lowest choice, and the result is the integer 0.
wire::Value SomeValue(FuzzedDataProvider& bytes) {
  switch (bytes.ConsumeIntegralInRange(0, 7)) {
    // Values at the edges of sums and ranges: two of 1 << 30 already add up to one more than
    // INT32_MAX, and INT32_MIN has no positive counterpart in 32 bits.
    case 0: return bytes.PickValueInArray({0, 1, -1, 2, 5, 200, 1 << 30, INT32_MIN, INT32_MAX});
    case 1: return bytes.ConsumeIntegral<int>();
    // Most of these do not fit into 32 bits, so they try the places that narrow a number.
    case 2: return bytes.ConsumeIntegral<std::int64_t>();
    case 3: return bytes.ConsumeBool();
    case 4: return bytes.ConsumeFloatingPoint<double>();
    case 5: return bytes.ConsumeRandomLengthString(40);
    case 6: return std::vector<int>{bytes.ConsumeIntegral<int>()};
    // Both ends of the range can be drawn, hence the - 1 here and at the other index draws.
    default: return kWords[bytes.ConsumeIntegralInRange<std::size_t>(0, kWords.size() - 1)];
  }
}

// One server with its players, living as long as one input. Request() may be called only while
// Over() is false.
class Run {
 public:
  // The players are stocked before anyone enters the lobby, so that each client meets a finished
  // record. Afterwards the lobby has four entries for three players: ann, ann, bob, cat.
  Run() : server(Config{.dataFolder = folder.Path()}, 1) {
    for (const std::string& id : kPlayers) {
      server->EditPlayer(id, [&](Player& player) { Stock(player, id); });
    }
    for (const std::string& id : kPlayers) lobby.emplace(id, &server.InLobby(id));
    // The first also plays on a second device, which may ask between two requests of the first.
    lobby.emplace(kPlayers.front(), &server.InLobby(kPlayers.front()));
  }

  // True once all the players have deleted their accounts. Request() could not pick a sender then:
  // size() - 1 of an empty lobby wraps round to the largest std::size_t.
  bool Over() const { return lobby.empty(); }

  // Uses up the input in a fixed order of steps: client, operation, parameters, time. A new draw
  // put between them changes what inputs saved earlier mean.
  void Request(FuzzedDataProvider& bytes) {
    // One who deleted his account asks for nothing more, as his connections are closed.
    const auto [id, sender] =
        *std::next(lobby.begin(), bytes.ConsumeIntegralInRange<std::size_t>(0, lobby.size() - 1));
    const std::string operation(
        kOperations[bytes.ConsumeIntegralInRange<std::size_t>(0, kOperations.size() - 1)]);
    wire::Object params;
    // The count is drawn once, before the loop. With 0 the request carries nothing but the name of
    // its operation.
    for (int count = bytes.ConsumeIntegralInRange(0, 4); count > 0; --count) {
      params.Put(kKeys[bytes.ConsumeIntegralInRange<std::size_t>(0, kKeys.size() - 1)], SomeValue(bytes));
    }
    // Up to 25 hours, so one step can cross into the next day and twelve of them can cover twelve
    // and a half days. The time passes before the books are read, which keeps it out of the
    // comparison below.
    if (bytes.ConsumeBool())
      server.clock.Advance(std::chrono::seconds(bytes.ConsumeIntegralInRange(0, 90000)));
    TestClient& client = *sender;
    // Takes in all three players, not just the sender, because a request that was turned down must
    // not have touched anybody else's record either.
    const Books before = Read(server, kPlayers);
    // The operation travels as a parameter of the one command UPDATE_DATA. It is put in last,
    // after the random keys. The checks below look at the inboxes at once, so they count on the
    // answer having arrived when Send() returns.
    client.Send(UPDATE_DATA, params.Put(DATABASE_OPERATION_TYPE, operation));
    const std::string where = fmt::format("{} asks {}", id, operation);
    // Goes through all the clients, as a request may also push messages to others. Only a deletion
    // may cost connections, and only those of the player who asked for it: if ann deletes her
    // account, both her devices may be dropped, but bob may not.
    for (const auto& [someone, other] : lobby) {
      if (!other->lostBecause.empty() && !(someone == id && operation == DELETE_PROFILE))
        Fail(fmt::format("{}: {} was dropped: {}", where, someone, other->lostBecause));
      // This has to come before the reply is taken out and the inboxes are emptied, so that the
      // reply is checked too.
      for (const wire::Extension& message : other->inbox) {
        if (!message.params.Contains(ACK_MESSAGE))
          Fail(fmt::format("{}: \"{}\" has no ack", where, message.command));
        message.params.GetInt(ACK_MESSAGE);
      }
    }
    // A reply is a message to the asking device that bears the operation's name; one that reached
    // only the player's other device does not count.
    const bool answered = client.Has(operation);
    if (!answered && !kUnanswered.contains(operation)) Fail(where + ": no reply");
    // An unanswered request gets an empty object here, which is never judged as a refusal: the
    // comparison at the end asks for `answered` first, and an unanswered deletion has already
    // failed above.
    const wire::Object reply = answered ? client.Take(operation) : wire::Object();
    // A message left over would pass for the answer to a later request: with an old PING reply
    // still there, the next PING would seem answered even if the server kept silent.
    for (auto& [someone, other] : lobby) other->inbox.clear();
    // Erasing by key removes both of ann's devices at once. `id` is a copy, not a reference into
    // the map, so it outlives the entries. A deletion that was turned down leaves the player in
    // the lobby.
    if (operation == DELETE_PROFILE && !TurnedDown(reply)) lobby.erase(id);
    const Books after = Read(server, kPlayers);
    // Checked after each request, whether it was granted, refused or left unanswered. A player
    // without a record has nothing to check.
    for (const auto& [someone, record] : after) {
      if (record.player && !Unsound(*record.player).empty())
        Fail(fmt::format("{}: {} holds unsound {}", where, someone, Unsound(*record.player)));
    }
    // Only a refusal promises that nothing changed. A granted request may change any record, and
    // an unanswered one gives no verdict to hold it to.
    if (answered && TurnedDown(reply) && !Difference(before, after).empty())
      Fail(fmt::format("{}: turned down ({}), yet {}", where, AckOf(reply), Difference(before, after)));
  }

 private:
  // The order of these fields matters: the server is given the folder's path when it is made, and
  // is destroyed before the folder it stores in.
  TemporaryFolder folder;
  TestServer server;
  // Each connected device under its player's id, hence a multimap. The pointers do not own the
  // clients, which come from the server's InLobby().
  std::multimap<std::string, TestClient*> lobby;
};

}  // namespace
}  // namespace server

// Nothing is caught here, so an exception that escapes from a request ends the process and counts
// as a finding too.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider bytes(data, size);
  server::Run run;
  // An empty input only builds the server. Bytes may also run out in the middle of a request,
  // which is then completed with the lowest choices: an input of a single byte picks a client, who
  // sends a bare PING with no time passing.
  for (int requests = 0; requests < 12 && bytes.remaining_bytes() > 0 && !run.Over(); ++requests)
    run.Request(bytes);
  return 0;
}
