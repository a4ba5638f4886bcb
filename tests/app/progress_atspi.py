#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Hanmire developers
#
# Reads the 学習の記録 window through the accessibility bus (AT-SPI), as a
# screen reader does, and checks what it would say: every syllable of the
# chart with how well it is known, the table and its column names, the plot
# with its counts, every button by its words. Run by progress_atspi.sh with
# the window on page TAB.
#
#   progress_atspi.py TAB
import re
import sys
import time

import pyatspi

TAB = int(sys.argv[1])
CELL = re.compile(r"^[가-힣] (未学習|練習中|(覚えている|うろ覚え|忘れかけ) \d{1,3}%)$")
failures = []


def check(ok, text):
    print(("ok   " if ok else "FAIL ") + text, flush=True)
    if not ok:
        failures.append(text)


def application(timeout=20.0):
    end = time.time() + timeout
    while time.time() < end:
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            child = desktop.getChildAtIndex(i)
            if child is not None and child.name == "progressprobe":
                return child
        time.sleep(0.2)
    print("FAIL the probe did not appear on the accessibility bus")
    sys.exit(1)


def walk(node):
    yield node
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None and child.getState().contains(pyatspi.STATE_SHOWING):
            yield from walk(child)


def nodes(timeout=10.0):
    """The showing nodes, once the window's page is on the bus."""
    end = time.time() + timeout
    while True:
        found = list(walk(application()))
        if any(n.name == "CSV に書き出す" for n in found) or time.time() >= end:
            return found
        time.sleep(0.2)


found = nodes()
for node in found:
    print("  %s %r" % (node.getRoleName(), node.name))
named = {n.name: n for n in found}
for role in ("push button", "page tab", "table", "check box"):
    unnamed = [n for n in found if n.getRoleName() == role and not n.name.strip()]
    check(not unnamed, "every %s is named" % role)
check("CSV に書き出す" in named and "記録を消す" in named, "the two buttons by their words")
check(any(name.startswith("学習した日数：") for name in named), "the days studied")

if TAB == 0:
    cells = [n.name for n in found if CELL.match(n.name)]
    check(len(cells) == 112, "112 chart cells named by syllable and band (%d)" % len(cells))
    check(any(c.startswith("가 ") for c in cells) and any(c.startswith("히 ") for c in cells),
          "the first and last syllables of the chart")
    check("히 未学習" in cells, "a syllable never rated: 未学習")
    check(any(re.match(r"^. 覚えている \d+%$", c) for c in cells), "a syllable known, with its percent")
    focusable = [n for n in found if CELL.match(n.name)
                 and n.getState().contains(pyatspi.STATE_FOCUSABLE)]
    check(len(focusable) == 112, "every cell can take the focus")
elif TAB == 3:
    # 第２課's tense consonants, its own page: ㄲ ㄸ ㅃ ㅆ ㅉ with the eight vowels.
    cells = [n.name for n in found if CELL.match(n.name)]
    check(len(cells) == 40, "40 cells of the tense consonants' chart (%d)" % len(cells))
    check("까 未学習" in cells and "찌 未学習" in cells, "its first and last syllables")
    check(named.get("濃音の音節表：思い出せる見込み") is not None, "the map by name")
elif TAB == 1:
    tables = [n for n in found if n.getRoleName() == "table" and n.name == "文字と単語の成績"]
    check(len(tables) == 1, "the table of letters and words")
    if tables:
        table = tables[0].queryTable()
        headers = [table.getColumnDescription(i) for i in range(table.nColumns)]
        print("  columns: %r" % headers)
        check(headers == ["種類", "文字・単語", "正答率", "正解／回答", "最後に見た日時"],
              "the table's columns by name")
        check(table.nRows == 58, "a row per item practised (%d)" % table.nRows)
        rows = [[table.getAccessibleAt(r, c).name for c in range(table.nColumns)]
                for r in range(table.nRows)]
        written = [row[:4] for row in rows if row[0] == "書く練習"]
        print("  written: %r" % written)
        check(written == [["書く練習", "ㄱ", "100%", "1／1画"], ["書く練習", "ㅏ", "50%", "1／2画"]],
              "a letter written read with its strokes right at the first try")
elif TAB == 2:
    plot = named.get("1日ごとの復習の回数（この30日）")
    check(plot is not None, "the plot by name")
    if plot is not None:
        print("  plot: %r" % plot.description)
        check(re.search(r"\d+/\d+ \d+回", plot.description) is not None,
              "the plot's counts as text")
    check(any(re.match(r"^この30日間の復習：\d+回", name) for name in named), "the 30 days' total")

sys.exit(1 if failures else 0)
