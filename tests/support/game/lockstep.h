#pragma once

#include <functional>
#include <vector>

class ServerProcess;

// Several games and a stepped server, each in its own process, on one virtual clock: nobody begins a frame
// before all have ended the last. So a slow or busy machine changes only how long a test takes.
namespace lockstep {

// As RunInOwnProcesses. The others go on without a player who has finished or died.
void Play(const ServerProcess& server, const std::vector<std::function<void()>>& players);

// Whether this process is one of those players.
bool IsPlayer();
// The driver calls this for a player after each frame.
void AwaitOthers();

}  // namespace lockstep
