/*
 * Checks invite links between two games, and sharing through the clipboard. One side is the links
 * service of the running game, the other a second instance built by hand; their folders lie under
 * one parent, and a short link made by one opens in the other. Answers come through callbacks, so
 * the helpers run the game until one has arrived.
 */
#include <gmock/gmock.h>

#include "engine/assets/localisation.h"
#include "platform/settings.h"
#include "platform/sharing/local_sharing.h"
#include "support/game/game_driver.h"
#include "support/temporary_folder.h"

namespace {

using platform::LocalInviteLinks;

// Two games of one machine, each on its own data folder beside the other.
class LinksOfTwoGames : public testing::Test {
 protected:
  LinksOfTwoGames() {
    game.Frames(2);
    own().OnLinkReceived([this](const std::string& link) { received.push_back(link); });
  }

  static LocalInviteLinks& own() { return platform::Get<LocalInviteLinks>(); }

  // Runs the game until the answer comes, whichever instance was asked. A request that fails still
  // answers, with an empty link.
  std::string ShortLinkOf(LocalInviteLinks& links, const std::string& longLink) {
    std::optional<std::string> made;
    links.CreateShortLink(longLink, [&](std::string link) { made = std::move(link); });
    game.WaitUntil([&] { return made.has_value(); });
    return *made;
  }

  TemporaryFolder folder;
  GameDriver game{{.dataFolder = folder.Path() / "first"}};
  LocalInviteLinks other{folder.Path(), folder.Path() / "second", platform::Setting("invite_link_prefix")};
  std::vector<std::string> received;
};

TEST_F(LinksOfTwoGames, AShortLinkOfOneGameOpensInTheOtherAndAnUnknownOneInNeither) {
  const std::string invite = platform::Setting("invite_link_prefix") + "/sender_id=abc/source=2";
  const std::string link = ShortLinkOf(other, invite);
  EXPECT_THAT(link, testing::StartsWith(platform::Setting("invite_link_prefix") + "/"));
  EXPECT_EQ(link.find("abc"), std::string::npos);
  // A second request for the same invite gives a new short link.
  EXPECT_NE(ShortLinkOf(other, invite), link);

  own().Open(link);
  // An unknown link is dropped without a callback, which is why received holds a single entry.
  own().Open(platform::Setting("invite_link_prefix") + "/unknown");
  EXPECT_THAT(received, testing::ElementsAre(invite));

  other.responder.fails = true;
  EXPECT_EQ(ShortLinkOf(other, invite), "");
}

TEST_F(LinksOfTwoGames, ALaterStartHandsItsLinkToTheGameRunningOnItsFolder) {
  const std::string invite = std::string("https://elsewhere.example/sender_id=abc/source=2");
  EXPECT_TRUE(LocalInviteLinks::HandToRunningGame(folder.Path() / "first", invite));
  // The 0 added for the second game would make a link delivered to the wrong one show up in
  // received. No game runs on the third folder, so that call returns false.
  EXPECT_TRUE(LocalInviteLinks::HandToRunningGame(folder.Path() / "second", invite + "0"));
  EXPECT_FALSE(LocalInviteLinks::HandToRunningGame(folder.Path() / "third", invite));
  game.Wait(1);
  EXPECT_THAT(received, testing::ElementsAre(invite));
}

TEST(Sharing, CopiesTheMessageWithItsLinkAndSharesNothingWithoutOne) {
  GameDriver game;
  game.Frames(2);
  auto& sharing = platform::Get<platform::ClipboardSharing>();
  std::vector<bool> outcomes;
  const auto share = [&](std::string link) {
    sharing.ShareLink({.subject = "Invite", .text = "Play with me", .link = std::move(link)},
                      [&](bool shared) { outcomes.push_back(shared); });
    game.WaitFor("PlatformNotice");
    const std::string said = game.TextOf("PlatformNotice/message");
    // Without this wait the next call could read the message of the previous notice.
    game.WaitUntilGone("PlatformNotice");
    return said;
  };
  EXPECT_EQ(share(""), engine::Localise("Share_No_Link"));
  EXPECT_EQ(sharing.LastShared(), "");
  EXPECT_EQ(share("https://example.com/x"), engine::Localise("Share_Copied"));
  EXPECT_EQ(sharing.LastShared(), "Play with me \n https://example.com/x");
  EXPECT_THAT(outcomes, testing::ElementsAre(false, true));
}

}  // namespace
