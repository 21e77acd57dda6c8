// Keeps the sources, the templates and the string tables in step.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <regex>

#include "base/files.h"
#include "base/text.h"
#include "engine/assets/localisation.h"

namespace {

using Names = std::set<std::string>;
using Files = std::map<base::Path, std::string>;

// The first group of every match.
Names Captures(const std::string& text, const std::regex& pattern) {
  Names found;
  for (std::sregex_iterator match(text.begin(), text.end(), pattern), end; match != end; ++match) {
    found.insert(match->str(1));
  }
  return found;
}

Files ReadProjectFiles(std::string_view folder, const Names& endings) {
  Files files;
  const base::Path project = std::filesystem::canonical(base::AssetsFolder()).parent_path();
  for (const auto& file : std::filesystem::recursive_directory_iterator(project / folder)) {
    if (endings.contains(file.path().extension())) files[file.path()] = base::ReadFile(file.path()).value();
  }
  return files;
}

// The keys that the expression at the start of `code` can yield: a literal, or the branches of a conditional.
// A key that is computed at run time cannot be checked here.
Names KeysOfExpression(std::string_view code, std::string_view terminators) {
  std::string outermost;
  int depth = 0;
  bool isQuoted = false;
  for (const char c : code) {
    if (c == '"') isQuoted = !isQuoted;
    if (!isQuoted && depth == 0 && terminators.find(c) != terminators.npos) break;
    if (!isQuoted) depth += (c == '(' || c == '[') - (c == ')' || c == ']');
    if (depth == 0) outermost += c;
  }
  static const std::regex kBranch(R"re((?:^|[?:])\s*"([^"]+)"\s*(?=$|:))re");
  return Captures(outermost, kBranch);
}

Names KeysAfter(const std::string& text, const std::string& opener, std::string_view terminators) {
  Names keys;
  for (auto at = text.find(opener); at != text.npos; at = text.find(opener, at + 1)) {
    const bool isWholeWord = at == 0 || !std::isalnum(static_cast<unsigned char>(text[at - 1]));
    if (isWholeWord)
      keys.merge(KeysOfExpression(std::string_view(text).substr(at + opener.size()), terminators));
  }
  return keys;
}

// Every literal of an array of keys, such as `bagTypesLocaliseKey{"Bag_Basic", ...}`.
Names KeysInArrays(const std::string& code) {
  static const std::regex kArray(R"(LocaliseKey\{([^}]*)\})");
  static const std::regex kLiteral(R"re("([^"]+)")re");
  Names keys;
  for (const std::string& list : Captures(code, kArray)) keys.merge(Captures(list, kLiteral));
  return keys;
}

Names KeysInCode(const std::string& code) {
  Names keys = KeysInArrays(code);
  for (const char* lookup : {"GetLocaleString(", "GetFirstCapitalizedLocaleString(", "GetCamelLocaleString(",
                             "GetSmartString(", "Localise("}) {
    keys.merge(KeysAfter(code, lookup, ",)"));
  }
  return keys;
}

Names KeysInTemplate(const std::string& qml, const Names& keyProperties) {
  Names keys;
  for (const std::string& property : keyProperties) keys.merge(KeysAfter(qml, property + ":", ",;}\n"));
  return keys;
}

void ExpectInEnglish(const Names& keys, const base::Path& user) {
  for (const std::string& key : keys) {
    EXPECT_TRUE(engine::FindText(key, "en")) << "en.txt lacks \"" << key << "\", used by " << user;
  }
}

TEST(TextKeys, AreFoundWhereTheyAreWrittenOut) {
  EXPECT_EQ(KeysInCode(R"(GetLocaleString("A") + "no"; GetSmartString("B", {{"no", "no"}});
                          GetCamelLocaleString(Is("no") || x == "no" ? "C" : "D"); Localise("no" + id);
                          std::array<std::string_view, 2> tabLocaliseKey{"E",
                              "F"}; std::array<int, 1> no{"no"};)"),
            (Names{"A", "B", "C", "D", "E", "F"}));
  EXPECT_EQ(
      KeysInTemplate(R"(Body { key: "A"; text: "no"; monkey: "no" } List { emptyKey: x ? "B" : "C, D" })",
                     {"key", "emptyKey"}),
      (Names{"A", "B", "C, D"}));
}

TEST(TextKeys, ThatCodeAndTemplatesUseExistInEnglish) {
  for (const auto& [path, code] : ReadProjectFiles("src", {".h", ".cpp"}))
    ExpectInEnglish(KeysInCode(code), path);

  // A label's `key`, and every name under which a component hands it on.
  const Files templates = ReadProjectFiles("assets", {".qml"});
  const std::regex alias(R"(alias (\w+): \w+\.key\b)");
  Names keyProperties = {"key"};
  for (const auto& [path, qml] : templates) keyProperties.merge(Captures(qml, alias));
  for (const auto& [path, qml] : templates) ExpectInEnglish(KeysInTemplate(qml, keyProperties), path);
}

// The reader keeps a key's first line and says nothing about the second.
TEST(TextKeys, StandOnlyOnceInATable) {
  const Files tables = ReadProjectFiles("assets/texts", {".txt"});
  ASSERT_FALSE(tables.empty());
  for (const auto& [path, table] : tables) {
    Names seen;
    for (const std::string_view line : base::Split(table, '\n')) {
      if (line.starts_with('#') || line.find('=') == line.npos) continue;
      const std::string_view key = base::Trim(line.substr(0, line.find('=')));
      EXPECT_TRUE(seen.emplace(key).second) << '"' << key << "\" stands twice in " << path;
    }
  }
}

// French sets "!", "?", ":" and ";" off from the word before by a space that no line breaks at: a bare sign
// would run into the word, and one after a plain space could start a line of its own.
TEST(TextKeys, FrenchSetsItsHighSignsOffByANoBreakSpace) {
  const std::string_view noBreak = "\u00A0", narrowNoBreak = "\u202F";
  for (const std::string& key : engine::TextKeys("fr")) {
    const std::string text = *engine::FindText(key, "fr");
    for (std::size_t at = text.find_first_of("!?:;"); at != text.npos;
         at = text.find_first_of("!?:;", at + 1)) {
      const std::string_view before = std::string_view(text).substr(0, at);
      EXPECT_TRUE(before.ends_with(noBreak) || before.ends_with(narrowNoBreak))
          << '"' << key << "\" in fr.txt, before its " << text[at];
    }
  }
}

// Tags, such as <b> or <sprite=0>. A translation may move a tag within its text, and close one that English
// leaves open to its end because the words come in another order, so neither order nor closing tags count.
std::multiset<std::string> TagsOf(const std::string& text) {
  static const std::regex kTag(R"(<[^<>/][^<>]*>)");
  std::multiset<std::string> tags;
  for (std::sregex_iterator match(text.begin(), text.end(), kTag), end; match != end; ++match) {
    tags.insert(match->str());
  }
  return tags;
}

// The key whose count `key` words in one plural category ("Count_Gems_few" for "Count_Gems"), if English has
// that key: each language has the forms that its grammar needs (engine::LocaliseCount), and no others.
std::optional<std::string> CountedKey(std::string_view key) {
  for (const std::string_view form : {"_one", "_few", "_many", "_other"}) {
    if (!key.ends_with(form)) continue;
    std::string counted(key.substr(0, key.size() - form.size()));
    if (engine::FindText(counted, "en")) return counted;
  }
  return std::nullopt;
}

TEST(TextKeys, EveryLanguageHasTheKeysPlaceholdersAndTagsOfEnglish) {
  ASSERT_THAT(engine::AvailableLocales(), testing::IsSupersetOf({"en", "es", "zh-Hans"}));
  const std::regex placeholder(R"(\{(\w*)\})");
  for (const std::string& locale : engine::AvailableLocales()) {
    const auto expectLike = [&](const std::string& key, const std::string& englishKey) {
      const std::string english = *engine::FindText(englishKey, "en");
      const std::string text = engine::FindText(key, locale).value_or("");
      EXPECT_NE(base::Trim(text), "") << locale << ".txt lacks \"" << key << '"';
      EXPECT_EQ(Captures(text, placeholder), Captures(english, placeholder))
          << "The placeholders of \"" << key << "\" in " << locale << ".txt";
      EXPECT_EQ(TagsOf(text), TagsOf(english)) << "The tags of \"" << key << "\" in " << locale << ".txt";
    };
    for (const std::string& key : engine::TextKeys("en")) {
      if (!CountedKey(key)) expectLike(key, key);
    }
    for (const std::string& key : engine::TextKeys(locale)) {
      if (const auto counted = CountedKey(key)) {
        expectLike(key, *counted);
      } else {
        ExpectInEnglish({key}, locale + ".txt");
      }
    }
  }
}

// What the shop sells is called by the same name on the customise tab and on a bag's card, in every language:
// a special shot named one way in the shop and another in the bag reads as two things.
TEST(TextKeys, AnItemForSaleIsNamedAsItIsEverywhereElse) {
  const std::vector<std::string> english = engine::TextKeys("en");
  const Names keys(english.begin(), english.end());
  constexpr std::string_view sold = "Shop_Item_", bagged = "Bag_Consumable_";
  for (const std::string& locale : engine::AvailableLocales()) {
    for (const std::string& key : keys) {
      if (!key.starts_with(sold)) continue;
      const std::string item = key.substr(sold.size());
      Names namesakes{"Consumable_" + item, "Ball_" + item};
      for (const std::string& other : keys) {
        if (other.starts_with(bagged) && base::ToLower(other.substr(bagged.size())) == item)
          namesakes.insert(other);
      }
      for (const std::string& namesake : namesakes) {
        if (!keys.contains(namesake)) continue;
        EXPECT_EQ(engine::FindText(namesake, locale), engine::FindText(key, locale))
            << namesake << " and " << key << " in " << locale << ".txt";
      }
    }
  }
}

// A shot's banner says what became of it in every language: in a level with targets, a ball in the net that
// missed them and a ball wide of the goal are told apart, as are a save and a blocked shot.
TEST(TextKeys, EachShotsBannerReadsApartFromTheOthers) {
  constexpr std::array kBanners{"GOAL",     "SAVED",   "OUT", "TIMEOUT", "TOO_EARLY",
                                "TOO_LATE", "STOPPER", "HIT", "MISS"};
  for (const std::string& locale : engine::AvailableLocales()) {
    std::map<std::string, std::string> keyOfText;
    for (const char* key : kBanners) {
      const std::string text = engine::FindText(key, locale).value_or("");
      const auto [earlier, isNew] = keyOfText.emplace(text, key);
      EXPECT_TRUE(isNew) << key << " and " << earlier->second << " both read \"" << text << "\" in " << locale
                         << ".txt";
    }
  }
}

TEST(TextKeys, ACountIsWordedAsEachLanguageWordsItsNumber) {
  const struct {
    const char* locale;
    int count;
    const char* text;
  } cases[] = {{"en", 1, "1 Gem"},          {"en", 5, "5 Gems"},
               {"ru", 1, "1 самоцвет"},     {"ru", 3, "3 самоцвета"},
               {"ru", 11, "11 самоцветов"}, {"ru", 22, "22 самоцвета"},
               {"uk", 25, "25 самоцвітів"}, {"fr", 0, "0 Gemme"},
               {"tr", 2, "2 Elmas"},        {"de", 6000, "6.000 Edelsteine"}};
  for (const auto& c : cases) {
    ASSERT_TRUE(engine::SelectLocale(c.locale));
    EXPECT_EQ(engine::LocaliseCount("Count_Gems", c.count), c.text) << c.locale << ' ' << c.count;
  }
  ASSERT_TRUE(engine::SelectLocale("en"));
  // A key with no forms serves every count.
  EXPECT_EQ(engine::LocaliseCount("Seconds_Left", 1, {{"seconds", "1"}}), "1s");
}

}  // namespace
