#include "base/text.h"

#include <QLocale>
#include <QTextBoundaryFinder>

#include "base/qt_strings.h"

namespace base {

std::string_view Trim(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n";
  const auto first = text.find_first_not_of(kBlanks);
  if (first == text.npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  for (auto end = text.find(separator); end != text.npos; end = text.find(separator)) {
    pieces.push_back(text.substr(0, end));
    text.remove_prefix(end + 1);
  }
  pieces.push_back(text);
  return pieces;
}

std::string ReplaceAll(std::string_view text, std::string_view what, std::string_view with) {
  return ToQString(text).replace(ToQString(what), ToQString(with)).toStdString();
}

std::string ToUpper(std::string_view text) { return ToQString(text).toUpper().toStdString(); }
std::string ToLower(std::string_view text) { return ToQString(text).toLower().toStdString(); }

std::string ToTitleCase(std::string_view text) {
  QString titled = ToQString(text).toLower();
  QTextBoundaryFinder words(QTextBoundaryFinder::Word, titled);
  for (qsizetype at = 0; at >= 0 && at < titled.size(); at = words.toNextBoundary()) {
    titled[at] = titled[at].toTitleCase();
  }
  return titled.toStdString();
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  return ToQString(a).compare(ToQString(b), Qt::CaseInsensitive) == 0;
}

int CharacterCount(std::string_view text) { return static_cast<int>(ToQString(text).toUcs4().size()); }

std::string FirstCharacters(std::string_view text, int count) {
  return QString::fromStdU32String(ToQString(text).toStdU32String().substr(0, count)).toStdString();
}

std::string WithThousands(std::int64_t number) {
  static const QLocale english(QLocale::English, QLocale::UnitedStates);
  return english.toString(qlonglong{number}).toStdString();
}

}  // namespace base
