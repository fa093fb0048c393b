#pragma once

#include <span>

namespace morvo {

class CDialog;

// A dialog's static command dispatch table: each entry sends one command id
// (a control's click or a menu command) to a handler of the dialog. Handlers
// of a derived dialog are stored as handlers of the base, as commandHandler
// converts them, and are only ever called on that dialog.
using CommandHandler = void (CDialog::*)();

struct CommandEntry {
  int id;
  CommandHandler handler;
};

using CommandMap = std::span<const CommandEntry>;

template <typename Dialog>
constexpr CommandHandler commandHandler(void (Dialog::*handler)()) {
  return static_cast<CommandHandler>(handler);
}

}  // namespace morvo
