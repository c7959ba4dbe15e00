#!/usr/bin/env python3
"""The output contract of "tavlox-skin menu", as other tools read it: one JSON object with fixed
members, exit code 0 / 1 (not done, JSON still printed) / 2 (usage), and the PNG.

  test_menu_command.py --skin Portal_Blue.skn [--wine LOADER] TOOL
"""

import os
import tempfile

from command_test_lib import check, failures, parse_args, read_png, run_json
from command_test_lib import run as run_command

MEMBERS = ["ok", "error", "size", "position", "items_rect", "items", "selected"]
ITEM_MEMBERS = ["name", "caption", "shortcut", "separator", "enabled", "rect"]


def run(args, tool, wine):
    return run_command("menu", args, tool, wine)


def menu(args, tool, wine, expect_rc=0):
    data = run_json("menu", MEMBERS, args, tool, wine, expect_rc)
    for item in data["items"]:
        check(list(item) == ITEM_MEMBERS, "item members %s for %s" % (list(item), args))
    return data


def names(data):
    return [i["name"] for i in data["items"]]


def main():
    tool, wine, skin = parse_args()
    out = tempfile.mkdtemp(prefix="tavlox-menu-")

    # The main window's system menu, texts taken as 60 pixels wide: 22 + 3 + 22 + 2 high.
    png = os.path.join(out, "main.png")
    d = menu([skin, "--text-width", "60", "--png", png], tool, wine)
    check(d["ok"] is True and d["error"] is None, "main menu loads: %s" % d["error"])
    check(d["size"] == [124, 49], "size %s" % d["size"])
    check(d["position"] == [0, 0], "position at the default anchor %s" % d["position"])
    check(d["items_rect"] == [1, 1, 123, 48], "items rect %s" % d["items_rect"])
    check(names(d) == ["SKF_MINITEM", "-", "SKF_CLOSE"], "items %s" % names(d))
    check([i["caption"] for i in d["items"]] == ["最小化", "-", "关闭"], "captions")
    check(d["items"][2]["shortcut"] == "Alt+F4", "short-cut of close")
    check([i["separator"] for i in d["items"]] == [False, True, False], "separators")
    check([i["rect"] for i in d["items"]] == [[1, 1, 123, 23], [1, 23, 123, 26], [1, 26, 123, 48]], "item rects")
    check(d["selected"] == 0, "最小化 selected on opening")

    # The picture: the mask cuts the corners; the glyphs are lines in the text colour (black).
    w, h, rows = read_png(png)
    check((w, h) == (124, 49), "png size %dx%d" % (w, h))
    check(rows[0][0][3] == 0, "corner outside the region is transparent")
    check(rows[24][60][3] == 255, "middle is opaque")
    check(all(rows[16][x][:3] == (0, 0, 0) for x in range(10, 18)), "the minimise glyph's bar")
    check(rows[34][10][:3] == (0, 0, 0), "the close glyph's cross")

    # Places on the work area.
    for anchor, area, expected, what in [
        ("100,100,100,100", None, [100, 100], "at the cursor"),
        ("3,6,19,22", None, [3, 22], "below the system-menu button"),
        ("1900,100,1900,100", None, [1796, 100], "left of the right edge"),
        ("300,1020,300,1020", None, [300, 971], "above the cursor in the lower half"),
        ("2000,1000,2000,1000", "1920,0,3840,1040", [2000, 951], "second monitor, lower half"),
    ]:
        args = [skin, "--text-width", "60", "--anchor", anchor] + (["--workarea", area] if area else [])
        d = menu(args, tool, wine)
        check(d["position"] == expected, "%s: %s" % (what, d["position"]))

    # The forms and states.
    for form, state, expected, height in [
        ("about", "normal", ["SKF_CLOSE"], 24),
        ("download", "normal", ["SKF_CLOSE"], 24),
        ("settings", "normal", ["SKF_MINITEM", "SKF_MAXITEM", "SKF_ROLLUP", "-", "SKF_CLOSE"], 93),
        ("settings", "maximized", ["SKF_MINITEM", "SKF_RESTORE", "SKF_ROLLUP", "-", "SKF_CLOSE"], 93),
        ("settings", "minimized", ["SKF_MAXITEM", "SKF_RESTORE", "-", "SKF_CLOSE"], 71),
        ("settings", "rolledup", ["SKF_MINITEM", "SKF_MAXITEM", "SKF_RESTORE", "-", "SKF_CLOSE"], 93),
    ]:
        d = menu([skin, "--form", form, "--state", state, "--text-width", "60"], tool, wine)
        check(names(d) == expected, "%s %s: %s" % (form, state, names(d)))
        check(d["size"] == [124, height], "%s %s: size %s" % (form, state, d["size"]))

    # A long text in a narrow work area: never wider than it.
    d = menu([skin, "--text-width", "3000", "--workarea", "0,0,800,600"], tool, wine)
    check(d["size"] == [800, 49], "clamped to the work area: %s" % d["size"])

    # Texts measured by the platform (Windows), or not at all.
    if wine:
        d = menu([skin], tool, wine)
        check(d["ok"] is True, "measured with GDI")
        check(d["size"][1] == 49 and d["size"][0] > 64 + 20, "measured size %s" % d["size"])
    else:
        d = menu([skin], tool, wine, expect_rc=1)
        check(d["ok"] is False and "--text-width" in (d["error"] or ""), "no fonts: %s" % d["error"])
        check(d["size"] is None and d["position"] is None and d["selected"] is None, "no measures")
        check(names(d) == ["SKF_MINITEM", "-", "SKF_CLOSE"], "the items still listed")

    # A file that is no skin: not ok, the default look (20-pixel items, 4-pixel separator, 6 more).
    bad = os.path.join(out, "bad.skn")
    with open(bad, "wb") as f:
        f.write(b"\x02\x00\x00\x00\x05\x00\x00\x00nope!")
    d = menu([bad, "--text-width", "60"], tool, wine, expect_rc=1)
    check(d["ok"] is False and d["error"], "a broken file is reported")
    check(d["size"] == [104, 50], "default look: %s" % d["size"])

    # Usage errors.
    for args in [[], [skin, "--form", "other"], [skin, "--anchor", "1,2,3"], [skin, "--text-width", "x"],
                 [skin, "--state", "gone"], [skin, skin]]:
        rc, _, _ = run(args, tool, wine)
        check(rc == 2, "usage error for %s: %d" % (args, rc))

    print("%d passed, %d failed" % (1 if not failures else 0, 1 if failures else 0))
    return 1 if failures else 0


if __name__ == "__main__":
    raise SystemExit(main())
