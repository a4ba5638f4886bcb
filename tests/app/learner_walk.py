#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Hanmire developers
#
# Walks the running program as a learner would, through real X input
# (xdotool) at the places the accessibility tree (AT-SPI) reports for each
# control, and saves a screenshot of each step. Run by learner_e2e.sh, which
# starts the program, the sound server and the bus.
#
#   learner_walk.py SCENARIO SHOT_TOOL OUT_DIR
#
# SCENARIO is "walk" (every page and window, then quit), "dump" (prints the
# tree), or one of the faults: "missing-font", "missing-picture",
# "missing-recording", "corrupt-wav" (the fault's error box, then the
# program going on).
import subprocess
import sys
import time

import pyatspi

SCENARIO, SHOT_TOOL, OUT_DIR = sys.argv[1], sys.argv[2], sys.argv[3]
APP_NAMES = ("Tolvane112", "hanmire")
step_number = 0


def log(text):
    print(text, flush=True)


def fail(text):
    shot("failure")
    log("FAIL: " + text)
    sys.exit(1)


def shot(name):
    global step_number
    step_number += 1
    path = "%s/%02d-%s.png" % (OUT_DIR, step_number, name)
    subprocess.run([SHOT_TOOL, path], check=False)
    log("  screenshot " + path)


def application(timeout=20.0):
    end = time.time() + timeout
    while time.time() < end:
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            child = desktop.getChildAtIndex(i)
            if child is not None and child.name in APP_NAMES:
                return child
        time.sleep(0.2)
    fail("the program did not appear on the accessibility bus")


def showing(node):
    try:
        return node.getState().contains(pyatspi.STATE_SHOWING)
    except Exception:
        return False


def walk(node, depth=0):
    """Every showing node under node, depth first."""
    yield node, depth
    try:
        count = node.childCount
    except Exception:
        return
    for i in range(min(count, 2000)):
        try:
            child = node.getChildAtIndex(i)
        except Exception:
            continue
        if child is not None and showing(child):
            yield from walk(child, depth + 1)


def find(role=None, name=None, within=None, timeout=10.0, index=0):
    end = time.time() + timeout
    while True:
        hits = []
        for node, _ in walk(within or application()):
            if role is not None and node.getRoleName() != role:
                continue
            if name is not None and node.name != name:
                continue
            hits.append(node)
        if len(hits) > index:
            return hits[index]
        if time.time() >= end:
            fail("no showing %s named %r" % (role, name))
        time.sleep(0.2)


def centre(node):
    box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return box.x + box.width // 2, box.y + box.height // 2


def click(node):
    x, y = centre(node)
    subprocess.run(["xdotool", "mousemove", str(x), str(y), "click", "1"], check=True)


def key(*keys):
    subprocess.run(["xdotool", "key", "--delay", "60", *keys], check=True)


def type_text(text):
    subprocess.run(["xdotool", "type", "--delay", "80", text], check=True)


def dump():
    for node, depth in walk(application()):
        try:
            box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
            where = "%d,%d %dx%d" % (box.x, box.y, box.width, box.height)
        except Exception:
            where = ""
        log("%s%s %r %s" % ("  " * depth, node.getRoleName(), node.name, where))


if SCENARIO == "dump":
    time.sleep(2)
    dump()
