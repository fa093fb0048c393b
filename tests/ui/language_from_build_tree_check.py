#!/usr/bin/python3
"""The build tree's game, started as scripts/play starts it, in a language.

Run inside a virtual display and a private session bus (see
screen_reader_check.sh): starts the accessibility bus and the game with
MORVO_LOCALEDIR unset and the locale variables as given, and waits for the
Pass button under its translated name. Arguments: the game, then NAME=VALUE
settings of the environment, then the name Pass must have.
"""

import os
import subprocess
import sys
import time

from screen_reader_check import game_application, walk, wait_for

LOCALE_VARIABLES = ('LANGUAGE', 'LC_ALL', 'LC_MESSAGES', 'LANG', 'MORVO_LOCALEDIR')


def named(app, name):
    return any(node.name == name for node in walk(app))


def main(game, *settings_and_name):
    *settings, pass_name = settings_and_name
    bus = subprocess.Popen(['/usr/libexec/at-spi-bus-launcher', '--launch-immediately'])
    env = {k: v for k, v in os.environ.items() if k not in LOCALE_VARIABLES}
    env.update(QT_LINUX_ACCESSIBILITY_ALWAYS_ON='1', QT_QPA_PLATFORM='xcb')
    env.update(setting.split('=', 1) for setting in settings)
    player = None
    try:
        time.sleep(1)
        player = subprocess.Popen([game, '--scale', '1'], env=env)
        app = wait_for('game on the bus', lambda: game_application(player.pid))
        wait_for(f'a control named {pass_name!r}', lambda: named(app, pass_name))
        print(f'{" ".join(settings)}: Pass is named {pass_name}')
    finally:
        if player is not None:
            player.terminate()
            player.wait()
        bus.terminate()
        bus.wait()


if __name__ == '__main__':
    main(*sys.argv[1:])
