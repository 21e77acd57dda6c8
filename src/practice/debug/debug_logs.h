#pragma once

#include "base/record.h"
#include "engine/behaviour.h"

// For developers: logs a long list of made-up first names, to try layouts and sorting with.
class TestNames : public engine::Behaviour {
 public:
  static std::vector<std::string> Names();

 private:
  void OnStart() override;
};

// For developers: logs the top scores of each group of a score dump.
class Temp : public engine::Behaviour {
 public:
  struct InnerData {
    std::string id;
    int levelIndex = 0;
    int rank = 0;
    int score = 0;
    std::string startTime;
    std::string username;
    std::string phoneNumber;

    RECORD_FIELDS(id, levelIndex, rank, score, startTime, username, phoneNumber)
  };

  // The messages to log. The dump is an object of groups, each an object of records; else this throws
  // JsonError.
  static std::vector<std::string> Report(std::string_view dump);

 private:
  void OnStart() override;

  std::string json = Field("json").Or(std::string(R"({"week_1": {
      "a": {"id": "a", "rank": 2, "score": 1200, "startTime": "09:00", "username": "Bralo", "phoneNumber": "000"},
      "b": {"id": "b", "rank": 1, "score": 3400, "startTime": "09:30", "username": "Zenira", "phoneNumber": "000"}}})"));
};
