// Qt 6.4 now and then reads an alias whose target is another template's alias of an item as some other
// property of the target, while the template that holds it is being made: the result screen's coin flight
// once got a small number for the bonus gauge's button label, and the script engine crashed on it, about once
// in a hundred runs of the monkey. A template passes such an item on through a plain property instead.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <regex>
#include <set>

#include "base/files.h"

namespace {

using Names = std::set<std::string>;

struct Template {
  std::string code;
  std::string baseType;  // the type of the root object
  Names itemAliases;     // the root object's aliases of an item of its own, such as `alias label: caption`
};

// The templates of the game by type name: a file `Kit/Heading.qml` declares the type `Heading`.
std::map<std::string, Template> ReadTemplates() {
  // The root object's own declarations are those indented once.
  static const std::regex kItemAlias(
      R"(\n {4}(?:readonly\s+)?property\s+alias\s+(\w+)\s*:\s*\w+\s*(?=\n|;))");
  static const std::regex kRoot(R"((?:^|\n)([A-Z][\w.]*)\s*\{)");
  std::map<std::string, Template> templates;
  for (const auto& file : std::filesystem::recursive_directory_iterator(base::AssetsFolder())) {
    if (file.path().extension() != ".qml") continue;
    Template& made = templates[file.path().stem().string()];
    made.code = base::ReadFile(file.path()).value();
    if (std::smatch root; std::regex_search(made.code, root, kRoot)) {
      made.baseType = root.str(1).substr(root.str(1).rfind('.') + 1);
    }
    for (std::sregex_iterator match(made.code.begin(), made.code.end(), kItemAlias), end; match != end;
         ++match) {
      made.itemAliases.insert(match->str(1));
    }
  }
  return templates;
}

// The type of the object that `id: name` marks in `code`: the type name before the brace that encloses it.
std::optional<std::string> TypeOfId(const std::string& code, const std::string& name) {
  const std::regex marker("\\bid\\s*:\\s*" + name + "\\b");
  std::smatch found;
  if (!std::regex_search(code, found, marker)) return std::nullopt;
  int depth = 0;
  for (auto at = static_cast<std::ptrdiff_t>(found.position(0)) - 1; at >= 0; --at) {
    if (code[at] == '}') ++depth;
    if (code[at] != '{' || depth-- > 0) continue;
    static const std::regex kTypeBefore(R"(([A-Z][\w.]*)\s*$)");
    const std::string before = code.substr(0, at);
    if (std::smatch type; std::regex_search(before, type, kTypeBefore)) {
      const std::string qualified = type.str(1);
      return qualified.substr(qualified.rfind('.') + 1);
    }
    return std::nullopt;
  }
  return std::nullopt;
}

bool IsItemAliasOf(const std::map<std::string, Template>& templates, std::string type,
                   const std::string& property) {
  for (int level = 0; level < 16; ++level) {
    const auto known = templates.find(type);
    if (known == templates.end()) return false;
    if (known->second.itemAliases.contains(property)) return true;
    type = known->second.baseType;
  }
  return false;
}

TEST(Templates, NoAliasPointsAtAnotherTemplatesAliasOfAnItem) {
  static const std::regex kAliasOfMember(
      R"((?:^|\n)\s*(?:readonly\s+)?property\s+alias\s+(\w+)\s*:\s*(\w+)\.(\w+)\s*(?=\n|;|$))");
  const auto templates = ReadTemplates();
  ASSERT_TRUE(templates.contains("SlantButton")) << "the templates were not found";
  std::vector<std::string> chains;
  int checked = 0;
  for (const auto& [name, made] : templates) {
    for (std::sregex_iterator match(made.code.begin(), made.code.end(), kAliasOfMember), end; match != end;
         ++match) {
      const std::optional<std::string> type = TypeOfId(made.code, match->str(2));
      if (!type) continue;
      ++checked;
      if (IsItemAliasOf(templates, *type, match->str(3))) {
        chains.push_back(name + "." + match->str(1) + " -> " + *type + "." + match->str(3));
      }
    }
  }
  EXPECT_GT(checked, 10) << "too few aliases of a member were recognised to trust the check";
  EXPECT_THAT(chains, testing::IsEmpty());
}

}  // namespace
