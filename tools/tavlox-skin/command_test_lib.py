"""What the tests of the "tavlox-skin" commands share: the failure list, running one command
(natively or under a Wine loader), its JSON with the members checked, and reading its PNG."""

import argparse
import json
import struct
import subprocess
import zlib

failures = []


def check(cond, what):
    if not cond:
        failures.append(what)
        print("FAIL: " + what, flush=True)


def parse_args():
    """(tool, wine loader or None, skin) from the command line."""
    p = argparse.ArgumentParser()
    p.add_argument("--skin", required=True)
    p.add_argument("--wine")
    p.add_argument("tool")
    a = p.parse_args()
    return a.tool, a.wine, a.skin


def run(command, args, tool, wine):
    cmd = ([wine] if wine else []) + [tool, command] + args
    r = subprocess.run(cmd, stdout=subprocess.PIPE, stderr=subprocess.PIPE, timeout=60)
    return r.returncode, r.stdout.decode("utf-8"), r.stderr.decode("utf-8", errors="replace")


def run_json(command, members, args, tool, wine, expect_rc):
    """The command's JSON object, its exit code and its members in order checked."""
    rc, out, err = run(command, args, tool, wine)
    check(rc == expect_rc, "exit code %d for %s, expected %d (%s)" % (rc, args, expect_rc, err.strip()))
    data = json.loads(out)
    check(list(data) == members, "members %s for %s" % (list(data), args))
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
