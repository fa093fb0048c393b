#pragma once

#include <sys/types.h>

namespace morvo::cli {

// The process group of the engine that a match is playing, ended when the
// match is interrupted: on SIGINT, SIGTERM or SIGHUP (unless ignored, as
// under nohup, when the match starts) the group is sent SIGTERM, given a few
// seconds for its leader to end, then SIGKILL, and the match ends by the
// signal that came. The engine's group has no terminal of its own to hear
// Ctrl+C, so without this it would be left running.
void endEngineGroupOnInterrupt();

// Called before an engine is started: an interrupt that comes before its
// group is known (setEngineGroupToEnd) waits for it.
void engineGroupStarting();

// The group to end, or none (0): the engine started, or could not be, or has
// been ended. Set while the group is unreaped, so that its id cannot have
// passed to another.
void setEngineGroupToEnd(pid_t group);

}  // namespace morvo::cli
