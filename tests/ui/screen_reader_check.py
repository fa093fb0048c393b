#!/usr/bin/python3
"""The game as a screen reader meets it, over a real accessibility bus.

Run inside a virtual display and a private session bus (see
screen_reader_check.sh): starts the accessibility bus and the game, reads the
64 cells' names through AT-SPI, plays d3 by keys alone (Tab from Pass to the
board, the arrow keys, Enter), and checks the names and the spoken account of
the move against the text session of morvo-cli; then opens the review by keys
and reads its table's first row. Arguments: the game and morvo-cli.
"""

import os
import re
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

WAIT_SECONDS = 60
SPOKEN = {'X': 'dark disc', 'O': 'light disc', '+': 'empty, you can play here', '-': 'empty'}
CELL_NAME = re.compile(r'^[a-h][1-8],')


def square_at(i):
    return 'abcdefgh'[i % 8] + str(i // 8 + 1)


def expected_names(state):
    return [f'{square_at(i)}, {SPOKEN[c]}' for i, c in enumerate(state.split('|')[0])]


def session_states(cli, commands):
    """The session's state lines: the start, then one per command."""
    out = subprocess.run([cli, 'session'], input=''.join(c + '\n' for c in commands),
                         capture_output=True, text=True, check=True).stdout
    return [line for line in out.splitlines() if not line.startswith('message:')]


def pump_events():
    context = GLib.MainContext.default()
    while context.iteration(False):
        pass


def wait_for(what, probe):
    """Polls `probe` until it returns something true; fails after a generous wait."""
    deadline = time.monotonic() + WAIT_SECONDS
    while True:
        pump_events()
        value = probe()
        if value:
            return value
        if time.monotonic() > deadline:
            sys.exit(f'FAIL: no {what} within {WAIT_SECONDS} s')
        time.sleep(0.1)


def walk(node):
    yield node
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from walk(child)


def game_application(pid):
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.get_process_id() == pid:
            return app
    return None


def cells_of(app):
    """The 64 cells, a1 to h8 row by row, once all are there."""
    cells = [node for node in walk(app) if CELL_NAME.match(node.name or '')]
    return cells if len(cells) == 64 else None


def focused_name(app):
    for node in walk(app):
        if node.getState().contains(pyatspi.STATE_FOCUSED) and node.name:
            return node.name
    return None


def review_table(app):
    for node in walk(app):
        if node.getRole() == pyatspi.ROLE_TABLE and node.name == 'Review Game':
            return node
    return None


def first_row_name(table):
    cell = table.queryTable().getAccessibleAt(0, 0)
    return cell.name if cell is not None else None


def press(*keys):
    for key in keys:
        subprocess.run(['xdotool', 'key', '--clearmodifiers', key], check=True)


def check(condition, message):
    if not condition:
        sys.exit(f'FAIL: {message}')


def main(game, cli):
    bus = subprocess.Popen(['/usr/libexec/at-spi-bus-launcher', '--launch-immediately'])
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON='1', QT_QPA_PLATFORM='xcb')
    player = None
    try:
        time.sleep(1)
        # Each description change as a screen reader receives it: the object,
        # whose new description it then reads.
        descriptions = []
        pyatspi.Registry.registerEventListener(
            lambda event: descriptions.append((event.source.name, event.source.description)),
            'object:property-change:accessible-description')
        player = subprocess.Popen([game, '--scale', '1'], env=env)
        app = wait_for('game on the bus', lambda: game_application(player.pid))
        cells = wait_for('64 named cells', lambda: cells_of(app))
        start, after_d3 = session_states(cli, ['d3'])
        check([c.name for c in cells] == expected_names(start),
              f'names at the start: {[c.name for c in cells]}')
        check(all(c.getRole() == pyatspi.ROLE_PUSH_BUTTON for c in cells), 'cells are buttons')
        fillers = [n for n in walk(app) if n.getRole() == pyatspi.ROLE_FILLER]
        print(f'filler objects: {len(fillers)}, unnamed: {sum(not n.name for n in fillers)}')

        window = subprocess.run(['xdotool', 'search', '--sync', '--pid', str(player.pid)],
                                capture_output=True, text=True, check=True).stdout.split()[0]
        subprocess.run(['xdotool', 'windowfocus', '--sync', window], check=True)
        wait_for('focus on Pass', lambda: focused_name(app) == 'Pass')
        press('Tab')
        wait_for('focus on a1', lambda: focused_name(app) == 'a1, empty')
        press('Right', 'Right', 'Right', 'Down', 'Down')
        wait_for('focus on d3', lambda: focused_name(app) == 'd3, empty, you can play here')
        press('Return')
        wait_for('the board after d3',
                 lambda: [c.name for c in cells] == expected_names(after_d3))

        before, after = start.split('|')[0], after_d3.split('|')[0]
        reply = next(square_at(i) for i, c in enumerate(after)
                     if c == 'O' and before[i] in '-+')
        _, computer_score, human_score = after_d3.split('|')[:3]
        turned = ', '.join(square_at(i) for i, c in enumerate(after)
                           if c == 'O' and before[i] == 'X')
        sentence = (f'You played d3. Morvo played {reply}, turning {turned}. '
                    f'{computer_score}, {human_score}.')
        d3 = cells[2 * 8 + 3]
        wait_for('the account of the move', lambda: d3.description == sentence)
        wait_for('the description change on the bus',
                 lambda: ('d3, dark disc', sentence) in descriptions)
        check(focused_name(app) == 'd3, dark disc', 'the focus stays on d3')
        print(f'd3 played by keys; told: {sentence}')

        press('alt+g', 'v')
        table = wait_for('the review\'s table', lambda: review_table(app))
        row = wait_for('the review\'s first row', lambda: first_row_name(table))
        check(row.startswith("Move 1, Player You, Played d3, Morvo's move "),
              f'the first row is named: {row}')
        press('Escape')
        wait_for('the review closed', lambda: review_table(app) is None)
        print(f'the review by keys; its first row: {row}')
    finally:
        if player is not None:
            player.terminate()
            player.wait()
        bus.terminate()
        bus.wait()


if __name__ == '__main__':
    main(*sys.argv[1:3])
