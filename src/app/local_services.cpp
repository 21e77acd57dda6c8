#include "app/local_services.h"

#include "platform/service.h"

namespace app {

void InstallLocalServices() {}

}  // namespace app
