#!/usr/bin/env python3
"""End to end: the skinned frame of the real program's main window under Wine, with real mouse
input (xdotool on the virtual display).

  - the frame on the screen is the portable rendering of "tavlox-skin frame" pixel for pixel (the
    caption text and the icon, which need the platform's fonts and icons, excepted);
  - a double click on the caption does nothing (the main window has neither maximise nor roll-up);
  - a right click on the caption opens the system menu with its corner at the cursor (its items,
    最小化, a separator and 关闭 with Alt+F4, where the probe can read them); Escape closes it;
  - dragging the right edge leftwards stops at the minimum width of 200 pixels;
  - pressing the close button and releasing the mouse outside it leaves the program running;
    pressing and releasing on it ends the program with exit code 0.
"""

import os
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "tools", "tavlox-skin"))
import e2elib  # noqa: E402
from e2elib import PAGE_REQUESTS, TestFailure, log, xdo  # noqa: E402
from command_test_lib import read_png  # noqa: E402

TEXT_AREA = (22, 5, 927, 26)   # the caption text with its shadow, window coordinates
ICON_AREA = (3, 6, 19, 22)


def inside(area, x, y):
    return area[0] <= x < area[2] and area[1] <= y < area[3]


def portable_frames(s, size):
    """The frame as drawn, active and inactive: (width, height, rows) each."""
    out = []
    for extra in ([], ["--inactive"]):
        png = os.path.join(s.out, "portable%s.png" % ("-inactive" if extra else ""))
        r = s.wine_run([s.args.skin_tool, "frame", s.args.skin, "--size", str(size[0]), str(size[1]), "--png",
                        png] + extra, check=False, timeout=60)
        if r.returncode != 0:
            raise TestFailure("tavlox-skin frame failed (%d): %s" % (r.returncode, r.stderr.decode(errors="replace")))
        out.append(read_png(png))
    return out


def compare_frame(s, window):
    left, top, right, bottom = window["window"]
    w, h = right - left, bottom - top
    frames = portable_frames(s, (w, h))
    image = s.screenshot("main_window_frame")
    wrong, checked = [], 0
    for y in range(h):
        for x in range(w):
            if 3 <= x < w - 3 and 29 <= y < h - 4:
                continue  # the client area
            if inside(TEXT_AREA, x, y) or inside(ICON_AREA, x, y):
                continue
            wants = [rows[y][x] for _, _, rows in frames]
            if wants[0][3] == 0:
                continue  # outside the window region: the desktop shows there
            checked += 1
            got = image.pixel(left + x, top + y)
            if all(got != want[:3] for want in wants):
                wrong.append((x, y, got, wants[0][:3]))
    log("frame pixels compared with the portable rendering: %d, %d differ" % (checked, len(wrong)))
    if wrong:
        return ["%d of %d frame pixels differ from the portable rendering, e.g. %s" % (
            len(wrong), checked, ", ".join("(%d,%d) screen %s drawn %s" % t for t in wrong[:4]))]
    return []


def run(args):
    with e2elib.Session(args, "frame") as s:
        s.start_program_unasked()
        s.wait_for_requests(PAGE_REQUESTS, timeout=45)
        window = s.find_main_window()
        log("main window: %s" % window)
        left, top, right, bottom = window["window"]
        problems = []
        if (right - left, bottom - top) != (972, 607):
            problems.append("window %s, expected 972 x 607" % (window["window"],))

        # Activate the window with a click into its status bar, keep the mouse off the buttons.
        xdo("mousemove", left + 60, bottom - 12, "click", "1")
        xdo("mousemove", left + 500, top + 300)
        time.sleep(0.7)
        problems += compare_frame(s, window)

        # A double click on the caption: nothing happens.
        xdo("mousemove", left + 400, top + 12, "click", "--repeat", "2", "--delay", "80", "1")
        time.sleep(0.7)
        after = s.find_main_window()
        if after["window"] != window["window"]:
            problems.append("a double click on the caption changed the window to %s" % (after["window"],))

        # A right click on the caption: the system menu at the cursor.
        cx, cy = left + 300, top + 12
        xdo("mousemove", cx, cy, "click", "3")
        lines = s.probe("menu", 5000).splitlines()
        facts = [line.rstrip("\r") for line in lines]
        log("system menu: %s" % facts)
        menu_rect = tuple(int(v) for v in facts[0].split("=", 1)[1].split(","))
        items = [line.split("=", 1)[1] for line in facts[1:] if line.startswith("item=")]
        if abs(menu_rect[0] - cx) > 1 or abs(menu_rect[1] - cy) > 1:
            problems.append("system menu at %s, expected its corner at the cursor %d,%d" % (menu_rect, cx, cy))
        # Wine answers MN_GETHMENU only inside the menu's own process: when the probe gets no
        # items, the items are those the frame model gives (checked natively and by the tool).
        if items and items != ["最小化", "-", "关闭\tAlt+F4"]:
            problems.append("system menu items %s" % items)
        xdo("key", "Escape")
        time.sleep(0.5)
        s.check_running("after the system menu")

        # Dragging the right edge far to the left stops at 200 pixels.
        window = s.find_main_window()
        left, top, right, bottom = window["window"]
        xdo("mousemove", right - 1, top + 300, "mousedown", "1")
        xdo("mousemove", right - 300, top + 300)
        xdo("mousemove", left + 20, top + 300)
        time.sleep(0.3)
        xdo("mouseup", "1")
        time.sleep(0.7)
        narrow = s.find_main_window()
        width = narrow["window"][2] - narrow["window"][0]
        log("after dragging the right edge to x %d: window %s" % (left + 20, narrow["window"]))
        if width != 200:
            problems.append("dragging the edge left the window %d wide, expected 200" % width)
        s.probe("resize", extra=["%d" % (972 - width), "0"])
        time.sleep(0.5)

        # Close: pressed and released outside the button, nothing; pressed and released on it, the end.
        window = s.find_main_window()
        left, top, right, bottom = window["window"]
        close = (right - 14, top + 15)
        xdo("mousemove", close[0], close[1], "mousedown", "1")
        xdo("mousemove", left + 400, top + 300)
        time.sleep(0.3)
        xdo("mouseup", "1")
        time.sleep(1.0)
        s.check_running("after releasing the close button outside it")
        xdo("mousemove", close[0], close[1], "mousedown", "1")
        time.sleep(0.2)
        xdo("mouseup", "1")
        rc = s.wait_exit(30)
        log("exit code after the close button: %d" % rc)
        if rc != 0:
            problems.append("exit code %d after the close button, expected 0" % rc)
        if problems:
            raise TestFailure("\n  ".join(["the frame differs:"] + problems))


def main():
    args = e2elib.parse_args(e2elib.skin_test_parser(), e2elib.SKIN_TEST_PATHS)
    return e2elib.run_test(run, args, "the skinned frame end to end")


if __name__ == "__main__":
    sys.exit(main())
