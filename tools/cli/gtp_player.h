#pragma once

#include <optional>
#include <string>

#include "gtp_engine.h"

namespace morvo::cli {

// A side of a match: anything that answers GTP commands.
class GtpPlayer {
 public:
  virtual ~GtpPlayer() = default;
  // The reply to one command line; nullopt when the player gave none, with
  // the reason in problem().
  virtual std::optional<GtpReply> send(const std::string& command) = 0;
  virtual std::string problem() const = 0;
  // Whether the reply was missing because its time ran out.
  virtual bool timedOut() const { return false; }
};

// The computer player in this process, through the same commands.
class EnginePlayer : public GtpPlayer {
 public:
  explicit EnginePlayer(Level level) : engine_(level) {}
  std::optional<GtpReply> send(const std::string& command) override;
  std::string problem() const override { return {}; }

 private:
  GtpEngine engine_;
};

}  // namespace morvo::cli
