/*
 * Applies lists of path and data changes to a small profile through StringParser::TryParse and
 * compares the whole profile, as JSON, with what it should be. Comparing everything also catches a
 * write to a field that the path did not name. A list takes effect as a unit: one bad change makes
 * TryParse return false, log the reason and leave the profile as it was.
 */
#include "core/records/string_parser.h"

#include <gtest/gtest.h>

#include "support/log_capture.h"

namespace {

// The sizes matter to the paths below: index 1 exists in the ball and asset lists and index 0 in
// the friend list, while friend 7 is out of range. Level starts at 3, so a change to 9 can be
// seen.
UserDetails Profile() {
  UserDetails user;
  user.level = 3;
  user.ballDetails.ballDetailsContent.resize(2);
  user.unexploredAssetList = {"a", "b"};
  user.friendList.resize(1);
  return user;
}

TEST(StringParser, ChangesTheFieldThatThePathNamesAndNoOther) {
  // path is in the parser's dotted form and field is the JSON pointer to the same place. Names
  // match in any case, and an unknown leading name without an index is skipped, so "nothing.level"
  // sets level. A list arrives as a string that itself holds JSON and replaces the old list: a and
  // b give way to c.
  const struct {
    const char *path, *data, *field, *expected;
  } cases[] = {
      {"LEVEL", "12", "/level", "12"},
      {"nothing.level", "5", "/level", "5"},
      {"xpFill", "40", "/xpFill", "40.0"},
      {"currentCoins", "3000000000", "/currentCoins", "3000000000"},
      {"isNewPlayer", "true", "/isNewPlayer", "true"},
      {"ballDetails.ballDetailsContent[1].level", "4", "/ballDetails/ballDetailsContent/1/level", "4"},
      {"maleStriker.shirt", R"({"selectedId": "x"})", "/maleStriker/shirt/selectedId", R"("x")"},
      {"unexploredAssetList", R"("[\"c\"]")", "/unexploredAssetList", R"(["c"])"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    UserDetails user = Profile();
    base::Json expected = base::ToJson(user);
    // Changes one place in a copy of the untouched profile, so the comparison below covers the
    // other fields too.
    expected[base::Json::json_pointer(c.field)] = base::ParseJson(c.expected);

    EXPECT_TRUE(
        StringParser::TryParse(user, fmt::format(R"([{{"path": "{}", "data": {}}}])", c.path, c.data)));
    EXPECT_EQ(base::ToJson(user), expected);
  }
}

// Such a path names an element and writes nothing; the changes after it still apply.
TEST(StringParser, APathEndingInAnIndexOnlyPicksTheElement) {
  for (const char* change : {R"({"path": "unexploredAssetList[1]", "data": "c"})",
                             R"({"path": "friendList[0]", "data": {"starLevel": 2}})",
                             R"({"path": "ballDetails.ballDetailsContent[1]", "data": 7})"}) {
    SCOPED_TRACE(change);
    UserDetails user = Profile();
    UserDetails expected = Profile();
    expected.level = 9;

    // Doubled braces are fmt's escape for single ones. The second change proves that the list goes
    // on after the first: level becomes 9 and nothing else differs, even where the data does not
    // suit the element.
    EXPECT_TRUE(StringParser::TryParse(user, fmt::format(R"([{}, {{"path": "level", "data": 9}}])", change)));
    EXPECT_EQ(base::ToJson(user), base::ToJson(expected));
  }
}

TEST(StringParser, OneBadChangeLeavesTheWholeProfileUntouched) {
  // Numbers are taken strictly: for cash, 3000000000 is out of range, and both "12" and 1.0 are
  // refused as not being whole numbers. An unknown name fails here because it carries an index or
  // follows a real field. The last row breaks the syntax of the whole list, the others a single
  // change.
  const struct {
    const char *change, *logged;
  } cases[] = {
      {R"({"path": "friendList[7].starLevel", "data": 1})",
       "Index out of range for list property. for friendList"},
      {R"({"path": "friendList[x].starLevel", "data": 1})",
       "Contains non number values in [] for friendList[x]"},
      {R"({"path": "friendList[9999999999]", "data": 1})", "Could not parse in Index Element"},
      {R"({"path": "enemies[0].level", "data": 1})", "does not exist on the object. for enemies"},
      {R"({"path": "level.nothing", "data": 1})", "does not exist"},
      {R"({"path": "unclaimedSpinRewards.type", "data": 1})", "no record"},
      {R"({"path": "cash", "data": 3000000000})", "in range"},
      // Each fits its field, but the result screen subtracts the XP before, and the wheel's button counts
      // down to the spin.
      {R"({"path": "userXP", "data": -2147483648})", "\"userXP\": -2147483648 is out of range"},
      {R"({"path": "timerForSpinList", "data": 9223372036854775807})", "\"timerForSpinList\""},
      {R"({"path": "cash", "data": "12"})", "whole number"},
      {R"({"path": "cash", "data": 1.0})", "whole number"},
      {R"({"path": "userName", "data": {}})", "a string"},
      {R"({"path": "userName", "data": null})", "a value"},
      {R"({"data": 1})", "Returning Original copy"},
      {"null", "Returning Original copy"},
      {"{broken", "Cannot read"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.change);
    // Made anew for each case, so a message from an earlier one cannot satisfy the check.
    LogCapture log;
    UserDetails user = Profile();

    // The good change comes first on purpose. If changes were written straight into the profile,
    // level would be left at 9 instead of 3 when the second one fails.
    EXPECT_FALSE(
        StringParser::TryParse(user, fmt::format(R"([{{"path": "level", "data": 9}}, {}])", c.change)));
    EXPECT_EQ(base::ToJson(user), base::ToJson(Profile()));
    EXPECT_TRUE(log.Contains(c.logged));
  }
}

}  // namespace
