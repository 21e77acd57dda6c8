#pragma once

// The analytics events of a level's result. Beyond level 10, one event name covers a range of levels.
namespace FSFirebaseLogEvent {

void LogGameCompleteEvent(int level);
void LogGameFailedEvent(int level);

}  // namespace FSFirebaseLogEvent
