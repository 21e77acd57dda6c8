/*
 * Tests the client over an in-memory pipe, with the test writing the server's side by hand. Say
 * puts an encoded notice on the pipe, Pump lets the client process it and returns the events
 * raised, and Requests decodes what the client has sent. Most tests call ShakeHands first, since
 * the client counts as connected only after the handshake reply has been pumped. A manual clock
 * decides when delayed replies arrive.
 */
#include "wire/client.h"

#include <gmock/gmock.h>

#include "support/log_capture.h"
#include "wire/pipe.h"

namespace wire {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// A client whose server is played by the test.
class WireClient : public testing::Test, public base::Tracked {
 protected:
  // Every event ends up as a short text in one list, so a test can check the order across
  // different kinds of events.
  WireClient() {
    client->onConnection.Add(this,
                             [this](bool success) { heard.push_back(success ? "connected" : "failed"); });
    client->onConnectionLost.Add(this, [this](const std::string& why) { heard.push_back("lost " + why); });
    client->onExtensionResponse.Add(this, [this](const Extension& reply) { heard.push_back(reply.command); });
  }

  void Say(const Notice& notice) { server->Send(EncodeFrame(WriteNotice(notice))); }
  std::vector<std::string> Pump() {
    client->ProcessEvents();
    // Hands over the list and leaves it empty, so each pump reports only what is new since the
    // last.
    return std::exchange(heard, {});
  }
  std::vector<Request> Requests() {
    // The reader is a member, so a frame that has arrived in part is kept for the next call.
    reader.Feed(server->Receive());
    std::vector<Request> requests;
    while (const auto body = reader.Next()) requests.push_back(ReadRequest(*body).value());
    return requests;
  }
  void ShakeHands() {
    // Throws away the client's handshake request, so that later calls to Requests show only what
    // the test itself caused.
    Requests();
    Say(HandshakeReply{"token", 1024, 500'000});
    ASSERT_THAT(Pump(), ElementsAre("connected"));
  }

  // Order matters here: the pipe refers to the clock, and both ends are taken from the pipe, so
  // each must be built before what uses it.
  base::ManualClock clock;
  Pipe pipe{clock};
  std::unique_ptr<Transport> server = pipe.ServerEnd();
  std::shared_ptr<Client> client = Client::Connect(pipe.ClientEnd(), "Zone");
  FrameReader reader;
  std::vector<std::string> heard;
};

TEST_F(WireClient, IsConnectedOnlyOnceTheHandshakeIsAnsweredAndPumped) {
  // Sent before the handshake is answered, so it is dropped: only the handshake request reaches
  // the server.
  client->Send("early", {});
  EXPECT_THAT(Requests(), ElementsAre(testing::VariantWith<HandshakeRequest>(testing::_)));
  pipe.DelayReplies(1);
  Say(HandshakeReply{"token", 1024, 500'000});
  EXPECT_THAT(Pump(), IsEmpty());
  clock.Advance(std::chrono::seconds(1));
  // The reply has arrived by now, but the state changes only when the client is pumped.
  EXPECT_FALSE(client->IsConnected());
  EXPECT_THAT(Pump(), ElementsAre("connected"));
  EXPECT_TRUE(client->IsConnected());
}

TEST_F(WireClient, AStreamThatEndsBeforeTheHandshakeIsAFailedConnection) {
  pipe.Cut();
  EXPECT_THAT(Pump(), ElementsAre("failed"));
  EXPECT_THAT(Pump(), IsEmpty());
}

TEST_F(WireClient, FollowsItsZoneAndRoom) {
  ShakeHands();
  Say(LoginAccepted{"Zone", 41, "Guest#41"});
  // User 41 is the one who logged in, so the player id 2 comes from that entry. Of the two users
  // listed, one leaves below, which makes the count 1.
  Say(RoomJoined{{.id = 7}, {{40, "Guest#40", 0, 1}, {41, "Guest#41", 0, 2}}});
  Say(UserLeft{7, 40});
  Pump();
  EXPECT_EQ(client->CurrentZone(), "Zone");
  EXPECT_EQ(client->MySelf().playerId, 2);
  EXPECT_EQ(client->LastJoinedRoom()->userCount, 1);
  client->SendToRoom("in", {});

  Say(LoggedOut{"Zone"});
  Pump();
  // Logging out also leaves the room, so this request carries no room id, while the one before it
  // carries 7.
  client->SendToRoom("out", {});
  EXPECT_EQ(client->CurrentZone(), "");
  EXPECT_THAT(Requests(), ElementsAre(Request(Extension{"in", {}, 7}), Request(Extension{"out"})));
}

TEST_F(WireClient, HandlersMayRemoveListenersAndLetGoOfTheClientInMidPump) {
  ShakeHands();
  // Runs after the fixture's own listener, which has already noted "first". The client loses its
  // listeners and its owner while still inside ProcessEvents, and "second" must go unheard.
  client->onExtensionResponse.Add(this, [this] {
    client->RemoveAllEventListeners();
    client.reset();
  });
  Say(Extension{"first"});
  Say(Extension{"second"});
  EXPECT_THAT(Pump(), ElementsAre("first"));
  Requests();
  EXPECT_TRUE(server->HasEnded());
}

TEST_F(WireClient, ClosingSendsWhatIsPendingAndRaisesNothing) {
  ShakeHands();
  client->Logout();
  client->Close();
  // The logout was queued before the close and must still get through ahead of the end of the
  // stream.
  EXPECT_THAT(Requests(), ElementsAre(Request(LogoutRequest{})));
  EXPECT_TRUE(server->HasEnded());
  EXPECT_THAT(Pump(), IsEmpty());
}

TEST_F(WireClient, DisconnectingIsReportedAtTheNextPump) {
  ShakeHands();
  client->Disconnect();
  EXPECT_THAT(heard, IsEmpty());
  EXPECT_THAT(Pump(), ElementsAre("lost manual"));
}

TEST_F(WireClient, AKickIsReportedOnceAfterTheRepliesBeforeIt) {
  ShakeHands();
  Say(Extension{"last"});
  Say(Disconnected{Disconnected::kKick});
  // Ends the stream right after the kick. That is a second reason to report a loss, but only the
  // first may be heard.
  server.reset();
  EXPECT_THAT(Pump(), ElementsAre("last", "lost kick"));
  EXPECT_THAT(Pump(), IsEmpty());
}

TEST_F(WireClient, SurvivesUnknownActionsAndMalformedRepliesButNotGarbage) {
  ShakeHands();
  LogCapture log;
  // Asking for a number where "seven" is stored throws. The fixture's listener was added earlier,
  // so "odd" is still noted before the client drops the reply and carries on with "fine".
  client->onExtensionResponse.Add(this, [](const Extension& reply) { reply.params.GetInt("n"); });
  server->Send(EncodeFrame({{"c", std::uint8_t{0}}, {"a", std::int16_t{29}}, {"p", Object()}}));
  Say(Extension{"odd", {{"n", "seven"}}});
  Say(Extension{"fine"});
  // Bytes that form no frame leave no point from which to read on, so this ends the connection,
  // unlike the two cases above.
  server->Send(base::AsBytes("garbage"));
  EXPECT_THAT(Pump(), ElementsAre("odd", "fine", "lost unknown"));
  EXPECT_EQ(log.Count("Dropped the reply \"odd\""), 1);
  EXPECT_EQ(log.Count("Closing the connection"), 1);
}

TEST(WireAddress, ReadsAHostWithOrWithoutAPort) {
  EXPECT_EQ(Address::Parse("example.org", 9933), (Address{"example.org", 9933}));
  // A port in the text wins over the default of 9933.
  EXPECT_EQ(Address::Parse("10.0.0.2:80", 9933), (Address{"10.0.0.2", 80}));
  // An IPv6 address has colons of its own, so brackets set it apart from the port. They are not
  // part of the host.
  EXPECT_EQ(Address::Parse("[::1]:80", 9933), (Address{"::1", 80}));
  for (const char* bad : {"", ":80", "host:0", "host:70000", "host:x", "a b", "me@host"}) {
    EXPECT_FALSE(Address::Parse(bad, 9933)) << bad;
  }
}

}  // namespace
}  // namespace wire
