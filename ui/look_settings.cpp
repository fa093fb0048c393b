/*
 * Keeps one set of look settings for the whole process, made with its defaults on first use.
 */
#include "look_settings.h"

namespace morvo {

namespace {

LookSettings& settingsInForce() {
  static LookSettings settings;
  return settings;
}

}  // namespace

void setLookSettings(const LookSettings& settings) { settingsInForce() = settings; }

const LookSettings& lookSettings() { return settingsInForce(); }

}  // namespace morvo
