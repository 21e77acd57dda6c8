/*
 * Each function passes a setting's name to one helper, which looks up the address and has the
 * device open it.
 */
#include "ui/loading/web_pages.h"

#include "platform/device/device.h"
#include "platform/settings.h"

namespace {
void Open(std::string_view setting) { platform::Get<platform::Device>().OpenUrl(platform::Setting(setting)); }
}  // namespace

void WebPages::OpenPrivacyPolicy() { Open("privacy_policy_url"); }
void WebPages::OpenTerms() { Open("terms_url"); }
void WebPages::OpenStore() { Open("store_page_url"); }
