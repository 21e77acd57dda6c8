/*
 * Turns the program's arguments into LaunchOptions, or into a help text when that was asked for.
 * Qt's parser splits the words, and the code then checks each value that has a form to keep:
 * window size, server, link, notification ids and scene. Whatever is wrong is thrown as
 * std::invalid_argument, which the caller can print as it is.
 */
#include "app/command_line.h"

#include <QCommandLineParser>
#include <QStandardPaths>

#include "base/qt_strings.h"
#include "base/text.h"
#include "core/records/protocol/sfs_custom.h"
#include "engine/scenes.h"

namespace app {
namespace {

constexpr int kSmallestSide = 200;
constexpr int kLargestSide = 8000;

base::Path StandardDataFolder() {
  return base::Path(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation).toStdString()) /
         "brellix-football";
}

// Each data folder has a cloud of its own beside it, so that two games on one machine are two players.
base::Path CloudFolderOf(const base::Path& dataFolder) {
  // Made absolute and normal first, so that "data" and "./data" lead to the same cloud.
  base::Path folder = std::filesystem::absolute(dataFolder).lexically_normal();
  // A path that ends in a slash has no file name, and the suffix would land inside the folder.
  // "/games/data/" becomes "/games/data" here and then "/games/data-cloud".
  if (!folder.has_filename()) folder = folder.parent_path();
  return folder += "-cloud";
}

// Cuts the first line off Qt's text and puts a fixed one in its place.
std::string HelpText(const QCommandLineParser& parser) {
  // The first line would name the program, which Qt does not know yet.
  return "Usage: football [options]\n" + parser.helpText().section('\n', 1).toStdString();
}

}  // namespace

glm::ivec2 ParseWindowSize(std::string_view text) {
  const auto sides = base::Split(text, 'x');
  const auto side = [&](std::string_view digits) {
    // What is no number becomes 0, which lies below the smallest side, so one range check catches
    // both.
    const int pixels = base::ParseNumber<int>(digits).value_or(0);
    // The number of sides is checked here too: "540x960" passes, while "540" and "540x960x2" are
    // refused even though each number is in range.
    if (sides.size() != 2 || pixels < kSmallestSide || pixels > kLargestSide) {
      throw std::invalid_argument(
          fmt::format("\"{}\" is no window size: give WIDTHxHEIGHT, each from {} to {}.", text, kSmallestSide,
                      kLargestSide));
    }
    return pixels;
  };
  return {side(sides.front()), side(sides.back())};
}

wire::Address ParseServerAddress(std::string_view text) {
  const auto address = wire::Address::Parse(text, SFSCustom::PORT);
  if (!address)
    throw std::invalid_argument(fmt::format("\"{}\" is no server: give HOST or HOST:PORT.", text));
  return *address;
}

CommandLine ParseCommandLine(const std::vector<std::string>& arguments) {
  const QCommandLineOption help({"h", "help"}, "Show this help.");
  const QCommandLineOption size("size", "Window size in pixels, such as 540x960.", "WxH");
  // The default applies only when the option is absent. An explicit empty value still comes
  // through and is refused further down.
  const QCommandLineOption dataDir("data-dir", "Folder for saves, caches and settings.", "DIR",
                                   base::ToQString(StandardDataFolder().native()));
  const QCommandLineOption scene("scene", "Open a developer scene, such as simulation.", "NAME");
  const QCommandLineOption server("server", "Play on this game server instead of the built-in one.",
                                  "HOST[:PORT]");
  const QCommandLineOption pushData("notification-json-data",
                                    "Start as a tap on a push notification that carries this JSON.", "JSON");
  const QCommandLineOption pushId("notification-id", "The id of that push notification.", "ID");
  const QCommandLineOption localId("local-notification", "Start as a tap on this local notification.", "ID");
  const QCommandLineOption openLink(
      "open-link", "Open an invite link; a game already running on the data folder takes it.", "URL");

  QCommandLineParser parser;
  parser.setApplicationDescription("Brellix Football: swipe to shoot, swipe to dive.");
  parser.addOptions({help, size, dataDir, server, scene, pushData, pushId, localId, openLink});

  QStringList words;
  std::ranges::transform(arguments, std::back_inserter(words), base::ToQString);
  // Unlike process(), parse() does not print and exit by itself, so the error can be thrown. It
  // takes the first word for the program's name, so the arguments must include it.
  if (!parser.parse(words)) throw std::invalid_argument(parser.errorText().toStdString());
  if (!parser.positionalArguments().isEmpty()) {
    throw std::invalid_argument("Unexpected argument '" + parser.positionalArguments().first().toStdString() +
                                "'.");
  }
  // Help wins over the checks below: with "--help --size=1x1" the size is not looked at. An
  // unknown option or a stray word has already thrown.
  if (parser.isSet(help)) return {.help = HelpText(parser)};

  LaunchOptions options{.dataFolder = parser.value(dataDir).toStdString(),
                        .scene = parser.value(scene).toStdString()};
  if (options.dataFolder.empty()) throw std::invalid_argument("The data folder needs a name.");
  // Derived from the data folder, so it has to follow the check for an empty name.
  options.cloudFolder = CloudFolderOf(options.dataFolder);
  if (parser.isSet(server)) options.server = ParseServerAddress(parser.value(server).toStdString());
  if (parser.isSet(openLink)) {
    options.openLink = parser.value(openLink).toStdString();
    // The comparison is exact, so the scheme must be in lower case.
    if (!options.openLink.starts_with("https://") && !options.openLink.starts_with("http://")) {
      throw std::invalid_argument(fmt::format("\"{}\" is no link: give a web address.", options.openLink));
    }
  }
  if (parser.isSet(size)) options.windowSize = ParseWindowSize(parser.value(size).toStdString());
  // An absent option gives no id, which differs from 0, a valid one. Both "-1" and "abc" throw.
  const auto id = [&](const QCommandLineOption& option) -> std::optional<int> {
    if (!parser.isSet(option)) return std::nullopt;
    const auto number = base::ParseNumber<int>(parser.value(option).toStdString());
    if (!number || *number < 0)
      throw std::invalid_argument("\"" + parser.value(option).toStdString() + "\" is no notification id.");
    return number;
  };
  options.arguments = arguments;
  options.notificationJsonData = parser.value(pushData).toStdString();
  options.notificationId = id(pushId);
  options.localNotificationId = id(localId);
  // Checked only if the option was given; otherwise the name is empty and the game itself opens.
  if (parser.isSet(scene) && !engine::SceneExists(options.scene)) {
    throw std::invalid_argument("There is no scene '" + options.scene + "'.");
  }
  // The help stays empty, which tells the caller to go on and run the game.
  return {options};
}

}  // namespace app
