/*
 * Writes reports to local files instead of sending them. Each service turns a call into one JSON
 * object, and its journal appends that as a line to its own file. Journals keep no entries in
 * memory, so Entries reads back whatever the file holds, earlier runs included.
 */
#include "platform/analytics/local_analytics.h"

#include "base/text.h"
#include "engine/application.h"

namespace platform {

using base::Json;

Journal::Journal(std::string_view fileName) : path(engine::DataFolder() / fileName) {
  constexpr std::uintmax_t kLargestSize = 4 << 20;
  std::error_code error;
  // The limit is 4 << 20, or 4194304 bytes, and is checked only here, so a file may outgrow it
  // during a run. On an error, as when there is no file yet, file_size returns the largest
  // possible number, so the error must be checked too.
  if (std::filesystem::file_size(path, error) > kLargestSize && !error) {
    // Replaces an earlier .old file, so at most one is kept. If the renaming fails, the journal
    // goes on with the large file.
    std::filesystem::rename(path, base::Path(path) += ".old", error);
  }
}

void Journal::Append(const Json& entry) const { base::AppendToFile(path, base::PrintJson(entry) + '\n'); }

std::vector<Json> Journal::Entries() const {
  // A file that cannot be read counts as a journal without entries.
  const std::string text = base::ReadFile(path).value_or("");
  std::vector<Json> entries;
  for (const std::string_view line : base::Split(text, '\n')) {
    // Every entry ends with a line break, which can leave an empty piece after the last one.
    if (line.empty()) continue;
    if (auto entry = base::Decode<Json>(line, path.native())) entries.push_back(std::move(*entry));
  }
  return entries;
}

void LocalAnalytics::LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) {
  // Pairs, because an object could not hold a name twice.
  Json pairs = Json::array();
  for (const AnalyticsParameter& parameter : parameters) {
    // Visiting keeps the type of each value: the integer 3 is written as 3, but the text 3 in
    // quotes.
    std::visit(
        [&](const auto& value) {
          pairs.push_back(Json::array({parameter.name, value}));
        },
        parameter.value);
  }
  journal.Append({{"event", name}, {"parameters", pairs}});
}

void LocalAppEvents::LogAppEvent(std::string_view name, float valueToSum) {
  journal.Append({{"event", name}, {"valueToSum", base::ToJson(valueToSum)}});
}

void LocalAppEvents::ActivateApp() { journal.Append({{"event", "activate_app"}}); }

void LocalCrashReports::RecordException(const std::exception& error) {
  // For a reference to a polymorphic class, typeid gives the type of the actual object, so a
  // std::runtime_error is not recorded as a plain std::exception.
  journal.Append({{"type", base::TypeName(typeid(error))}, {"message", error.what()}});
}

void LocalAttribution::Start(const AttributionConfig& config) {
  const bool isProduction = config.environment == AttributionConfig::Environment::Production;
  journal.Append({{"event", "start"},
                  {"environment", isProduction ? "production" : "sandbox"},
                  {"verboseLog", config.verboseLog},
                  {"costDataInAttribution", config.costDataInAttribution}});
}

void LocalAttribution::SetPushToken(const std::string& token) {
  journal.Append({{"event", "push_token"}, {"length", token.size()}});
}

void LocalAttribution::TrackAdRevenue(const AdRevenue& revenue) {
  journal.Append({{"event", "ad_revenue"},
                  {"source", revenue.source},
                  {"revenue", revenue.revenue},
                  {"currency", revenue.currency},
                  {"network", revenue.network},
                  {"adUnit", revenue.adUnit},
                  {"placement", revenue.placement}});
}

}  // namespace platform
