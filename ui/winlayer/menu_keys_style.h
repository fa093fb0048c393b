#pragma once

#include <QProxyStyle>

namespace morvo {

// The application's style for the menu bar and its menus, made to take the
// keyboard as desktop users expect: Alt on its own marks the first title,
// Alt with a title's letter opens that menu, and an item's letter in an open
// menu chooses it. The letters are not underlined, so the menus look as
// they do without mnemonics.
class MenuKeysStyle : public QProxyStyle {
 public:
  MenuKeysStyle();

  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* returnData) const override;
};

// `text` with its first letter marked as the mnemonic ("&Game").
QString withMnemonic(const QString& text);

// A menu title or item as the player reads it, with its accelerator: the
// catalogue's translation of the marked English ("&Game": "ゲーム(&G)"), or
// the translation of `english` marked at its first Latin letter where the
// catalogue has none. `markedEnglish`, when given, is the English marked
// elsewhere than at its first letter.
QString menuText(const QString& english, const QString& markedEnglish = {});

}  // namespace morvo
