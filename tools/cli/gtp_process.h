#pragma once

#include <sys/types.h>

#include <memory>
#include <string>
#include <vector>

#include "gtp_player.h"

namespace morvo::cli {

// A GTP engine in a child process, started directly (no shell) with its
// standard input and output on pipes; its standard error stays ours.
class GtpProcess : public GtpPlayer {
 public:
  // Starts words[0] with the arguments words[1..]; nullptr, with the reason
  // in `problem`, when it cannot be started.
  static std::unique_ptr<GtpProcess> start(const std::vector<std::string>& words,
                                           std::string& problem);
  // Asks the engine to quit, closes its input and waits for it; an engine
  // that does not end within a few seconds is terminated.
  ~GtpProcess() override;
  GtpProcess(const GtpProcess&) = delete;
  GtpProcess& operator=(const GtpProcess&) = delete;

  std::optional<GtpReply> send(const std::string& command) override;
  std::string problem() const override { return problem_; }

 private:
  GtpProcess(pid_t pid, int toChild, int fromChild, std::string program);
  bool writeAll(const std::string& text);
  // The next line of the engine's output, without its newline.
  std::optional<std::string> readLine();
  std::optional<GtpReply> readReply();
  void fail(const std::string& what);

  pid_t pid_;
  int toChild_;
  int fromChild_;
  std::string program_;
  std::string pending_;
  std::string problem_;
  bool broken_ = false;
};

}  // namespace morvo::cli
