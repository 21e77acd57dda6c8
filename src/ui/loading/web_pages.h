#pragma once

// The pages that the loading screen links to. Their addresses are settings.
namespace WebPages {

void OpenPrivacyPolicy();
void OpenTerms();
void OpenStore();

}  // namespace WebPages
