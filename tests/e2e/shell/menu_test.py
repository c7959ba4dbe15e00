#!/usr/bin/env python3
"""End to end: the skinned system menu of the real program's main window under Wine, with real
mouse and keyboard input (xdotool on the virtual display).

  - a right click on the caption opens the skinned popup (a "TskSkinPopupWindow") with its corner
    at the cursor, 49 pixels high; on the screen it is the portable rendering of "tavlox-skin menu"
    (最小化 selected), the texts excepted;
  - Down moves the selection to 关闭 (the keys go to the menu); Escape closes it, nothing else;
  - a click on the separator does nothing; a click outside closes the menu;
  - Enter on 最小化 minimises the application (its taskbar window iconic, no window on the desktop);
  - Alt+Space opens the menu below the system-menu button;
  - with the caption dragged near the bottom of the work area the menu opens above the cursor.
"""

import json
import os
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "tools", "tavlox-skin"))
import e2elib  # noqa: E402
from e2elib import PAGE_REQUESTS, TestFailure, log, xdo  # noqa: E402
from command_test_lib import read_png  # noqa: E402

TEXT_LEFT = 27         # the items' texts start here (the skin's textrect), window coordinates
TEXT_RIGHT_GAP = 17    # and end this far before the window's right edge


def open_menu(s):
    """The open popup's facts: (left, top, right, bottom), its class."""
    facts = [line.rstrip("\r") for line in s.probe("menu", 5000).splitlines()]
    rect = tuple(int(v) for v in facts[0].split("=", 1)[1].split(","))
    cls = next((line.split("=", 1)[1] for line in facts if line.startswith("class=")), "")
    return rect, cls


def menu_closed(s, within_ms=1500):
    r = s.wine_run([s.args.probe, "menu", "tavlox.exe", str(within_ms)], check=False, timeout=within_ms / 1000 + 15)
    return r.returncode != 0


def portable_menu(s, anchor, name):
    png = os.path.join(s.out, name + ".png")
    r = s.wine_run([s.args.skin_tool, "menu", s.args.skin, "--anchor", ",".join(str(v) for v in anchor),
                    "--png", png], check=False, timeout=60)
    if r.returncode != 0:
        raise TestFailure("tavlox-skin menu failed (%d): %s" % (r.returncode, r.stderr.decode(errors="replace")))
    return json.loads(r.stdout.decode("utf-8")), read_png(png)


def compare_menu(s, rect, facts, picture, shot):
    """The popup on the screen against the portable picture, text areas and pixels outside the
    window region excepted."""
    w, h, rows = picture
    image = s.screenshot(shot)
    problems, checked, wrong = [], 0, []
    if (rect[2] - rect[0], rect[3] - rect[1]) != (w, h):
        return ["popup %s, the portable menu is %dx%d" % (rect, w, h)]
    texts = [item["rect"] for item in facts["items"] if not item["separator"]]
    for y in range(h):
        for x in range(w):
            if rows[y][x][3] == 0:
                continue
            if any(r[1] <= y < r[3] and TEXT_LEFT <= x < w - TEXT_RIGHT_GAP for r in texts):
                continue
            checked += 1
            got = image.pixel(rect[0] + x, rect[1] + y)
            if got != rows[y][x][:3]:
                wrong.append((x, y, got, rows[y][x][:3]))
    log("menu pixels compared with the portable rendering: %d, %d differ" % (checked, len(wrong)))
    if wrong:
        problems.append("%d of %d menu pixels differ from the portable rendering, e.g. %s" % (
            len(wrong), checked, ", ".join("(%d,%d) screen %s drawn %s" % t for t in wrong[:4])))
    return problems


def run(args):
    with e2elib.Session(args, "menu") as s:
        s.start_program_unasked()
        s.wait_for_requests(PAGE_REQUESTS, timeout=45)
        window = s.find_main_window()
        left, top, right, bottom = window["window"]
        problems = []
        xdo("mousemove", left + 60, bottom - 12, "click", "1")  # activate it
        time.sleep(0.5)

        # A right click on the caption: the skinned menu at the cursor, as the tool draws it.
        cx, cy = left + 300, top + 12
        xdo("mousemove", cx, cy, "click", "3")
        rect, cls = open_menu(s)
        log("system menu at %s, class %s" % (rect, cls))
        if cls != "TskSkinPopupWindow":
            problems.append("the system menu is a %r window, not the skinned popup" % cls)
        if rect[:2] != (cx, cy):
            problems.append("system menu at %s, expected its corner at the cursor %d,%d" % (rect, cx, cy))
        if rect[3] - rect[1] != 49:
            problems.append("system menu %d high, expected 49" % (rect[3] - rect[1]))
        facts, picture = portable_menu(s, (cx, cy, cx, cy), "portable_menu")
        if [i["name"] for i in facts["items"]] != ["SKF_MINITEM", "-", "SKF_CLOSE"] or facts["selected"] != 0:
            problems.append("the tool's menu: %s" % facts)
        if tuple(facts["position"]) != rect[:2]:
            problems.append("the tool places the menu at %s, the program at %s" % (facts["position"], rect[:2]))
        xdo("mousemove", cx + 2, cy - 30)  # off the menu, so that the poll selects nothing
        time.sleep(0.3)
        problems += compare_menu(s, rect, facts, picture, "menu_open")

        # Down: the keys go to the menu (关闭 now shows the selected image); Escape closes it.
        xdo("key", "Down")
        time.sleep(0.6)
        image = s.screenshot("menu_down")
        sel = picture[2][1][1][:3]   # the selected image's first pixel, as drawn for 最小化
        normal = picture[2][26][1][:3]
        got0, got2 = image.pixel(rect[0] + 1, rect[1] + 1), image.pixel(rect[0] + 1, rect[1] + 26)
        if sel != normal and (got2 != sel or got0 != normal):
            problems.append("after Down: 最小化 shows %s, 关闭 %s; expected %s and %s" % (got0, got2, normal, sel))
        xdo("key", "Escape")
        if not menu_closed(s):
            problems.append("Escape left the menu open")
        s.check_running("after Escape")
        if s.find_main_window()["window"] != window["window"]:
            problems.append("Escape changed the window")

        # A click on the separator does nothing; a click outside closes the menu.
        xdo("mousemove", cx, cy, "click", "3")
        rect, _ = open_menu(s)
        xdo("mousemove", rect[0] + 60, rect[1] + 24, "click", "1")
        time.sleep(0.6)
        if menu_closed(s, 500):
            problems.append("a click on the separator closed the menu")
        xdo("mousemove", left + 500, top + 300, "click", "1")
        if not menu_closed(s):
            problems.append("a click outside left the menu open")

        # Alt+Space: below the system-menu button (3,6 - 19,22 in the window).
        xdo("mousemove", left + 500, top + 300)
        xdo("key", "alt+space")
        rect, _ = open_menu(s)
        if rect[:2] != (left + 3, top + 22):
            problems.append("Alt+Space opened the menu at %s, expected %d,%d" % (rect, left + 3, top + 22))
        xdo("key", "Escape")
        menu_closed(s)

        # Enter on 最小化: the application minimises.
        xdo("mousemove", cx, cy, "click", "3")
        open_menu(s)
        xdo("key", "Return")
        time.sleep(1.0)
        facts_tb = dict(item.split("=", 1) for item in s.probe("taskbar").split(" ", 2))
        if facts_tb.get("iconic") != "1":
            problems.append("Enter on 最小化 left the application %s" % facts_tb)
        s.probe("restore")
        time.sleep(1.0)
        window = s.find_main_window()
        left, top, right, bottom = window["window"]

        # Near the bottom of the work area the menu opens above the cursor.
        work = window["workarea"]
        xdo("mousemove", left + 400, top + 12, "mousedown", "1")
        xdo("mousemove", left + 400, work[3] - 60)
        xdo("mousemove", left + 400, work[3] - 40)
        time.sleep(0.3)
        xdo("mouseup", "1")
        time.sleep(0.7)
        window = s.find_main_window()
        left, top = window["window"][:2]
        cx, cy = left + 300, top + 12
        log("caption dragged to y %d (work area bottom %d)" % (cy, work[3]))
        xdo("mousemove", cx, cy, "click", "3")
        rect, _ = open_menu(s)
        if rect[3] != cy or rect[0] != cx:
            problems.append("near the bottom the menu is at %s, expected it to end at the cursor %d,%d" % (rect, cx, cy))
        xdo("key", "Escape")
        menu_closed(s)
        s.check_running("at the end")
        if problems:
            raise TestFailure("\n  ".join(["the system menu differs:"] + problems))


def main():
    args = e2elib.parse_args(e2elib.skin_test_parser(), e2elib.SKIN_TEST_PATHS)
    return e2elib.run_test(run, args, None)


if __name__ == "__main__":
    sys.exit(main())
