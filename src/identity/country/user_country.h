#pragma once

#include "core/utils/singleton.h"

// Finds the player's country from the device's public address, and tells the server. Nothing in the game
// starts it; the developers' profile bench does.
class UserCountry : public Singleton<UserCountry> {
 public:
  static constexpr char kCountryUpdated[] = "countryUpdated";

  void SetCountry();

 private:
  void Located(const std::string& record);
};
