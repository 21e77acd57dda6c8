#include "app/command_line.h"

#include <QCommandLineParser>
#include <QStandardPaths>

#include "base/qt_strings.h"
#include "base/text.h"
#include "engine/scenes.h"

namespace app {
namespace {

constexpr int kSmallestSide = 200;
constexpr int kLargestSide = 8000;

base::Path StandardDataFolder() {
  return base::Path(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation).toStdString()) /
         "brellix-football";
}

std::string HelpText(const QCommandLineParser& parser) {
  // The first line would name the program, which Qt does not know yet.
  return "Usage: football [options]\n" + parser.helpText().section('\n', 1).toStdString();
}

}  // namespace

glm::ivec2 ParseWindowSize(std::string_view text) {
  const auto sides = base::Split(text, 'x');
  const auto side = [&](std::string_view digits) {
    const int pixels = base::ParseNumber<int>(digits).value_or(0);
    if (sides.size() != 2 || pixels < kSmallestSide || pixels > kLargestSide) {
      throw std::invalid_argument(
          fmt::format("\"{}\" is no window size: give WIDTHxHEIGHT, each from {} to {}.", text, kSmallestSide,
                      kLargestSide));
    }
    return pixels;
  };
  return {side(sides.front()), side(sides.back())};
}

CommandLine ParseCommandLine(const std::vector<std::string>& arguments) {
  const QCommandLineOption help({"h", "help"}, "Show this help.");
  const QCommandLineOption size("size", "Window size in pixels, such as 540x960.", "WxH");
  const QCommandLineOption dataDir("data-dir", "Folder for saves, caches and settings.", "DIR",
                                   base::ToQString(StandardDataFolder().native()));
  const QCommandLineOption scene("scene", "Open a developer scene, such as simulation.", "NAME");

  QCommandLineParser parser;
  parser.setApplicationDescription("Brellix Football: swipe to shoot, swipe to dive.");
  parser.addOptions({help, size, dataDir, scene});

  QStringList words;
  std::ranges::transform(arguments, std::back_inserter(words), base::ToQString);
  if (!parser.parse(words)) throw std::invalid_argument(parser.errorText().toStdString());
  if (!parser.positionalArguments().isEmpty()) {
    throw std::invalid_argument("Unexpected argument '" + parser.positionalArguments().first().toStdString() +
                                "'.");
  }
  if (parser.isSet(help)) return {.help = HelpText(parser)};

  LaunchOptions options{.dataFolder = parser.value(dataDir).toStdString(),
                        .scene = parser.value(scene).toStdString()};
  if (options.dataFolder.empty()) throw std::invalid_argument("The data folder needs a name.");
  if (parser.isSet(size)) options.windowSize = ParseWindowSize(parser.value(size).toStdString());
  if (parser.isSet(scene) && !engine::SceneExists(options.scene)) {
    throw std::invalid_argument("There is no scene '" + options.scene + "'.");
  }
  return {options};
}

}  // namespace app
