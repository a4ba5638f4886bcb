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
# tree), "lesson2-pages" (第２課 opened from the menu, each of its pages saved
# as OUT_DIR/lesson2-NN-NAME.png for docs/pages/, then quit), "quit-with-rows" (twenty chart rows pressed quickly, then quit: the
# process must be gone within two seconds), "reading" (読んでみよう alone, then
# quit), or one of the faults:
# "missing-font", "missing-picture", "missing-recording", "corrupt-wav" (the
# fault's error box, then the program going on).
import array
import os
import re
import sqlite3
import subprocess
import sys
import time
import zlib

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
    return path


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


LESSON2_QUIZ_PAGES = ["母音の聞き分け２", "平音・激音・濃音の聞き分け", "パッチムの聞き分け"]


def find_verdicts(window):
    return [n for n, _ in walk(window) if n.getRoleName() == "label"
            and n.name.startswith(("正解！", "間違い！")) and showing(n)]


def check_read_once(frame, word):
    """A word of a word page reads once, from its button: nothing else on
    the page, such as the drawing under the buttons, carries its name."""
    named = [(n.getRoleName(), n.name) for n, _ in walk(frame)
             if n.name and word in n.name and showing(n)]
    log("  %s as a screen reader meets it: %r" % (word, named))
    if len(named) != 1 or named[0][0] != "push button":
        fail("%s is not read once, from its button" % word)


def walk_lesson2_quizzes(window):
    """On each quiz page of 第２課: 出題, then a wrong answer on purpose (the
    question read from the record on disk), the verdict naming the right
    syllable as a screen reader reads it, and 「正しい音」 to hear it. The
    buttons are pressed through their accessible action, as a screen reader
    does: windows the walk opened before may stand over the page."""
    def press(node):
        node.queryAction().doAction(0)

    for number, caption in enumerate(LESSON2_QUIZ_PAGES):
        log("第２課: %s" % caption)
        find("page tab", caption, within=window).queryAction().doAction(0)
        time.sleep(0.6)
        if number == 0:
            # An answer before this page's own 出題 is neither judged nor kept.
            before = last_question()
            press([n for n, _ in walk(window) if n.getRoleName() == "push button"
                   and n.name.endswith("これかな？") and showing(n)][0])
            status = find("label", "先に「出題」を押してください", within=window, timeout=5)
            log("  an answer before 出題: %s" % status.name)
            if find_verdicts(window):
                fail("an answer before 出題 was judged")
            if last_question() != before:
                fail("an answer before 出題 changed the record")
        press(find("push button", "出題", within=window))
        time.sleep(1.0)
        syllable = last_question()
        answers = [n for n, _ in walk(window)
                   if n.getRoleName() == "push button" and n.name.endswith("これかな？")]
        log("  asked %s; answers as read by a screen reader: %r"
            % (syllable, [n.name for n in answers]))
        wrong = [n for n in answers if n.name.split(" ", 1)[0] != syllable]
        if not answers or len(wrong) != len(answers) - 1:
            fail("the answers offered are not the asked syllable's group")
        press(wrong[0])
        verdict = find("label", lambda text: text.startswith("間違い！"), within=window, timeout=5)
        log("  verdict: %s" % verdict.name)
        if verdict.name != "間違い！ 正しくは %s" % syllable:
            fail("the verdict does not name the right syllable")
        press(find("push button", "正しい音 %s" % syllable, within=window, timeout=5))
        log_streams()
        time.sleep(1.0)
        shot("lesson2-quiz-%d" % (number + 1))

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


def png_pixels(path):
    """The pixels of an 8-bit, non-interlaced RGB or RGBA PNG (as the shot
    tool saves them): (width, channels, rows of bytes)."""
    with open(path, "rb") as f:
        data = f.read()
    pos, idat, width, channels = 8, b"", 0, 3
    while pos < len(data):
        length = int.from_bytes(data[pos:pos + 4], "big")
        kind, body = data[pos + 4:pos + 8], data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            width, height = int.from_bytes(body[0:4], "big"), int.from_bytes(body[4:8], "big")
            channels = {2: 3, 6: 4}[body[9]]
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    raw, stride, rows, prior = zlib.decompress(idat), width * channels, [], None
    for y in range(height):
        kind, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        up = prior or bytearray(stride)
        for i in range(stride):
            left = line[i - channels] if i >= channels else 0
            corner = up[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + left) & 255
            elif kind == 2:
                line[i] = (line[i] + up[i]) & 255
            elif kind == 3:
                line[i] = (line[i] + (left + up[i]) // 2) & 255
            elif kind == 4:
                p = left + up[i] - corner
                pa, pb, pc = abs(p - left), abs(p - up[i]), abs(p - corner)
                line[i] = (line[i] + (left if pa <= pb and pa <= pc else up[i] if pb <= pc else corner)) & 255
        rows.append(line)
        prior = line
    return width, channels, rows


def dark_pixels(path, node):
    """How many pixels of the screenshot at path, inside node's box, are dark
    (a letter's strokes)."""
    width, channels, rows = png_pixels(path)
    box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    dark = 0
    for y in range(max(box.y, 0), min(box.y + box.height, len(rows))):
        for x in range(max(box.x, 0), min(box.x + box.width, width)):
            if max(rows[y][x * channels:x * channels + 3]) < 96:
                dark += 1
    return dark


def walk_lesson2_demonstration(window):
    """第２課's first page: a description button draws ㅑ's strokes in the
    stage, leaves the letter there and then says 야 at the null sink."""
    log("第２課: a demonstration, ㅑ")
    find("page tab", "ヤ行の母音", within=window).queryAction().doAction(0)
    stage = find("image", "筆順", within=window, timeout=5)
    time.sleep(0.5)
    empty = dark_pixels(shot("lesson2-page"), stage)
    end = time.time() + 10
    while sound_peak(0.3) >= 300:
        if time.time() > end:
            fail("the null sink is not quiet before the demonstration")
    click(find("push button", "ㅑ 日本語の「ヤ」でよい。筆順は縦→横→横", within=window))
    # Seven frames 150 ms apart, then 야.
    heard = sound_peak(3.0)
    stage = find("image", "ㅑ", within=window, timeout=5)
    drawn = dark_pixels(shot("lesson2-demonstration"), stage)
    log("  dark pixels in the stage: %d before, %d after; peak at the null sink %d of 32767"
        % (empty, drawn, heard))
    if drawn < 50 or drawn <= empty:
        fail("the stage does not show the letter ㅑ")
    if heard < 1000:
        fail("the demonstration's 야 was not heard")


LESSON2_FRAME = "第２課"
# The file names of 第２課's pages in docs/pages/, in tab order.
LESSON2_PAGE_SHOTS = [
    ("ヤ行の母音", "y-vowels"), ("母音の聞き分け２", "y-vowel-quiz"),
    ("二重母音", "diphthongs"), ("濃音", "tense"),
    ("平音・激音・濃音の聞き分け", "consonant-quiz"), ("パッチム", "finals"),
    ("パッチムの聞き分け", "final-quiz"), ("発音の変化", "sound-changes"),
    ("練習２－１", "exercise-2-1"), ("練習２－２", "exercise-2-2"), ("練習２－３", "exercise-2-3"),
    ("反切表（濃音）", "chart-tense"), ("反切表（ヤ行の母音）", "chart-y-vowels"),
    ("練習：街で読む", "street-cards"),
]


def open_lesson2():
    """Opens 第２課 as a learner at the keyboard does: Alt+M, then its key 2."""
    click(find("menu bar"))  # the main window active, no menu opened (the bar's gap)
    key("Escape")
    key("alt+m")
    find("popup menu", timeout=5)
    key("2")
    return find("frame", LESSON2_FRAME, timeout=10)


def open_lesson2_page(frame, caption):
    """Turns 第２課 to the page of that caption through its tab's action."""
    find("page tab", caption, within=frame).queryAction().doAction(0)
    end = time.time() + 5
    while find("page tab list", within=frame).name != caption:
        if time.time() > end:
            fail("page %s of 第２課 did not open" % caption)
        time.sleep(0.1)
    time.sleep(0.4)


def street_cards():
    """The cards of 練習：街で読む, word to meaning, as the lesson's table has them."""
    source = os.path.join(os.path.dirname(os.path.abspath(__file__)),
                          "../../lesson/content/lesson2/words.cpp")
    table = open(source, encoding="utf-8").read().split("StreetCards = {{", 1)[1]
    table = table.split("}};", 1)[0]
    return dict(re.findall(r'\{"([^"]+)", "[^"]*", "([^"]*)"', table))


def sound_peak(seconds):
    """The loudest sample at the null sink over the next seconds. The number
    of streams tells nothing here: the program keeps its outputs open."""
    recorder = subprocess.Popen(["parec", "-d", "nullsink.monitor", "--format=s16le",
                                 "--rate=22050", "--channels=1"], stdout=subprocess.PIPE)
    time.sleep(seconds)
    recorder.terminate()
    data = recorder.communicate()[0]
    samples = array.array("h", data[:len(data) // 2 * 2])
    return max((abs(s) for s in samples), default=0)


def play_and_hear(frame, name, what):
    """Clicks the button of that accessible name in 第２課 and checks that its
    recording is heard at the null sink, quiet before the click."""
    end = time.time() + 10
    while sound_peak(0.3) >= 300:
        if time.time() > end:
            fail("the null sink is not quiet before %s" % what)
    click(find("push button", name, within=frame))
    peak = sound_peak(0.8)
    log("  %s: peak at the null sink %d of 32767" % (what, peak))
    if peak < 1000:
        fail("%s was not heard" % what)


def walk_lesson2(frame):
    """A word, a chart row, a パッチム syllable and a card of 第２課."""
    log("第２課: a word, 우유")
    open_lesson2_page(frame, "練習２－１")
    play_and_hear(frame, "우유 牛乳", "the word 우유")
    check_read_once(frame, "우유")
    time.sleep(1.0)
    shot("lesson2-word")

    log("第２課: a word said otherwise than written, 학생")
    open_lesson2_page(frame, "練習２－３")
    check_read_once(frame, "학생")
    find("push button", "학생 [학쌩] 学生", within=frame, timeout=5)

    log("第２課: a chart row, ㄲ")
    open_lesson2_page(frame, "反切表（濃音）")
    play_and_hear(frame, "ㄲ", "the row ㄲ")
    time.sleep(5.0)
    shot("lesson2-chart-row")

    log("第２課: a パッチム syllable, 각")
    open_lesson2_page(frame, "パッチム")
    play_and_hear(frame, "각", "the syllable 각")
    time.sleep(0.8)

    log("第２課: a card, its meaning, its sound")
    open_lesson2_page(frame, "練習：街で読む")
    cards = street_cards()
    click(find("push button", "出題", within=frame))
    time.sleep(0.5)
    word = find(None, lambda caption: caption in cards, within=frame, timeout=5).name
    click(find("push button", "意味：", within=frame))
    meaning = find("label", cards[word], within=frame, timeout=5).name
    log("  card as read by a screen reader: %s, meaning %s" % (word, meaning))
    play_and_hear(frame, "発音", "the card " + word)
    time.sleep(1.0)
    shot("lesson2-card")


def shoot_lesson2_pages(frame):
    """Saves each page of 第２課 as it first opens, under its name for docs/pages/."""
    tabs = [n.name for n, _ in walk(find("page tab list", within=frame))
            if n.getRoleName() == "page tab"]
    if tabs != [caption for caption, _ in LESSON2_PAGE_SHOTS]:
        fail("第２課's pages are not those named for docs/pages/: %r" % tabs)
    for number, (caption, name) in enumerate(LESSON2_PAGE_SHOTS, 1):
        open_lesson2_page(frame, caption)
        path = "%s/lesson2-%02d-%s.png" % (OUT_DIR, number, name)
        subprocess.run([SHOT_TOOL, path], check=True)
        log("  screenshot " + path)


def lesson2_pages():
    main_window()
    time.sleep(1.0)
    shoot_lesson2_pages(open_lesson2())
    quit_program()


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
    status("向きが逆です。反対の端から書き始めてください")
    unnamed = [n.getRoleName() for n, _ in walk(window)
               if n.getRoleName() in ("push button", "combo box") and not n.name]
    if unnamed:
        fail("controls of 書いてみよう without a name: %r" % unnamed)


READING_SENTENCE = "국물이 정말 맛있어요."


def walk_reading():
    """読んでみよう from the menu: a sentence pasted with Ctrl+V, each word's
    said form read as a screen reader reads it (the word's description), and
    a word clicked and heard at the null sink, quiet before the click."""
    menu("Menu", "読んでみよう")
    # Its own frame, or the main window's when the children are maximised.
    window = find("frame", lambda name: name in ("読んでみよう", "Hanmire - [読んでみよう]"), timeout=5)
    # xclip keeps serving the clipboard from the background once this returns.
    subprocess.run(["xclip", "-selection", "clipboard"], input=READING_SENTENCE.encode(),
                   check=True)
    view = find(None, "読んだ文章", within=window, timeout=5)
    log("  the view: %s" % view.getRoleName())
    click(view)
    key("ctrl+v")
    end = time.time() + 10
    while view.childCount != 3:
        if time.time() > end:
            fail("the pasted sentence was not read: %d words" % view.childCount)
        time.sleep(0.2)
    words = [view.getChildAtIndex(i) for i in range(view.childCount)]
    for word in words:
        log("  %s %r: %s" % (word.getRoleName(), word.name, word.description))
    expected = ["発音 [궁무리]、カナ クンムリ", "発音 [정말]、カナ チョンマル",
                "発音 [마시써요.]、カナ マシッソヨ."]
    if [w.description for w in words] != expected:
        fail("the said forms a screen reader reads are not the engine's")
    time.sleep(0.5)
    shot("reading")
    end = time.time() + 10
    while sound_peak(0.3) >= 300:
        if time.time() > end:
            fail("the null sink is not quiet before a word is clicked")
    click(words[2])
    peak = sound_peak(1.5)
    log("  맛있어요 clicked: peak at the null sink %d of 32767" % peak)
    if peak < 1000:
        fail("the clicked word was not heard")
    shot("reading-letters")
    click(find("check box", "字母キーボード(K)", within=window))
    find("push button", "ㄱ", within=window, timeout=5)
    time.sleep(0.3)
    shot("reading-keyboard")
    unnamed = [n.getRoleName() for n, _ in walk(window)
               if n.getRoleName() in ("push button", "combo box", "check box", "text") and not n.name]
    if unnamed:
        fail("controls of 読んでみよう without a name: %r" % unnamed)


def learner_walk():
    main_window()
    time.sleep(1.0)
    shot("start")
    log("every page")
    tabs = [node for node, _ in walk(find("page tab list")) if node.getRoleName() == "page tab"]
    arrows = [n.name for n, _ in walk(find("frame", "第１課"))
              if n.getRoleName() == "push button" and ("Scroll" in n.name or "スクロール" in n.name)]
    log("  the tab row's arrows as a screen reader names them: %r" % arrows)
    if not arrows or any("Scroll" in name for name in arrows):
        fail("the tab row's arrows are not named in Japanese")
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

    log("第２課, opened from the menu by its access key")
    lesson2 = open_lesson2()
    shot("lesson2")
    walk_lesson2(lesson2)
    walk_lesson2_demonstration(lesson2)
    walk_lesson2_quizzes(lesson2)
    menu("Menu", "第１課")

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

    log("reading: 読んでみよう")
    walk_reading()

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
elif SCENARIO == "lesson2-pages":
    lesson2_pages()
elif SCENARIO == "quit-with-rows":
    quit_with_rows_queued()
elif SCENARIO in ("missing-font", "missing-picture", "missing-recording", "corrupt-wav"):
    fault_walk()
elif SCENARIO == "reading":
    main_window()
    walk_reading()
    quit_program()
elif SCENARIO == "dump":
    time.sleep(2)
    dump()
