/*
 * Two developer behaviours that write to the log when they start. One joins beginnings and endings
 * into a list of names; the other parses a JSON score dump and makes two messages for each group,
 * a table of the highest scores and a count. The texts are built in static functions, apart from
 * the logging.
 */
#include "practice/debug/debug_logs.h"

#include <ranges>

REGISTER_BEHAVIOUR(TestNames);
REGISTER_BEHAVIOUR(Temp);

namespace {

constexpr int kNameCount = 534;
constexpr int kDistinctNames = 508;
constexpr int kTopScores = 20;

// Arrays and plain values can be iterated too, so without this check a malformed dump would be
// read as if it had groups.
const base::Json& RequireObject(const base::Json& json) {
  if (!json.is_object()) throw base::JsonError("A score dump is made of objects");
  return json;
}

}  // namespace

// The last few repeat the first, as the names of real players do.
std::vector<std::string> TestNames::Names() {
  constexpr std::array kStarts{"Al",   "Bra", "Cor", "Dal", "El",  "Fen", "Gal", "Hal",
                               "Il",   "Jor", "Kel", "Lum", "Mar", "Nor", "Ol",  "Per",
                               "Quin", "Ros", "Sel", "Tor", "Ul",  "Val", "Wen", "Zen"};
  constexpr std::array kEnds{"a",   "o",   "ia",  "io",  "an",  "en",  "in",  "on",  "ara", "ero", "ira",
                             "ina", "ino", "ela", "iel", "ius", "eth", "ard", "wyn", "ika", "iko", "essa"};
  // 24 beginnings times 22 endings make 528 pairs, enough for 508. With fewer, the index into
  // kEnds would run past its end.
  static_assert(kStarts.size() * kEnds.size() >= kDistinctNames);

  std::vector<std::string> names;
  for (int i = 0; i < kNameCount; ++i) {
    // Picks 508 to 533 wrap round to 0 to 25, so 26 names come twice.
    const int pick = i % kDistinctNames;
    // The beginning changes with each pick and the ending after every 24: pick 25 takes beginning
    // 1 and ending 1, "Brao".
    names.push_back(std::string(kStarts[pick % kStarts.size()]) + kEnds[pick / kStarts.size()]);
  }
  return names;
}

void TestNames::OnStart() {
  const std::vector<std::string> names = Names();
  std::string lines;
  for (const std::string& name : names) lines += name + '\n';
  base::log::Info("{}", names.size());
  base::log::Info("{}", lines);
}

std::vector<std::string> Temp::Report(std::string_view dump) {
  const base::Json groups = base::ParseJson(dump);
  std::vector<std::string> messages;
  for (const auto& group : RequireObject(groups).items()) {
    std::vector<InnerData> records;
    for (const base::Json& record : RequireObject(group.value())) {
      records.push_back(base::FromJson<InnerData>(record));
    }
    // Sorted upwards and read backwards below, so the highest score leads. Of two equal scores,
    // the record read later comes first.
    std::ranges::stable_sort(records, {}, &InnerData::score);

    std::string table = group.key() + " \n";
    for (const InnerData& record : records | std::views::reverse | std::views::take(kTopScores)) {
      table += fmt::format("username: {0}, phoneNumber: {1} ,   score: {2}, startTime: {3}\n",
                           record.username, record.phoneNumber, record.score, record.startTime);
    }
    messages.push_back(std::move(table));
    // Counts the whole group, including records beyond the 20 in the table.
    messages.push_back(fmt::format("Key: {0}, Number of child elements: {1}", group.key(), records.size()));
  }
  return messages;
}

void Temp::OnStart() {
  for (const std::string& message : Report(json)) base::log::Info("{}", message);
}
