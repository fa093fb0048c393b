#pragma once

#include <sys/types.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "gtp_player.h"

namespace morvo::cli {

// A GTP engine in a child process, started directly (no shell) in a process
// group of its own, with the default signal dispositions and no signal
// blocked, its standard input and output on pipes; its standard error stays
// ours. Commands are numbered (GTP's ids) and a reply that gives another
// number than its command's is a failure. Every reply must be complete
// within the reply time of its command, whatever the engine writes
// meanwhile; after the first missing reply the engine is given no more
// commands.
class GtpProcess : public GtpPlayer {
 public:
  // Starts words[0] with the arguments words[1..]; nullptr, with the reason
  // in `problem`, when it cannot be started.
  static std::unique_ptr<GtpProcess> start(const std::vector<std::string>& words,
                                           std::chrono::seconds replyTime, std::string& problem);
  // Asks the engine to quit (unless it has failed), closes its pipes and
  // waits a few seconds for it to end; then ends its process group, with
  // whatever the engine left running in it: SIGTERM, a few seconds for an
  // engine still running, then SIGKILL. (A process that leaves the group,
  // with setsid, is beyond reach.) An interrupted match ends the group too
  // (see endEngineGroupOnInterrupt).
  ~GtpProcess() override;
  GtpProcess(const GtpProcess&) = delete;
  GtpProcess& operator=(const GtpProcess&) = delete;

  std::optional<GtpReply> send(const std::string& command) override;
  std::string problem() const override { return problem_; }
  bool timedOut() const override { return timedOut_; }

 private:
  using Clock = std::chrono::steady_clock;
  // When the reply to a command must be complete, and how long it was given.
  struct Deadline {
    Clock::time_point at;
    std::chrono::seconds length;
  };

  GtpProcess(pid_t pid, int toChild, int fromChild, std::string program,
             std::chrono::seconds replyTime);
  std::optional<GtpReply> exchange(const std::string& command, std::chrono::seconds replyTime);
  bool writeAll(const std::string& text);
  // The next line of the engine's output, without its newline.
  std::optional<std::string> readLine(const Deadline& deadline);
  // The reply to command `id`, `command`; one with another id is a failure.
  std::optional<GtpReply> readReply(const Deadline& deadline, const std::string& id,
                                    const std::string& command);
  void fail(const std::string& what);
  // Whether the engine has ended within `wait`; it is left to be reaped.
  bool endsWithin(std::chrono::milliseconds wait) const;

  pid_t pid_;
  int toChild_;
  int fromChild_;
  std::string program_;
  std::chrono::seconds replyTime_;
  // Each command is sent with its number, which its reply must give, if any.
  unsigned long commandsSent_ = 0;
  std::string pending_;
  std::string problem_;
  bool broken_ = false;
  bool timedOut_ = false;
};

}  // namespace morvo::cli
