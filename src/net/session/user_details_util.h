#pragma once

namespace UserDetailsUtil {

// Completes the session once a profile has been loaded, from the server or from the cache.
void SetUpUser();

}  // namespace UserDetailsUtil
