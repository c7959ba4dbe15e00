#!/usr/bin/env python3
"""The output contract of "tavlox-skin frame", as other tools read it: one JSON object with fixed
members, exit code 0 / 1 (skin not loaded, JSON still printed) / 2 (usage), and the PNG.

  test_frame_command.py --skin Portal_Blue.skn [--wine LOADER] TOOL
"""

import argparse
import json
import os
import struct
import subprocess
import sys
import tempfile
import zlib

MEMBERS = ["ok", "error", "size", "client", "caption", "pieces", "buttons", "min_track", "region", "hits", "menu"]
failures = []


def check(cond, what):
    if not cond:
        failures.append(what)
        print("FAIL: " + what, flush=True)


def run(args, tool, wine):
    cmd = ([wine] if wine else []) + [tool, "frame"] + args
    r = subprocess.run(cmd, stdout=subprocess.PIPE, stderr=subprocess.PIPE, timeout=60)
    return r.returncode, r.stdout.decode("utf-8"), r.stderr.decode("utf-8", errors="replace")


def frame(args, tool, wine, expect_rc=0):
    rc, out, err = run(args, tool, wine)
    check(rc == expect_rc, "exit code %d for %s, expected %d (%s)" % (rc, args, expect_rc, err.strip()))
    data = json.loads(out)
    check(list(data) == MEMBERS, "members %s for %s" % (list(data), args))
    return data


def read_png(path):
    """(width, height, rows of RGBA tuples) of an 8-bit RGBA PNG without filters."""
    with open(path, "rb") as f:
        blob = f.read()
    assert blob[:8] == b"\x89PNG\r\n\x1a\n", "not a PNG"
    pos, idat, width = 8, b"", 0
    while pos < len(blob):
        length, kind = struct.unpack(">I4s", blob[pos:pos + 8])
        body = blob[pos + 8:pos + 8 + length]
        crc = struct.unpack(">I", blob[pos + 8 + length:pos + 12 + length])[0]
        assert zlib.crc32(kind + body) == crc, "bad CRC in " + kind.decode()
        if kind == b"IHDR":
            width, height, depth, colour = struct.unpack(">IIBB", body[:10])
            assert (depth, colour) == (8, 6), "not 8-bit RGBA"
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    raw = zlib.decompress(idat)
    stride = width * 4 + 1
    rows = []
    for y in range(height):
        line = raw[y * stride:(y + 1) * stride]
        assert line[0] == 0, "filtered row"
        rows.append([tuple(line[1 + 4 * x:5 + 4 * x]) for x in range(width)])
    return width, height, rows


def main():
    p = argparse.ArgumentParser()
    p.add_argument("--skin", required=True)
    p.add_argument("--wine")
    p.add_argument("tool")
    a = p.parse_args()
    tool, wine, skin = a.tool, a.wine, a.skin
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
