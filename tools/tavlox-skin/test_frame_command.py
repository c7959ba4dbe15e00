#!/usr/bin/env python3
"""The output contract of "tavlox-skin frame", as other tools read it: one JSON object with fixed
members, exit code 0 / 1 (skin not loaded, JSON still printed) / 2 (usage), and the PNG.

  test_frame_command.py --skin Portal_Blue.skn [--wine LOADER] TOOL
"""

import os
import sys
import tempfile

from command_test_lib import check, failures, parse_args, read_png, run_json
from command_test_lib import run as run_command

MEMBERS = ["ok", "error", "size", "client", "caption", "pieces", "buttons", "min_track", "region", "hits", "menu"]


def run(args, tool, wine):
    return run_command("frame", args, tool, wine)


def frame(args, tool, wine, expect_rc=0):
    return run_json("frame", MEMBERS, args, tool, wine, expect_rc)


def main():
    tool, wine, skin = parse_args()
    out = tempfile.mkdtemp(prefix="tavlox-frame-")

    # The main window at 972 x 607 (client 966 x 574).
    png = os.path.join(out, "main.png")
    d = frame([skin, "--size", "972", "607", "--hit", "500,300", "--hit", "0,300", "--hit", "960,12", "--hit", "500,12",
               "--hit", "971,606", "--png", png], tool, wine)
    check(d["ok"] is True and d["error"] is None, "ok and no error")
    check(d["size"] == [972, 607], "size %s" % d["size"])
    check(d["client"] == [3, 29, 969, 603], "client %s" % d["client"])
    check(d["caption"] == [19, 4, 925, 24], "caption %s" % d["caption"])
    check(d["pieces"] == {"top": [972, 29], "bottom": [972, 4], "left": [3, 574], "right": [3, 574]},
          "pieces %s" % d["pieces"])
    check([b["command"] for b in d["buttons"]] == ["close", "maximize", "minimize", "rollup", "sysmenu", "mintotray"],
          "buttons in the skin's order: %s" % [b["command"] for b in d["buttons"]])
    shown = {b["command"]: b["rect"] for b in d["buttons"] if b["visible"]}
    check(shown == {"close": [948, 5, 969, 26], "minimize": [925, 5, 946, 26], "sysmenu": [3, 6, 19, 22]},
          "visible buttons %s" % shown)
    check(all(b["enabled"] == b["visible"] for b in d["buttons"]), "hidden buttons are disabled")
    check(d["min_track"] == [200, 33], "min_track %s" % d["min_track"])
    check(d["region"][0] == [3, 3, 969, 604] and all(len(r) == 4 for r in d["region"]), "region starts with the mask area")
    check([h["code"] for h in d["hits"]] == ["HTCLIENT", "HTLEFT", "HTOBJECT", "HTCAPTION", "HTBOTTOMRIGHT"],
          "hits %s" % d["hits"])
    check(d["hits"][0]["point"] == [500, 300], "hit point echoed")
    check(d["menu"] == [{"name": "SKF_MINITEM", "caption": "最小化", "shortcut": ""}, {"name": "-"},
                        {"name": "SKF_CLOSE", "caption": "关闭", "shortcut": "Alt+F4"}], "menu %s" % d["menu"])
    w, h, rows = read_png(png)
    check((w, h) == (972, 607), "PNG size %dx%d" % (w, h))
    check(rows[0][0][3] == 0 and rows[0][971][3] == 0, "round top corners are transparent")
    check(rows[300][0][3] == 255 and rows[606][971][3] == 255 and rows[300][500][3] == 255, "the rest is opaque")
    check(rows[300][500] == rows[300][501], "the client is filled")
    check(len(set(rows[15][948:969])) > 1, "the close button is drawn")

    # The settings dialog in each state: its buttons and system menu follow.
    cases = [
        ([], ["SKF_MINITEM", "SKF_MAXITEM", "SKF_ROLLUP", "-", "SKF_CLOSE"]),
        (["--state", "maximized"], ["SKF_MINITEM", "SKF_RESTORE", "SKF_ROLLUP", "-", "SKF_CLOSE"]),
        (["--state", "minimized"], ["SKF_MAXITEM", "SKF_RESTORE", "-", "SKF_CLOSE"]),
        (["--state", "rolledup"], ["SKF_MINITEM", "SKF_MAXITEM", "SKF_RESTORE", "-", "SKF_CLOSE"]),
    ]
    for extra, menu in cases:
        d = frame([skin, "--size", "455", "309", "--form", "settings"] + extra, tool, wine)
        check([m["name"] for m in d["menu"]] == menu, "settings %s menu %s" % (extra, d["menu"]))
        check(sum(b["visible"] for b in d["buttons"]) == 5, "settings %s shows 5 buttons" % extra)
    d = frame([skin, "--size", "455", "33", "--form", "settings", "--state", "rolledup", "--hit", "200,10",
               "--hit", "200,30"], tool, wine)
    check([h["code"] for h in d["hits"]] == ["HTCAPTION", "HTOBJECT"], "rolled up hits %s" % d["hits"])
    for form in ("about", "download"):
        d = frame([skin, "--size", "348", "213", "--form", form], tool, wine)
        check({b["command"] for b in d["buttons"] if b["visible"]} == {"close", "sysmenu"}, form + " buttons")
        check([m["name"] for m in d["menu"]] == ["SKF_CLOSE"], form + " menu")

    # Inactive: the caption buttons take their inactive images.
    active_png, inactive_png = os.path.join(out, "a.png"), os.path.join(out, "i.png")
    frame([skin, "--size", "300", "100", "--png", active_png], tool, wine)
    frame([skin, "--size", "300", "100", "--inactive", "--png", inactive_png], tool, wine)
    _, _, a_rows = read_png(active_png)
    _, _, i_rows = read_png(inactive_png)
    check(a_rows[15][276:297] != i_rows[15][276:297], "the inactive close button differs")
    check(a_rows[2][100:200] == i_rows[2][100:200], "the frame itself looks the same inactive")

    # A file that is no skin: exit 1, the JSON of the default frame.
    bad = os.path.join(out, "bad.skn")
    with open(bad, "wb") as f:
        f.write(b"\x02\x00\x00\x00\x05\x00\x00\x00abcde")
    d = frame([bad, "--size", "300", "120", "--png", os.path.join(out, "bad.png")], tool, wine, expect_rc=1)
    check(d["ok"] is False and d["error"] == "compression error", "error %r" % d["error"])
    check(d["client"] == [3, 22, 297, 117] and d["region"] is None, "default frame %s" % d["client"])
    check(d["pieces"] == {"top": None, "bottom": None, "left": None, "right": None}, "no pieces without a skin")
    check(d["min_track"] == [130, 25], "default min_track %s" % d["min_track"])
    _, _, rows = read_png(os.path.join(out, "bad.png"))
    check(rows[0][0][3] == 255, "the default frame is a plain rectangle")

    # Usage errors: exit 2 and no JSON.
    for args in ([skin], [skin, "--size", "0", "10"], [skin, "--size", "10"], [skin, "--size", "10", "x"],
                 [skin, "--size", "10", "10", "--form", "Main"], [skin, "--size", "10", "10", "--state", "max"],
                 [skin, "--size", "10", "10", "--hit", "3"], [skin, "--size", "10", "10", "--bogus"],
                 ["--size", "10", "10"], [skin, skin, "--size", "10", "10"], [skin, "--size", "40000", "10"]):
        rc, text, err = run(args, tool, wine)
        check(rc == 2 and text == "" and "usage" in err, "usage error for %s: exit %d, output %r" % (args, rc, text))

    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
