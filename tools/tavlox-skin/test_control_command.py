#!/usr/bin/env python3
"""The output contract of "tavlox-skin control", as other tools read it: one JSON object with fixed
members, exit code 0 / 1 (not done, JSON still printed) / 2 (usage), and the PNG.

  test_control_command.py --skin Portal_Blue.skn [--wine LOADER] TOOL
"""

import argparse
import json
import os
import subprocess
import tempfile

from test_frame_command import read_png

MEMBERS = ["ok", "error", "record", "record_class", "kind", "requested", "size", "client", "caption_rect"]
failures = []


def check(cond, what):
    if not cond:
        failures.append(what)
        print("FAIL: " + what, flush=True)


def run(args, tool, wine):
    cmd = ([wine] if wine else []) + [tool, "control"] + args
    r = subprocess.run(cmd, stdout=subprocess.PIPE, stderr=subprocess.PIPE, timeout=60)
    return r.returncode, r.stdout.decode("utf-8"), r.stderr.decode("utf-8", errors="replace")


def control(args, tool, wine, expect_rc=0):
    rc, out, err = run(args, tool, wine)
    check(rc == expect_rc, "exit code %d for %s, expected %d (%s)" % (rc, args, expect_rc, err.strip()))
    data = json.loads(out)
    check(list(data) == MEMBERS, "members %s for %s" % (list(data), args))
    return data


def main():
    p = argparse.ArgumentParser()
    p.add_argument("--skin", required=True)
    p.add_argument("--wine")
    p.add_argument("tool")
    a = p.parse_args()
    tool, wine, skin = a.tool, a.wine, a.skin
    out = tempfile.mkdtemp(prefix="tavlox-control-")

    # The program's controls with our skin.
    for record, size, cls, caption, expected in [
        ("statusbar", [966, 21], "statusbar", None,
         ("TskDataSkinPanelControl", "horizontal", [966, 23], [0, 1, 965, 23], None)),
        ("statuspanel", [120, 21], "statuspanel", " x",
         ("TskDataSkinLabelControl", "horizontal", [120, 22], [1, 1, 117, 21], None)),
        ("panel", [743, 20], "panel", None, ("TskDataSkinPanelControl", "full", [743, 20], [2, 2, 741, 18], None)),
        ("groupbox", [392, 201], "groupbox", "options",
         ("TskDataSkinPanelControl", "full", [392, 201], [1, 15, 391, 200], [1, 1, 391, 14])),
        ("groupbox", [392, 201], "groupbox", None,
         ("TskDataSkinPanelControl", "full", [392, 201], [1, 15, 391, 200], None)),
        ("button", [75, 25], None, "OK", ("TskDataSkinButtonControl", "horizontal", [75, 22], [2, 2, 73, 20], None)),
        # Names are case-sensitive; a record of another class gives no skin.
        ("Panel", [100, 50], "panel", None, (None, "none", [100, 50], [0, 0, 100, 50], None)),
        ("statuspanel", [100, 50], "panel", None, ("TskDataSkinLabelControl", "none", [100, 50], [0, 0, 100, 50], None)),
    ]:
        args = [skin, record, "--size", str(size[0]), str(size[1])]
        if cls:
            args += ["--class", cls]
        if caption:
            args += ["--caption", caption]
        d = control(args, tool, wine)
        what = "%s as %s" % (record, cls)
        check(d["ok"] is True and d["error"] is None, "%s loads: %s" % (what, d["error"]))
        check(d["record"] == record, "%s: record %s" % (what, d["record"]))
        check(d["requested"] == size, "%s: requested %s" % (what, d["requested"]))
        got = (d["record_class"], d["kind"], d["size"], d["client"], d["caption_rect"])
        check(got == expected, "%s: %s, expected %s" % (what, got, expected))

    # The status bar's picture: 3 columns left, a 41-pixel middle repeated, 3 right.
    png = os.path.join(out, "statusbar.png")
    control([skin, "statusbar", "--size", "1194", "21", "--png", png], tool, wine)
    w, h, rows = read_png(png)
    check((w, h) == (1194, 23), "status bar png %dx%d" % (w, h))
    check(all(rows[y][3] == rows[y][3 + 41 * k] for y in range(h) for k in range(1, 29)), "middle repeated")
    check(all(rows[y][1190] == rows[y][3 + 39] for y in range(h)), "the last copy cut after 40 columns")
    check(all(px[3] == 255 for px in rows[10]), "opaque")

    # The button's states are different pictures; without a record the default look.
    pictures = {}
    for state in ["normal", "hot", "pressed", "disabled"]:
        png = os.path.join(out, "button-%s.png" % state)
        control([skin, "button", "--size", "75", "25", "--state", state, "--png", png], tool, wine)
        pictures[state] = read_png(png)
        check(pictures[state][:2] == (75, 22), "button %s png size" % state)
    check(len({str(p[2]) for p in pictures.values()}) == 4, "four different button pictures")
    png = os.path.join(out, "default.png")
    control([skin, "nobutton", "--size", "75", "25", "--class", "button", "--png", png], tool, wine)
    w, h, rows = read_png(png)
    check((w, h) == (75, 25), "default button keeps its size: %dx%d" % (w, h))
    check(rows[0][0][:3] == (0x80, 0x80, 0x80) and rows[10][10][:3] == (0xD4, 0xD0, 0xC8), "default button look")

    # A file that is no skin: not ok, no record, the requested size.
    bad = os.path.join(out, "bad.skn")
    with open(bad, "wb") as f:
        f.write(b"\x02\x00\x00\x00\x05\x00\x00\x00nope!")
    d = control([bad, "statusbar", "--size", "966", "21"], tool, wine, expect_rc=1)
    check(d["ok"] is False and d["error"], "a broken file is reported")
    check(d["record_class"] is None and d["kind"] == "none" and d["size"] == [966, 21], "no skin: %s" % d)

    # Usage errors.
    for args in [[], [skin], [skin, "panel"], [skin, "panel", "--size", "0", "5"], [skin, "panel", "--size", "5"],
                 [skin, "panel", "--size", "5", "5", "--class", "edit"],
                 [skin, "panel", "--size", "5", "5", "--state", "gone"], [skin, "panel", "extra", "--size", "5", "5"]]:
        rc, _, _ = run(args, tool, wine)
        check(rc == 2, "usage error for %s: %d" % (args, rc))

    print("%d passed, %d failed" % (1 if not failures else 0, 1 if failures else 0))
    return 1 if failures else 0


if __name__ == "__main__":
    raise SystemExit(main())
