#!/usr/bin/env python3
"""End to end: the real program meets bad start-up inputs, against the demo portal. Copies of the
program whose resources the test changed stand in for damaged files; the program either ends its
start with the "Application Error" box and exit code 1 before any window shows, or carries on as
it should, and never crashes.

  skin-damaged     the embedded skin is not zlib data, is cut in half, holds a picture that is no
                   BMP, or ends before its picture count: the box names the error and its kind
                   ("compression error" EDecompressionError, "Bitmap image is not valid"
                   EInvalidGraphic, "Stream read error" EReadError), exit code 1, no page is
                   requested
  skin-empty       the embedded skin has no bytes, is missing, or is a package of version 4: the
                   program starts with its default look, requests its pages and ends with exit
                   code 0 when its window is closed
  typelib-missing  the type library resource is missing or is no type library: the box
                   (EOleSysError), exit code 1, no page
  dir-unwritable   the program's folder cannot be written: the installer is fetched, saving it
                   fails, the download failure message shows, and the program goes on
  registry-types   "ver" and "defaultsavepath" of every registry type that is no string: no update
                   request, no message, no cache file deleted, exit code 0 after the close; the
                   same values as REG_EXPAND_SZ strings are used (a control of the test itself)

Usage: startup_test.py CASE --program ... --probe ... --portal ... --installer ...
       --resource-edit ... --skin-package ... --out ...
"""

import os
import re
import struct
import sys
import time
import zlib

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import e2elib  # noqa: E402
from e2elib import PAGE_REQUESTS, expect, log  # noqa: E402

IDOK, IDYES, IDNO = 1, 6, 7
RT_RCDATA = "10"
VERSION_KEY = r"HKLM\Software\kqtavlox"
PLAYER_KEY = r"HKCU\Software\QvodPlayer"
PLAYER_PROMPT = ("检测到你的系统没有安装QVOD播放器，可能有些影片会播放不放。" + " " + " " * 14
                 + "是否下载安装QVOD播放器。")
DOWNLOAD_FAILED = "下载QVOD播放器失败，请到QVOD官网下载."
MAIN_CAPTION = "桌面栎岚电影院V 1.0"
CHECK_DELAY = 6.0   # the start-up timer
SLACK = 20.0        # Wine start-up and a loaded machine
# The start-up error box as the probe shows it: its line breaks become blanks.
STARTUP_ERROR = re.compile(r"^Exception (\S+) in module tavlox\.exe at [0-9A-Fa-f]+\.  (.*)  $")


def winpath(path):
    return "Z:" + path.replace("/", "\\")


def changed_program(s, args, name, edit, *edit_args):
    """A copy of the program with one resource changed by resource_edit (`edit` is "replace",
    "delete" or "empty")."""
    exe = os.path.join(s.out, name + ".exe")
    with open(args.program, "rb") as f, open(exe, "wb") as g:
        g.write(f.read())
    s.wine_run([args.resource_edit, edit, winpath(exe)] + [a for a in edit_args])
    return exe


def data_file(s, name, data):
    path = os.path.join(s.out, name)
    with open(path, "wb") as f:
        f.write(data)
    return winpath(path)


def expect_startup_error(s, problems, label, program, message_check, kind=None):
    """Starts `program`, expects the start-up error box and exit code 1, and no page requested."""
    before = len(s.requests())
    s.start_program(program=program)
    facts = s.wait_dialog(timeout_ms=int(SLACK * 1000))
    caption, text = facts.get("caption", ""), facts.get("text", "")
    log("%s: dialog %r: %r" % (label, caption, text))
    if "window" in facts:
        unpainted = s.expect_painted("%s-box" % label, facts["window"])
        expect(problems, unpainted is None, "%s: %s" % (label, unpainted))
    s.answer_dialog(IDOK, timeout_ms=5000)
    rc = s.wait_exit(30)
    log("%s: exit code %d" % (label, rc))
    expect(problems, caption == "Application Error", "%s: caption %r, expected Application Error" % (label, caption))
    m = STARTUP_ERROR.match(text)
    expect(problems, m is not None, "%s: box text %r is not the start-up error's" % (label, text))
    if m:
        expect(problems, message_check(m.group(2)), "%s: message %r" % (label, m.group(2)))
        if kind:
            expect(problems, m.group(1) == kind, "%s: error kind %r, expected %r" % (label, m.group(1), kind))
    expect(problems, rc == 1, "%s: exit code %d, expected 1" % (label, rc))
    pages = [r.request_line for r in s.requests()[before:] if r.server == "content"]
    expect(problems, pages == [], "%s: pages requested, so a window was shown: %s" % (label, pages))


def start_and_close(s, problems, label, program):
    """Starts `program`, expects its main window and its pages, closes it, expects exit code 0."""
    s.start_program(program=program)
    s.wait_for_requests(PAGE_REQUESTS, SLACK)
    window = s.find_main_window()
    log("%s: main window %s" % (label, window))
    expect(problems, window.get("caption") == MAIN_CAPTION, "%s: caption %r" % (label, window.get("caption")))
    time.sleep(1.0)
    s.screenshot("%s-window" % label)
    shown = s.dialog_shown(500)
    expect(problems, shown is None, "%s: a dialog appeared: %r" % (label, shown))
    s.probe("close")
    rc = s.wait_exit(30)
    log("%s: exit code after WM_CLOSE: %d" % (label, rc))
    expect(problems, rc == 0, "%s: exit code %d after the close, expected 0" % (label, rc))


def skin_damaged(s, args, problems):
    s.start_portal()
    s.ensure_registry_key(PLAYER_KEY)
    with open(args.skin_package, "rb") as f:
        shipped = f.read()
    zlib.decompressobj().decompress(shipped)  # the real package is zlib data: the cut below is inside it
    not_bmp = zlib.compress(struct.pack("<i", 3) + b"\x00" + b"XY" + bytes(100))
    short = zlib.compress(struct.pack("<i", 0) + b"\x01\x01" + b"\x02\x00")
    cases = [
        ("not-zlib", b"this is no zlib stream at all", "compression error", "EDecompressionError"),
        ("cut-in-half", shipped[:len(shipped) // 2], "compression error", "EDecompressionError"),
        ("picture-not-bmp", not_bmp, "Bitmap image is not valid", "EInvalidGraphic"),
        ("short-package", short, "Stream read error", "EReadError"),
    ]
    for label, data, message, kind in cases:
        exe = changed_program(s, args, "skin-" + label, "replace", RT_RCDATA, "TAVLOX_SKIN",
                              data_file(s, label + ".bin", data))
        expect_startup_error(s, problems, label, exe, lambda m, want=message: m == want + ".", kind=kind)


def skin_empty(s, args, problems):
    s.start_portal()
    s.set_registry_string(VERSION_KEY, "ver", "")  # no update request, no offer
    s.ensure_registry_key(PLAYER_KEY)              # no player prompt
    cases = [
        ("no-bytes", "empty", RT_RCDATA, "TAVLOX_SKIN"),
        ("missing", "delete", RT_RCDATA, "TAVLOX_SKIN"),
        ("version-4", "replace", RT_RCDATA, "TAVLOX_SKIN",
         data_file(s, "v4.bin", zlib.compress(struct.pack("<i", 4) + b"\x01\x01\x00\x00\x00\x00"))),
    ]
    for label, edit, *edit_args in cases:
        exe = changed_program(s, args, "skin-" + label, edit, *edit_args)
        start_and_close(s, problems, label, exe)


def typelib_missing(s, args, problems):
    s.start_portal()
    s.ensure_registry_key(PLAYER_KEY)
    exe = changed_program(s, args, "typelib-missing", "delete", "TYPELIB", "1")
    expect_startup_error(s, problems, "missing", exe, lambda m: len(m) > 1, kind="EOleSysError")
    exe = changed_program(s, args, "typelib-garbage", "replace", "TYPELIB", "1",
                          data_file(s, "garbage.tlb", b"this resource holds no type library"))
    expect_startup_error(s, problems, "garbage", exe, lambda m: len(m) > 1, kind="EOleSysError")


def dir_unwritable(s, args, problems):
    s.start_portal()
    s.set_registry_string(VERSION_KEY, "ver", "")
    s.ensure_registry_key_absent(PLAYER_KEY)
    s.start_program()
    s.make_work_unwritable()
    s.wait_for_requests(PAGE_REQUESTS, SLACK)
    facts = s.wait_dialog(timeout_ms=int((CHECK_DELAY + SLACK) * 1000))
    log("player prompt: %r" % facts.get("text"))
    expect(problems, facts.get("text") == PLAYER_PROMPT, "prompt %r" % facts.get("text"))
    s.answer_dialog(IDYES, timeout_ms=5000)
    facts = s.wait_dialog(timeout_ms=int(SLACK * 1000))
    log("after the download: %r %r" % (facts.get("caption"), facts.get("text")))
    expect(problems, (facts.get("caption"), facts.get("text")) == ("提示", DOWNLOAD_FAILED),
           "dialog %r, expected the download failure message" % ((facts.get("caption"), facts.get("text")),))
    s.answer_dialog(IDOK, timeout_ms=5000)
    vendor = [(r.method, r.path) for r in s.requests() if r.server == "vendor" and r.path == "/QvodSetup3_blue.exe"]
    expect(problems, vendor == [("HEAD", "/QvodSetup3_blue.exe"), ("GET", "/QvodSetup3_blue.exe")],
           "installer requests %r, expected HEAD and GET: the download completes before the write" % vendor)
    expect(problems, not os.path.exists(s.file_beside_program("qvod_Setup.exe")), "qvod_Setup.exe exists")
    s.check_running("after the failed save")
    s.probe("close")
    rc = s.wait_exit(30)
    expect(problems, rc == 0, "exit code %d after the close, expected 0" % rc)


# Registry type, data of "ver", data of "defaultsavepath" (None: the cache folder, as a string).
WRONG_TYPES = [
    ("REG_DWORD", "12", "12"),
    ("REG_QWORD", "12", "12"),
    ("REG_BINARY", "3132", "5a3a5c"),
    ("REG_MULTI_SZ", "12", None),
    ("REG_NONE", "12", "12"),
]


def registry_types(s, args, problems):
    s.start_portal("--ver", "12")
    s.ensure_registry_key_absent(PLAYER_KEY)  # the player prompt marks the end of the update check
    s.set_registry_string(VERSION_KEY, "ver", "")
    for kind, ver, save_path in [("REG_EXPAND_SZ", "12", None)] + WRONG_TYPES:
        control = kind == "REG_EXPAND_SZ"
        cache = os.path.join(s.work, "cache-" + kind)
        os.makedirs(cache)
        with open(os.path.join(cache, "a.rmvb"), "wb") as f:
            f.write(b"movie")
        s.wine_run(["reg", "add", VERSION_KEY, "/v", "ver", "/t", kind, "/d", ver, "/f"])
        before = len(s.requests())
        s.start_program()
        s.wait_for_requests(PAGE_REQUESTS, SLACK)
        facts = s.wait_dialog(timeout_ms=int((CHECK_DELAY + SLACK) * 1000))
        expect(problems, facts.get("text") == PLAYER_PROMPT,
               "%s: dialog %r, expected the player prompt right after the update check" % (kind, facts.get("text")))
        s.answer_dialog(IDNO, timeout_ms=5000)
        updates = [r.request_line for r in s.requests()[before:] if r.server == "update"]
        log("%s: update requests %s" % (kind, updates))
        expect(problems, len(updates) == (1 if control else 0),
               "%s: update requests %s, expected %s" % (kind, updates, "one" if control else "none"))
        # The cache setting lives under the player's key, which had to be absent for the prompt.
        s.wine_run(["reg", "add", PLAYER_KEY + r"\Option", "/v", "defaultsavepath", "/t", kind, "/d",
                    save_path or winpath(cache) + "\\", "/f"])
        shown = s.dialog_shown(1000)
        expect(problems, shown is None, "%s: a dialog appeared: %r" % (kind, shown))
        s.probe("close")
        rc = s.wait_exit(30)
        left = sorted(os.listdir(cache))
        log("%s: exit code %d, cache holds %s" % (kind, rc, left))
        expect(problems, rc == 0, "%s: exit code %d after the close, expected 0" % (kind, rc))
        expect(problems, left == ([] if control else ["a.rmvb"]),
               "%s: cache holds %s after the close" % (kind, left))
        s.wine_run(["reg", "delete", PLAYER_KEY, "/f"], check=False)


CASES = {"skin-damaged": skin_damaged, "skin-empty": skin_empty, "typelib-missing": typelib_missing,
         "dir-unwritable": dir_unwritable, "registry-types": registry_types}


def main():
    return e2elib.run_cases(CASES, [("--resource-edit", None),
                                    ("--skin-package", "the program's compressed skin, as embedded")], "startup-")


if __name__ == "__main__":
    sys.exit(main())
