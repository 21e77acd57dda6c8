#pragma once

#include <string>
#include <string_view>

#include "base/record.h"
#include "core/records/user_details.h"

// One change to a profile. The path names a field, in any case: "level", "bagDetails.bags[1].cost".
struct UserInfoKeyWise {
  std::string path;
  base::Json data;

  RECORD_FIELDS(path, data)
};

// Applies the changes that the server sends after a match in place of a whole profile.
class StringParser {
 public:
  // `hashMapJson` is a list of UserInfoKeyWise. Either all of them are applied, or none and false is
  // returned.
  static bool TryParse(UserDetails& details, std::string_view hashMapJson);

  explicit StringParser(UserDetails& user) : user(user) {}

  // Logs the reason and returns false when the path leads nowhere or the value does not fit its field.
  bool UpdateValue(std::string_view key, const base::Json& value);

 private:
  UserDetails& user;
};
