/*
 * Keeps the installed services in one list, newest last, and times the answers of the local ones.
 */
#include "platform/service.h"

#include <vector>

#include "engine/routine.h"

namespace platform {
namespace {

std::vector<std::unique_ptr<Service>> services;

}  // namespace

Service& Install(std::unique_ptr<Service> service) { return *services.emplace_back(std::move(service)); }

// Pops from the back, so that the newest service is destroyed first; clear() promises no order.
void UninstallAll() {
  while (!services.empty()) services.pop_back();
}

std::span<const std::unique_ptr<Service>> Installed() { return services; }

void Responder::Respond(std::function<void(bool)> answer) const {
  // A stalled service drops the answer, so the caller waits for ever.
  if (stalls) return;
  if (delay < 0) return answer(!fails);
  engine::AfterRealSeconds(this, delay, std::bind_front(std::move(answer), !fails));
}

}  // namespace platform
