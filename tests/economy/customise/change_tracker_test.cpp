/*
 * Checks how changes to the outfit and the ball become requests, and how an attribute bar draws a
 * change. The tests edit the session's shared customisation reader and its two change flags, then
 * look at what the driven server received. SetDetails takes the snapshot that later edits are
 * compared with, so it has to come before them.
 */
#include <gmock/gmock.h>

#include "core/records/protocol/network_constants.h"
#include "core/session/data_manager.h"
#include "economy/customise/attribute_widgets.h"
#include "net/requests/request_handler_manager.h"
#include "support/game/driven_server.h"
#include "support/game/home_fixture.h"
#include "ui/popups/dependency_manager.h"
#include "ui/popups/generic_popup_manager.h"

namespace {

namespace UIData = DataManager::UIData;
using testing::ElementsAre;
using testing::IsEmpty;

class ChangeTracker : public HomeFixture {
 protected:
  // What leaving a page sends: the ball part's ball, then the costume part's costumes.
  std::vector<std::string> Leave() {
    constexpr std::pair<const char*, const char*> kParts[] = {
        {"update_user_selected_ball_data", "selected_ball_id"},
        {"update_user_selected_costume_info", "selected_costume_info"}};
    // Requests pile up on the server for the whole test, so the counts taken here mark where this
    // call's own begin.
    std::vector<std::size_t> before;
    for (const auto& [part, key] : kParts) before.push_back(game.Server().Requests(part).size());
    RequestHandlerManager::SendRequest(NetworkConstants::UPDATE_USER_DETAILS);
    game.Frames(2);
    std::vector<std::string> sent;
    // The loop's initialiser runs once for each part, so index moves on by one part and not by one
    // request. The list is grouped in the order of kParts, whatever order the requests arrived in.
    for (std::size_t index = 0; const auto& [part, key] : kParts) {
      const auto requests = game.Server().Requests(part);
      for (std::size_t i = before[index++]; i < requests.size(); ++i)
        sent.push_back(requests[i].GetString(key));
    }
    return sent;
  }

  CustomisationReader& reader = UIData::customisationReader;
};

TEST_F(ChangeTracker, SendsOnlyWhatDiffersFromTheSnapshotAndOnlyWhenAPageSaysSo) {
  Arrive();
  reader.SetDetails();
  EXPECT_THAT(Leave(), IsEmpty()) << "nothing changed";

  // A shirt changed and changed back: the flag sends the part, with nothing in it.
  reader.UpdateCostume("104redstripes", CostumeType::MALE_STRIKER);
  reader.UpdateCostume("104limestrike", CostumeType::MALE_STRIKER);
  UIData::hasCostumeChanged = true;
  EXPECT_THAT(Leave(), ElementsAre(""));

  // Gloves are never in a striker's snapshot, so they always count; the ball goes first.
  reader.SetDetails();
  reader.UpdateCostume("108orange0000", CostumeType::FEMALE_STRIKER);
  reader.UpdateCostume("10280yu75l0hl", CostumeType::MALE_STRIKER);
  // A ball's id given as a costume leaves no entry: the text expected below has only the gloves
  // and the body.
  reader.UpdateCostume("777k2street7m1a", CostumeType::MALE_STRIKER);
  reader.UpdateBallId("777k2street7m1a");
  UIData::hasCostumeChanged = UIData::hasBallChanged = true;
  EXPECT_THAT(Leave(),
              ElementsAre("777k2street7m1a",
                          R"([{"genderWithPlayerType":3,"kitInfoByTypeMap":{"8":"108orange0000"}},)"
                          R"({"genderWithPlayerType":1,"kitInfoByTypeMap":{"1":"10280yu75l0hl"}}])"));
  EXPECT_FALSE(UIData::hasCostumeChanged || UIData::hasBallChanged);
  // The first leave cleared both flags, so a second one sends nothing although the snapshot was
  // not taken again here.
  EXPECT_THAT(Leave(), IsEmpty());
}

// No page is left here: the report goes out by itself within two frames. Two ids are passed in but
// one request is sent, with the shirt alone, and nothing is left pending afterwards.
TEST_F(ChangeTracker, ReportsAnUnlockedItemAtOnceWithItsOneEntry) {
  Arrive();
  reader.UpdateNewCostumeInfo("104goldensash", CostumeType::MALE_STRIKER);
  reader.UpdateNewCostumeInfo("301xum0tnx4ss", CostumeType::MALE_STRIKER);
  game.Frames(2);
  const auto sent = game.Server().Requests("ncadd");
  ASSERT_EQ(sent.size(), 1);
  EXPECT_EQ(sent[0].GetString("newCI"),
            R"({"genderWithPlayerType":1,"kitInfoByTypeMap":{"4":"104goldensash"}})");
  EXPECT_FALSE(reader.GetNewCostumeInfo());
}

TEST_F(ChangeTracker, AttributeBarsShowTheChangeAndItsDirection) {
  Arrive();
  // Starts empty; SetPower binds it to the popup's power row.
  engine::Slider row;
  GenericPopupManager::AttributePopupBuilder(
      UI::DependencyManager::instance->OpenPopup(GenericPopupManager::GetAttributePopup(), true))
      .SetPower(row);
  struct Case {
    int current, updated, total;
    bool difference;
    float base, coloured;
    std::string increment;
    bool arrow;
  };
  // The plain bar ends at the smaller of the two values and the coloured one at the larger, or at
  // 0 when they are equal: 4 to 2 of 5 gives 2/5 = 0.4 and 4/5 = 0.8. With difference set the text
  // carries a sign and no arrow shows; without it, 3 to 4 reads "1" beside the arrow.
  for (const Case& each :
       {Case{3, 4, 5, false, 0.6f, 0.8f, "1", true}, Case{4, 2, 5, true, 0.4f, 0.8f, "-2", false},
        Case{3, 3, 5, true, 0.6f, 0, "", false}, Case{2, 3, 6, true, 1 / 3.0f, 0.5f, "+1", false}}) {
    row.Get<CustomisePopupAttribute>()->SetSlider(each.current, each.updated, each.total, each.difference);
    SCOPED_TRACE(fmt::format("{} to {}", each.current, each.updated));
    EXPECT_NEAR(row.Value(), each.base, 1e-4);
    EXPECT_NEAR(row.Property("coloured").As<float>(), each.coloured, 1e-4);
    EXPECT_EQ(row.Property("increment").As<std::string>(), each.increment);
    EXPECT_EQ(row.Property("arrow").As<bool>(), each.arrow);
    EXPECT_EQ(row.Property("count").As<std::string>(), std::to_string(each.current));
  }
}

}  // namespace
