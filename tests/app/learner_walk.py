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
# tree), "quit-with-rows" (twenty chart rows pressed quickly, then quit: the
# process must be gone within two seconds), or one of the faults:
# "missing-font", "missing-picture", "missing-recording", "corrupt-wav" (the
# fault's error box, then the program going on).
import os
import re
import sqlite3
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
            if name is not None and not (name(node.name) if callable(name) else node.name == name):
                continue
            hits.append(node)
        if len(hits) > index:
            return hits[index]
        if time.time() >= end:
            for node, depth in walk(within or application()):
                if depth == 1:
                    log("  top-level: %s %r" % (node.getRoleName(), node.name))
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


def wait_page(caption):
    end = time.time() + 5
    while find("page tab list").name != caption:
        if time.time() > end:
            fail("page %s did not open" % caption)
        time.sleep(0.1)
    time.sleep(0.4)


def open_page(caption):
    """Opens a lesson page through its tab's accessible action."""
    tab = find("page tab", caption)
    tab.queryAction().doAction(0)
    wait_page(caption)


def turn_pages():
    """Ctrl+PgDn and Ctrl+PgUp turn the pages from the button last clicked,
    round from the last page to the first and back."""
    key("ctrl+Next")
    wait_page("単母音字")
    key("ctrl+Prior")
    wait_page("練習１－１３")
    log("  Ctrl+PgDn and Ctrl+PgUp turned the pages")


def menu(bar_item, item):
    """Chooses a menu item, each named by its words: "Menu", "終了" for Menu(M) > 終了(X)."""
    def named(words):
        return lambda caption: re.sub(r"\(.\)$", "", caption) == words

    click(find("menu item", named(bar_item)))
    click(find("menu item", named(item), within=find("popup menu", timeout=5)))


def sink_inputs():
    out = subprocess.run(["pactl", "list", "short", "sink-inputs"], capture_output=True, text=True)
    return len(out.stdout.splitlines())


def error_box(timeout=20.0):
    """The standard error box: logs its message, shows it, presses OK."""
    box = find("alert", "Tolvane112", timeout=timeout)
    texts = [node.name for node, _ in walk(box) if node.getRoleName() == "label" and node.name]
    log("  error box: " + " / ".join(texts))
    shot("error-box")
    click(find("push button", "OK", within=box))
    end = time.time() + 5
    while any(node.getRoleName() == "alert" for node, _ in walk(application())):
        if time.time() > end:
            fail("the error box did not close")
        time.sleep(0.1)


def main_window(timeout=20.0):
    return find("frame", "Hanmire - [第１課]", timeout=timeout)


def quit_program():
    log("quit: Menu > 終了")
    menu("Menu", "終了")


def dump():
    for node, depth in walk(application()):
        try:
            box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
            where = "%d,%d %dx%d" % (box.x, box.y, box.width, box.height)
        except Exception:
            where = ""
        log("%s%s %r %s" % ("  " * depth, node.getRoleName(), node.name, where))


def check_verdict():
    verdicts = [n.name for n, _ in walk(application()) if n.name in ("正解！", "間違い！")]
    log("  verdict shown: %s" % (verdicts or "none"))
    if not verdicts:
        fail("the quiz gave no verdict")


def log_streams():
    log("  streams on the sound server while it plays: %d" % sink_inputs())


def log_chart():
    chart = [n.name for n, _ in walk(find("frame", "第１課")) if n.getRoleName() == "filler" and n.name]
    log("  chart as read by a screen reader: %r" % chart)


def check_demonstration_picture():
    """The demonstration picture is named by the letter it shows: ㅏ twice,
    beside its button and in the demonstration."""
    pictures = [n.name for n, _ in walk(find("frame", "第１課")) if n.getRoleName() == "image"]
    log("  pictures as read by a screen reader: %r" % pictures)
    if pictures.count("ㅏ") != 2:
        fail("the demonstration picture is not named ㅏ")


VOWEL_ANSWERS = ["%s これかな？" % v for v in "ㅏㅓㅗㅜㅡㅣㅐㅔ"]
VOWEL_SYLLABLES = "아어오우으이애에"
# What the quiz asked, read from the practice record on disk.
asked = {}


def record_file():
    data = os.environ.get("XDG_DATA_HOME") or os.path.expanduser("~/.local/share")
    return os.path.join(data, "hanmire", "record.sqlite")


def last_question():
    with sqlite3.connect("file:%s?mode=ro" % record_file(), uri=True) as db:
        row = db.execute("SELECT text FROM questions JOIN items ON items.id = item_id"
                         " ORDER BY questions.id DESC LIMIT 1").fetchone()
    return row[0] if row else None


def answer_wrong():
    """Answers the vowel quiz's question with another vowel: the question is
    read from the record the program keeps on disk, as it asked it."""
    syllable = last_question()
    if syllable not in VOWEL_SYLLABLES:
        fail("the question asked is not in the record: %r" % syllable)
    asked["syllable"] = syllable
    wrong = VOWEL_ANSWERS[(VOWEL_SYLLABLES.index(syllable) + 1) % len(VOWEL_ANSWERS)]
    log("  asked %s, answered %r" % (syllable, wrong))
    click(find("push button", wrong))
    time.sleep(0.5)
    shot("quiz-answer")


def check_vowel_answers():
    """The eight answers of the vowel quiz are named each by its vowel."""
    names = [n.name for n, _ in walk(find("frame", "第１課"))
             if n.getRoleName() == "push button" and n.name.endswith("これかな？")]
    log("  vowel answers as read by a screen reader: %r" % names)
    if names != VOWEL_ANSWERS:
        fail("the vowel answers are not named by their vowels")


def check_speakers():
    """The twelve speakers of the similar rows are named each with its row."""
    names = [n.name for n, _ in walk(find("frame", "第１課"))
             if n.getRoleName() == "push button" and n.name.startswith("発音")]
    log("  speakers as read by a screen reader: %r" % names)
    if len(set(names)) != 12 or "発音 저리 처리 조리" not in names:
        fail("the speakers are not named with their rows")


def check_player():
    """The player's buttons that the window cuts off are reported neither as
    showing nor as visible; the four inside it as both."""
    player = find("push button", "再生").parent
    states = {}
    for i in range(player.childCount):
        child = player.getChildAtIndex(i)
        state = child.getState()
        states[child.name] = (state.contains(pyatspi.STATE_SHOWING),
                              state.contains(pyatspi.STATE_VISIBLE))
    log("  player's buttons, (showing, visible): %r" % states)
    inside = ["再生", "一時停止", "停止", "次へ"]
    if len(states) != 9 or any(states[name] != (name in inside,) * 2 for name in states):
        fail("player buttons outside the window are reported as showing")


def review():
    """The syllable just missed on the quiz page is due again at once in 復習
    (the letter of the demonstration before it, a reading card, may come
    first: recalled and rated 正解), and is answered there by its digit key."""
    menu("Menu", "復習")
    window = find("frame", "復習", timeout=5)
    due = find("label", lambda caption: caption.startswith("今日の復習"), within=window)
    log("  %s" % due.name)
    if "あと 0 枚" in due.name:
        fail("nothing is due after a wrong answer")
    wanted = asked.get("syllable")
    for _ in range(5):
        time.sleep(0.5)
        if any(n.name.startswith("答えを見る") for n, _ in walk(window)):
            log("  a reading card first: Enter, then 3 (正解)")
            shot("review-reading-card")
            key("Return")
            time.sleep(0.5)
            shot("review-reading-answer")
            key("3")
            continue
        break
    choices = [n.name for n, _ in walk(window) if n.getRoleName() == "push button"
               and re.match(r"^[1-9] ", n.name)]
    log("  choices as read by a screen reader: %r" % choices)
    right = [c for c in choices if c.split(" ", 1)[1] == wanted]
    if not right:
        fail("the missed syllable %r is not among the choices" % wanted)
    shot("review-card")
    key(right[0].split(" ", 1)[0])
    status = find("label", lambda caption: caption.startswith("正解"), within=window, timeout=5)
    log("  verdict: %s" % status.name)
    time.sleep(0.3)
    shot("review")
    unnamed = [n.getRoleName() for n, _ in walk(window)
               if n.getRoleName() in ("push button", "label") and not n.name]
    if unnamed:
        fail("controls of 復習 without a name: %r" % unnamed)
    key("Return")
    time.sleep(0.5)
    shot("review-next")
    menu("Menu", "第１課")


# What the learner does on the lesson pages: (what, page, actions), each
# action a button to click (or None), the seconds to let it run, and the
# screenshot then taken (or None); or a check to run.
LESSON_STEPS = [
    ("a demonstration: the vowel a", "単母音字", [
        ("日本語の「ア」でよい。筆順は縦→横", 0.5, "demonstration-strokes"),
        (None, 3.0, "demonstration-end"), check_demonstration_picture, check_player]),
    ("a quiz question and its answer", "母音の聞き分け", [
        check_vowel_answers, ("出題", 1.0, None), answer_wrong, check_verdict]),
    ("復習: the syllable just missed", "母音の聞き分け", [review]),
    ("a word: 子供", "母音だけでできた単語", [("子供", 0.3, None), log_streams, (None, 1.0, "word")]),
    ("a chart row: ㄱ", "反切表（前半）", [
        ("ㄱ", 2.0, "chart-row-building"), (None, 4.5, None), log_chart, (None, 0, "chart-row")]),
    ("a name: 青森", "練習１－10", [("青森", 2.0, "name")]),
    ("a row of similar words", "練習１－１１", [
        check_speakers, ("発音 저리 처리 조리", 4.0, "similar-row")]),
    ("the card page: a question, its meaning, its sound", "練習１－１３", [
        ("出題", 0.5, None), ("意味：", 0.3, None), ("発音", 1.0, "card"), turn_pages]),
]


# Centre lines of the strokes in the writing cell (x right, y down, 0 to 1),
# in writing order, as the stroke table places them for 書いてみよう.
WRITING_STROKES = {
    "ㄱ": [[(0.100, 0.179), (0.828, 0.179), (0.828, 0.873)]],
    "가": [[(0.080, 0.106), (0.601, 0.106), (0.584, 0.291), (0.517, 0.443), (0.388, 0.582),
           (0.226, 0.687), (0.080, 0.740)],
          [(0.780, 0.010), (0.780, 0.980)],
          [(0.780, 0.466), (0.980, 0.466)]],
    "ㅏ": [[(0.434, 0.100), (0.434, 0.900)], [(0.434, 0.476), (0.596, 0.476)]],
}


def drag_stroke(grid, stroke, steps=24):
    """Drags the mouse along a stroke of the writing cell, with the button
    held, through XTest. The cell lies 5 % inside the guide square, the
    largest square centred in the grid."""
    box = grid.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    outer = min(box.width, box.height) - 1
    side = outer * 0.9
    left = box.x + (box.width - outer) / 2 + outer * 0.05
    top = box.y + (box.height - outer) / 2 + outer * 0.05
    lengths = [0.0]
    for (x0, y0), (x1, y1) in zip(stroke, stroke[1:]):
        lengths.append(lengths[-1] + ((x1 - x0) ** 2 + (y1 - y0) ** 2) ** 0.5)
    points = []
    for k in range(steps + 1):
        d = lengths[-1] * k / steps
        i = max(1, next((j for j, at in enumerate(lengths) if at >= d), len(lengths) - 1))
        span = lengths[i] - lengths[i - 1] or 1
        f = min(1.0, max(0.0, (d - lengths[i - 1]) / span))
        (x0, y0), (x1, y1) = stroke[i - 1], stroke[i]
        points.append((round(left + side * (x0 + (x1 - x0) * f)),
                       round(top + side * (y0 + (y1 - y0) * f))))
    command = ["xdotool", "mousemove", str(points[0][0]), str(points[0][1]), "mousedown", "1"]
    for x, y in points[1:]:
        command += ["sleep", "0.01", "mousemove", str(x), str(y)]
    command += ["sleep", "0.05", "mouseup", "1"]
    subprocess.run(command, check=True)


def walk_writing():
    """書いてみよう from the menu: ㄱ and 가 written stroke by stroke, each
    stroke accepted; a reversed ㅏ refused with 向きが逆です. Each verdict read
    from the status label as a screen reader reads it."""
    # The help window, left open by an earlier step, would lie over the grid.
    for node, _ in walk(application()):
        if node.getRoleName() in ("dialog", "frame") and node.name.startswith("Help"):
            click(node)
            key("Escape")
            time.sleep(0.5)
    menu("Menu", "書いてみよう")
    window = find("frame", "書いてみよう", timeout=5)
    time.sleep(0.5)
    box = window.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    log("  window at %d,%d %dx%d" % (box.x, box.y, box.width, box.height))

    def status(words):
        label = find("label", words, within=window, timeout=5)
        log("  status: %s" % label.name)

    def write(letter, choose, reverse_first=False):
        key(*choose)
        status("「%s」を1画目から書いてください（全%d画）。" % (letter, len(WRITING_STROKES[letter])))
        grid = find(None, "「%s」を書く枠" % letter, within=window)
        strokes = WRITING_STROKES[letter]
        if reverse_first:
            drag_stroke(grid, list(reversed(strokes[0])))
            return
        for n, stroke in enumerate(strokes, 1):
            drag_stroke(grid, stroke)
            if n < len(strokes):
                status("%d画目 正解" % n)
        status("完成！ %d画中%d画が一度で正解" % (len(strokes), len(strokes)))

    log("  ㄱ: the letter list by its access key, the ninth letter")
    write("ㄱ", ["alt+l", "Home"] + ["Down"] * 8)
    log("  가: the first syllable of the syllable list")
    write("가", ["alt+y", "Down"])
    shot("writing-accepted")
    log("  ㅏ drawn from its end")
    write("ㅏ", ["alt+l", "Home", "Down"], reverse_first=True)
    shot("writing-refused")
    status("向きが逆です")
    unnamed = [n.getRoleName() for n, _ in walk(window)
               if n.getRoleName() in ("push button", "combo box") and not n.name]
    if unnamed:
        fail("controls of 書いてみよう without a name: %r" % unnamed)


def learner_walk():
    main_window()
    time.sleep(1.0)
    shot("start")
    log("every page")
    tabs = [node for node, _ in walk(find("page tab list")) if node.getRoleName() == "page tab"]
    for number, tab in enumerate([t.name for t in tabs]):
        open_page(tab)
        shot("page-%02d" % (number + 1))

    for title, page, actions in LESSON_STEPS:
        log(title)
        open_page(page)
        for action in actions:
            if callable(action):
                action()
                continue
            button, pause, picture = action
            if button:
                click(find("push button", button))
            time.sleep(pause)
            if picture:
                shot(picture)

    log("the font window")
    menu("Help", "フォントの表示")
    time.sleep(0.5)
    click(find("push button", "合成母音字", within=find("frame", "ハングルフォントの表示")))
    time.sleep(0.8)
    shot("font-window")

    log("help: Ctrl+H")
    click(find("menu bar"))  # the main window active, no menu opened (the bar's gap)
    key("Escape")
    key("ctrl+h")
    # Its caption carries the application title as well.
    find(None, lambda caption: caption.startswith("Help"), timeout=5)
    time.sleep(0.8)
    shot("help")

    log("about")
    menu("Help", "バージョン情報")
    box = find("dialog", "ﾊﾞｰｼﾞｮﾝ情報", timeout=5)
    time.sleep(0.5)
    shot("about")
    click(find("push button", "OK", within=box))
    time.sleep(0.5)

    log("the own-name window: たなか")
    menu("Menu", "名前をハングルで")
    entry = find("text", "名前（仮名）", timeout=5)
    click(entry)
    type_text("たなか")
    time.sleep(1.0)
    log("  typed: %r" % entry.queryText().getText(0, -1))
    shot("own-name")

    log("the record: 学習の記録")
    menu("Menu", "学習の記録")
    find("push button", "CSV に書き出す", timeout=5)
    time.sleep(0.5)
    cells = [n.name for n, _ in walk(find("frame", "学習の記録"))
             if re.match(r"^[가-힣] (未学習|練習中|(覚えている|うろ覚え|忘れかけ) \d+%)$", n.name)]
    log("  chart cells as read by a screen reader: %d, first %r" % (len(cells), cells[:1]))
    if len(cells) != 112:
        fail("the heat map's cells are not each named by syllable and band")
    shot("progress")

    log("writing: 書いてみよう")
    walk_writing()

    shot("before-quit")
    quit_program()


def fault_walk():
    if SCENARIO in ("missing-font",):
        error_box()
        main_window()
        time.sleep(1.0)
        shot("goes-on")
        open_page("母音だけでできた単語")
        shot("words-without-font")
    elif SCENARIO == "missing-picture":
        main_window()
        time.sleep(1.0)
        click(find("push button", "日本語の「ア」でよい。筆順は縦→横"))
        error_box(timeout=10)
        click(find("push button", "日本語の「イ」でよい。筆順は上から下へ"))
        time.sleep(3.0)
        shot("goes-on")
    else:
        bad, good = ("子供", "なにゆえ") if SCENARIO == "missing-recording" else ("なにゆえ", "きゅうり")
        main_window()
        time.sleep(1.0)
        open_page("母音だけでできた単語")
        click(find("push button", bad))
        error_box(timeout=10)
        click(find("push button", good))
        time.sleep(0.3)
        log("  streams on the sound server after %s: %d" % (good, sink_inputs()))
        time.sleep(1.0)
        shot("goes-on")
    quit_program()


def running(pid):
    """True while the process runs; a zombie waiting for its parent has ended."""
    try:
        with open("/proc/%d/stat" % pid) as stat:
            return stat.read().rsplit(")", 1)[1].split()[0] != "Z"
    except OSError:
        return False


def quit_with_rows_queued():
    """Each click during a row's wait starts another row inside that wait; 終了
    must end them all at once instead of letting them speak on for minutes."""
    main_window()
    time.sleep(1.0)
    pid = application().get_process_id()
    open_page("反切表（前半）")
    x, y = centre(find("push button", "ㄱ"))
    log("twenty presses of the row ㄱ, 0.15 s apart")
    subprocess.run(["xdotool", "mousemove", str(x), str(y),
                    "click", "--repeat", "20", "--delay", "150", "1"], check=True)
    shot("rows-queued")
    log("quit: Menu > 終了")
    asked = time.time()
    menu("Menu", "終了")
    while running(pid) and time.time() - asked < 120:
        time.sleep(0.02)
    took = time.time() - asked
    log("  the program (pid %d) ended %.2f s after 終了 was chosen" % (pid, took))
    if took > 2.0:
        fail("the program ran on for %.1f s after quitting" % took)


if SCENARIO == "walk":
    learner_walk()
elif SCENARIO == "quit-with-rows":
    quit_with_rows_queued()
elif SCENARIO in ("missing-font", "missing-picture", "missing-recording", "corrupt-wav"):
    fault_walk()
elif SCENARIO == "dump":
    time.sleep(2)
    dump()
