#include "support/game/language_check.h"

#include <gtest/gtest.h>

#include <QtQuick/QQuickItem>
#include <regex>

#include "core/scenes/game_scene_manager.h"
#include "core/session/data_manager.h"
#include "engine/assets/localisation.h"
#include "engine/canvas/rich_text.h"
#include "engine/scenes.h"
#include "social/friends/profile_viewer.h"
#include "social/gifts/gifts_panel.h"
#include "support/game/screen_reader.h"
#include "ui/language/language_data.h"

namespace {

// Names of products and the "versus" of a pairing, which read the same everywhere, and the notice of a
// language change, which speaks the language that the game is leaving as well as the one it changes to.
// docs/texts.md lists them for the translators.
constexpr std::string_view kFixedTexts[] = {"Brellix", "BRELLIX", "FIZZKICK", "VS", "Applying "};

bool IsFixed(const std::string& text) {
  return std::ranges::any_of(kFixedTexts,
                             [&](std::string_view fixed) { return text.find(fixed) != text.npos; });
}

// The players' names that the game may show: they are written as their owners wrote them.
std::vector<std::string> PlayerNames() {
  namespace UIData = DataManager::UIData;
  std::vector<std::string> names{UIData::playerDetails.userName, UIData::OName};
  if (UIData::friendsData) {
    for (const FriendInfo& other : UIData::friendsData->friends) names.push_back(other.userName);
  }
  if (UIData::suggestedFriendsData) {
    for (const FriendInfo& other : UIData::suggestedFriendsData->friends) names.push_back(other.userName);
  }
  for (const FriendInfo& other : UIData::pendingFriendRequest) names.push_back(other.userName);
  for (const auto& viewers : engine::FindAll<ProfileViewer>()) {
    for (const auto& card : viewers->Cards()) {
      if (card) names.push_back(card->Data().userName);
    }
  }
  for (const auto& card : engine::FindAll<GiftCard>()) names.push_back(card->Data().userName);
  std::erase(names, "");
  return names;
}

// A player's name is written as its owner wrote it, and a language's in that language.
bool IsAName(const std::string& text) {
  if (std::ranges::count(PlayerNames(), text) > 0) return true;
  // Those of the players and bots on the boards.
  for (const auto& board : {DataManager::UIData::dailyLeaderboard, DataManager::UIData::weeklyLeaderboard}) {
    if (board && std::ranges::count(board->Top100, text, &LeaderDetails::name) > 0) return true;
  }
  return std::ranges::count(LanguageData::GetAvailableLanguages(), text, &LanguageData::Language::name) > 0;
}

// A sentence that names a player, or a link to be shared, without his name or the link's address.
std::string WithoutNames(std::string text) {
  for (const std::string& name : PlayerNames()) {
    for (auto at = text.find(name); at != std::string::npos; at = text.find(name))
      text.erase(at, name.size());
  }
  static const std::regex kAddress(R"(https?://\S+)");
  return std::regex_replace(text, kAddress, "");
}

// The splash says "Loading" in every language; a player's name and ids are his own.
bool IsFixedItem(const QQuickItem& item) {
  static const QStringList kFixed{"splashLoadingText", "requesterName", "friendName",
                                  "profileName",       "playerIdValue", "deviceIdValue"};
  return kFixed.contains(item.objectName());
}

// While the notice of a change of language shows, the screen under it still speaks the old one.
bool IsChangingLanguage(QQuickItem& root) {
  return !screen_reader::VisibleItemsNamed(root, "ReloadNotification").empty();
}

// Texts that the table of `locale` words otherwise than English does, and does not use anywhere itself: a
// Portuguese "Rabona" may be a shop item's name while the special shot is a "Letra".
std::set<std::string> EnglishOnlyTexts(const std::string& locale) {
  std::set<std::string> texts, own;
  for (const std::string& key : engine::TextKeys(locale))
    own.insert(engine::PlainText(*engine::FindText(key, locale)));
  for (const std::string& key : engine::TextKeys("en")) {
    const std::string english = engine::PlainText(*engine::FindText(key, "en"));
    if (!own.contains(english)) texts.insert(english);
  }
  return texts;
}

// The developer scenes are tools, worded in English only (docs/texts.md), and opened only by `--scene`. They
// are left alone only while one of them is loaded and the game's scene manager is not there: the game itself,
// with its scene manager from the first scene on, never loads one, so a screen that a player reaches is
// always read, and so is a screen of the game that a test opens in a scene of its own.
bool IsInDeveloperScene() {
  static constexpr std::string_view kDeveloperScenes[] = {"simulation", "keeper_bench", "kit_gallery",
                                                          "profile_bench"};
  return !GameSceneManager::Instance() && std::ranges::any_of(kDeveloperScenes, [](std::string_view scene) {
    return engine::IsSceneLoaded(scene);
  });
}

bool IsWrittenWithoutLatin(std::string_view locale) {
  return locale.starts_with("zh") || locale.starts_with("ja") || locale.starts_with("ko");
}

const std::regex kLatinWord("[A-Za-z]{2,}");

std::set<std::string> LatinWordsIn(const std::string& text) {
  std::set<std::string> words;
  for (std::sregex_iterator match(text.begin(), text.end(), kLatinWord), end; match != end; ++match) {
    words.insert(match->str());
  }
  return words;
}

// The Latin words that the translators chose themselves, such as "PK" for a penalty in Chinese.
std::set<std::string> LatinWordsOfTable(const std::string& locale) {
  std::set<std::string> words;
  for (const std::string& key : engine::TextKeys(locale))
    words.merge(LatinWordsIn(engine::PlainText(*engine::FindText(key, locale))));
  return words;
}

bool HasForeignLatin(const std::string& text, const std::set<std::string>& ownWords) {
  return std::ranges::any_of(LatinWordsIn(text),
                             [&](const std::string& word) { return !ownWords.contains(word); });
}

}  // namespace

void ExpectNoEnglishOnScreen(QQuickItem& root, std::string_view where) {
  const std::string& locale = engine::SelectedLocale();
  if (locale == engine::kDefaultLocale || IsChangingLanguage(root) || IsInDeveloperScene()) return;
  static std::map<std::string, std::set<std::string>> englishOnly, ownLatin;
  if (!englishOnly.contains(locale)) {
    englishOnly[locale] = EnglishOnlyTexts(locale);
    ownLatin[locale] = LatinWordsOfTable(locale);
  }

  for (QQuickItem* item : screen_reader::VisibleItems(root)) {
    if (!item->inherits("engine::internal::LabelItem") || IsFixedItem(*item)) continue;
    std::string text = item->property("text").toString().toStdString();
    if (item->property("rich").toBool()) text = engine::PlainText(text);
    if (text.empty() || IsFixed(text) || IsAName(text)) continue;
    const bool isEnglish =
        englishOnly[locale].contains(text) ||
        (IsWrittenWithoutLatin(locale) && HasForeignLatin(WithoutNames(text), ownLatin[locale]));
    EXPECT_FALSE(isEnglish) << where << " shows \"" << text << "\" in English ("
                            << item->objectName().toStdString() << ") while the game speaks " << locale;
  }
}
