#pragma once

// SIGINT, SIGTERM and SIGHUP end the event loop instead of the process, so a
// runtime stopped from outside still shuts down in order (the socket file goes).

namespace zuv::platform {

// Call once on the main thread, after the application object exists.
void quitEventLoopOnTerminationSignals();

}  // namespace zuv::platform
