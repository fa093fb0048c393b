/*
 * Carries a game between the engine and the system's clipboard as plain text, converting between
 * Qt's strings and UTF-8.
 */
#include "game_clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QString>

#include "engine/game_text.h"

namespace morvo {

void copyGameToClipboard(const OthelloGame& game) {
  QGuiApplication::clipboard()->setText(QString::fromStdString(gameText(game.playedGame())));
}

void pasteGameFromClipboard(OthelloGame& game) {
  game.loadGameText(QGuiApplication::clipboard()->text().toStdString());
}

}  // namespace morvo
