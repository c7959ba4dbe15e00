#!/usr/bin/env python3
"""Writes the seed corpus of the fuzz targets: small hand-made inputs, one folder per target.

  fuzz/corpus/make_corpus.py TAVLOX_SKIN PORTAL_BLUE_Z
      TAVLOX_SKIN     the native tavlox-skin, to pack the seed packages
      PORTAL_BLUE_Z   the program's own compressed skin (build/native/resources/skin/Portal_Blue.z)

The outputs are committed; run this again only to change the seeds. Each folder is named after
its target without the "fuzz_" prefix.
"""

import os
import shutil
import struct
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))


def write(target, name, data):
    d = os.path.join(HERE, target)
    os.makedirs(d, exist_ok=True)
    if isinstance(data, str):
        data = data.encode("latin-1")
    with open(os.path.join(d, name), "wb") as f:
        f.write(data)


# --- HTTP -------------------------------------------------------------------------------------

URLS = {
    "plain": "http://127.0.0.1:38080/box/",
    "query-fragment": "http://user:pw@example.com:8080/a/b/../c/file.htm?x=1&y=%20#top",
    "backslashes": "http:\\\\host\\dir\\file.exe",
    "relative": "../left2/menu.htm?mini.php",
    "no-scheme": "www.example.com/index.html",
    "ipv6-ish": "http://[::1]:80/a",
}

HEADER_LINES = {
    # First byte: the folding width the target uses (1 + byte % 100).
    "simple": "\x46Content-Type: text/html\r\nContent-Length: 12\r\nSet-Cookie: a=b; path=/\r\n",
    "folded": "\x10X-Long: one two three four five six\r\n  seven eight\r\n\tnine\r\nHost: h\r\n",
    "odd": "\x00:\r\nNoColon\r\nA:\r\n a\r\n",
}

DATES = {
    "rfc1123": "Sun, 06 Nov 1994 08:49:37 GMT",
    "rfc850": "Sunday, 06-Nov-94 08:49:37 GMT",
    "asctime": "Sun Nov  6 08:49:37 1994",
    "offset": "Tue, 15 Nov 1994 12:45:26 +0130",
    "zone-letters": "Thu, 01 Jan 2004 00:00:00 EST",
    "two-digit-year": "Fri, 31-Dec-99 23:59:59 GMT",
}

COOKIES = {
    # host, Set-Cookie, Set-Cookie2, ..., then the URL asked about
    "domain": "www.example.com\nsid=abc; domain=.example.com; path=/; expires=Sun, 06 Nov 2033 08:49:37 GMT\n"
              "v=1; Version=1; Domain=.example.com; Port=\"80,8080\"\nhttp://a.example.com/x",
    "host-only": "example.com\nid=1\nid=2; Max-Age=0\nhttp://example.com/",
    "attacker": "example.com\nsid=s; domain=.example.com\nhttp://example.com.attacker.net/",
    "secure": "h\ns=1; secure; path=/a\nt=2; path=/a/b\nhttps://h/a/b/c",
    "label-boundary": "example.com\nid=1; path=/\nhttp://myexample.com/",
    "suffix-host": "www.example.com\nsid=s; domain=.example.com; path=/\nhttp://www.example.com.attacker.net/",
    "sibling": "a.example.com\nd=1; path=/; domain=.Example.com\nt=2; path=/\nhttp://B.example.COM/dir/",
}


def response_bytes(head, body):
    return (head + body).encode("latin-1")


RESPONSES = {
    # HEAD answer, then GET answer; the target reads both from one stream.
    "content-length": ("HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\n",
                       "HTTP/1.1 200 OK\r\nContent-Length: 5\r\nSet-Cookie: a=1\r\n\r\nhello"),
    "chunked": ("HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n",
                "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\nA\r\n0123456789\r\n1f\r\n"
                "0123456789abcdef0123456789abcde\r\n0\r\nX-Trailer: 1\r\n\r\n"),
    "to-close": ("HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n",
                 "HTTP/1.0 200 OK\r\nContent-Type: application/octet-stream\r\n\r\nuntil the connection closes"),
    "range": ("HTTP/1.1 206 Partial Content\r\nContent-Range: bytes 0-4/10\r\nContent-Length: 5\r\n\r\n",
              "HTTP/1.1 206 Partial Content\r\nContent-Range: bytes 5-9/10\r\nContent-Length: 5\r\n\r\n56789"),
    "redirect-then-error": ("HTTP/1.1 302 Found\r\nLocation: /elsewhere\r\nContent-Length: 0\r\n\r\n",
                            "HTTP/1.1 404 Not Found\r\nContent-Length: 3\r\nConnection: close\r\n\r\nno!"),
    "continue": ("HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n",
                 "HTTP/1.1 200 OK\r\nKeep-Alive: timeout=5\r\nContent-Length: 2\r\n\r\nok"),
}


def one_byte_pieces(data):
    # The target's socket reads a length byte before each piece; 0 gives pieces of one byte, so
    # the stream is the same however the client sizes its reads.
    out = bytearray()
    for b in data:
        out += bytes([0, b])
    return bytes(out)


# --- Skin pictures ----------------------------------------------------------------------------

def bmp(width, height, bits, pixel, top_down=False, bitfields=None):
    """A BMP with a 40-byte info header; pixel(x, y) gives an index (bits <= 8) or 0xRRGGBB."""
    palette = b""
    if bits <= 8:
        colours = 1 << bits
        palette = b"".join(struct.pack("<BBBB", (i * 37) & 255, (i * 91) & 255, (i * 53) & 255, 0)
                           for i in range(colours))
    stride = ((width * bits + 31) // 32) * 4
    rows = []
    for y in range(height):
        row = bytearray()
        acc, nbits = 0, 0
        for x in range(width):
            v = pixel(x, y)
            if bits <= 8:
                acc = (acc << bits) | (v & ((1 << bits) - 1))
                nbits += bits
                while nbits >= 8:
                    row.append((acc >> (nbits - 8)) & 255)
                    nbits -= 8
            elif bits == 16:
                r, g, b = (v >> 16) & 255, (v >> 8) & 255, v & 255
                row += struct.pack("<H", ((r >> 3) << 10) | ((g >> 3) << 5) | (b >> 3))
            elif bits == 24:
                row += bytes([v & 255, (v >> 8) & 255, (v >> 16) & 255])
            else:
                row += struct.pack("<I", v & 0xFFFFFF)
        if nbits:
            row.append((acc << (8 - nbits)) & 255)
        row += b"\0" * (stride - len(row))
        rows.append(bytes(row))
    if not top_down:
        rows.reverse()
    pixels = b"".join(rows)
    compression = 3 if bitfields else 0
    masks = b"".join(struct.pack("<I", m) for m in bitfields) if bitfields else b""
    info = struct.pack("<IiiHHIIiiII", 40, width, -height if top_down else height, 1, bits, compression,
                       len(pixels), 2835, 2835, 0, 0)
    offset = 14 + len(info) + len(masks) + len(palette)
    header = struct.pack("<2sIHHI", b"BM", offset + len(pixels), 0, 0, offset)
    return header + info + masks + palette + pixels


def checker(x, y):
    return ((x ^ y) & 1) * 0xFFFFFF + ((x * 40) << 8) + y * 20


# --- Skin models and tool output ----------------------------------------------------------------

def skin_header(main=(0, 0), mask=(0, 0), inactive=False, active=0, active_size=(0, 0), pattern=b"\0" * 8):
    """The 16-byte skin header of fuzz/skin/FuzzSkin.h."""
    return bytes([main[0], main[1], mask[0], mask[1], (1 if inactive else 0) | (active << 1),
                  active_size[0], active_size[1], 0]) + pattern


# A frame for 64 x 48 pictures with a mask, three caption buttons and a caption.
SMALL_FRAME = ("[VERSION]\nver=3\nskinname=Small\n[PICTURES]\npicture=main.bmp\nmask=mask.bmp\n"
               "activepicturescount=2\n0=active.bmp\n1=menu.bmp\n"
               "[FORMINFO]\nlefttoppoint=6,20\nrighttoppoint=58,20\nleftbottompoint=6,45\nrightbottompoint=58,45\n"
               "clientrect=3,20,61,45\ncaptionrect=3,3,61,18\nbuttonsoffset=2\nmaskrectarea=3,3,61,46\n"
               "borderwidth=3\nformminwidth=60\nhittestlefttoppoint=7,6\ninactiveeffect=iegrayscale\n"
               "[SKINOBJECTS]\ncount=4\n0=closebutton:stdbutton\n1=maxbutton:stdbutton\n2=sysmenu:stdbutton\n"
               "3=caption:caption\n"
               "[closebutton]\nactivepictureindex=0\nskinrectinapicture=1\nskinrect=0,0,13,13\n"
               "activeskinrect=13,0,26,13\ndownrect=26,0,39,13\ncommand=cmclose\n"
               "[maxbutton]\nactivepictureindex=0\nskinrectinapicture=1\nskinrect=0,13,13,26\n"
               "restorerect=13,13,26,26\ncommand=cmmaximize\nmorphing=1\n"
               "[sysmenu]\nactivepictureindex=0\nskinrectinapicture=1\nskinrect=39,0,48,9\ncommand=cmsysmenu\n"
               "[caption]\nskinrect=3,3,61,18\ntextrect=2,2,50,14\nalignment=tacenter\n")

# A popup window and menu items for two 48 x 32 pictures (0: the window, 1: the items).
SMALL_MENU = ("[VERSION]\nver=3\n[PICTURES]\npicture=\nactivepicturescount=2\n0=pw.bmp\n1=items.bmp\n"
              "[POPUPWINDOW]\nwindowpictureindex=0\nmaskpictureindex=0\nlefttoppoint=4,4\nrighttoppoint=44,4\n"
              "leftbottompoint=4,28\nrightbottompoint=44,28\nitemsrect=2,2,46,30\nscrollmarkercolor=8421504\n"
              "[SKINOBJECTS]\ncount=1\n0=menuitem:menuitem\n"
              "[menuitem]\nactivepictureindex=1\nskinrect=0,0,48,10\nactiveskinrect=0,10,48,20\n"
              "dividerrect=0,20,48,24\ntextrect=4,1,44,9\nitemleftoffset=4\nitemrightoffset=4\n"
              "checkimagerect=0,24,8,32\narrowimagerect=8,24,12,32\nmorphing=1\nfontcolor=0\n")


def i16(v):
    return struct.pack("<h", v)


def frame_part(width, height, icons=0x1F, flags=0x03, min_w=0, min_h=0, inactive=False):
    return i16(width) + i16(height) + bytes([icons, flags, min_w, min_h, 1 if inactive else 0])


def write_model_seeds():
    for target in ("skin_frame", "skin_region", "skin_menu", "skin_control", "tools_skin_json", "tools_http_json"):
        shutil.rmtree(os.path.join(HERE, target), ignore_errors=True)
    ring = bytes([0xFF, 0x81, 0x81, 0x81, 0x81, 0x81, 0x81, 0xFF])
    skinned = skin_header((64, 48), (64, 48), True, 2, (48, 32), ring)
    write("skin_frame", "skinned", skinned + frame_part(300, 200) + SMALL_FRAME.encode())
    write("skin_frame", "skinned-maximized-inactive",
          skinned + frame_part(1024, 740, 0x07, 0x22, 50, 10, True) + SMALL_FRAME.encode())
    write("skin_frame", "rolled-up-tool-window", skinned + frame_part(120, 30, 0x1F, 0x9B) + SMALL_FRAME.encode())
    write("skin_frame", "default-frame", skin_header() + frame_part(200, 100, 0x0F, 0x01))
    write("skin_frame", "tiny-window", skinned + frame_part(2, 1) + SMALL_FRAME.encode())

    def region(mask, size, numbers, wide=False, flags=0, bits=b"\xF0\x0F\xAA\x55"):
        head = bytes([mask[0], mask[1]]) + i16(size[0]) + i16(size[1]) + bytes([flags | (1 if wide else 0)])
        body = b"".join(struct.pack("<I", n) if wide else bytes([n]) for n in numbers)
        return head + body + bits

    layout = (6, 5, 26, 5, 6, 19, 26, 19, 3, 3, 29, 21)
    write("skin_region", "window", region((32, 24), (300, 200), layout))
    write("skin_region", "stretched", region((32, 24), (80, 60), layout, flags=0x5E))
    write("skin_region", "wide-numbers", region((16, 16), (64, 64), (2, 2, 14, 2, 2, 14, 14, 14, 1, 1, 15, 15), True))
    write("skin_region", "checkerboard", region((128, 128), (600, 400), (10,) * 4 + (100,) * 4 + (4, 4, 124, 124),
                                                bits=b"\x55\xAA"))

    menu_skin = skin_header((0, 0), (0, 0), False, 2, (48, 32))
    def menu(items, work=(0, 0, 1024, 768), item_height=20, max_items=0, flags=3, per_byte=7, ops=(1, 0, 5),
             skin=menu_skin, text=SMALL_MENU):
        head = b"".join(i16(v) for v in work) + i16(item_height) + bytes([max_items, flags, per_byte, len(items)])
        return skin + head + b"".join(bytes(i) for i in items) + bytes(ops) + text.encode()
    items = [(0, 0), (0x40, 1), (1, 0), (0x08, 2), (0x18, 3), (0x20, 8), (0x02, 9), (0x80, 5)]
    write("skin_menu", "skinned", menu(items))
    write("skin_menu", "scrolling", menu(items * 4, work=(0, 0, 800, 120), max_items=5, ops=(20, 3, 2)))
    write("skin_menu", "default-look", menu(items, skin=skin_header(), text=""))

    write("tools_skin_json", "writer-calls",
          b"\0" + bytes([0, 5]) + b"plain" + bytes([8, 4, 0xE4, 0xB8, 0xAD, 0xC3]) + b"GBK\xb9\xd8" +
          bytes([1, 3]) + b"n\0x" + bytes([0xFF] * 8) + bytes([5, 1]) + b"a" + bytes([0, 2]) + b"\"\\" + bytes([7, 6]))
    write("tools_skin_json", "info-of-a-skin", b"\1" + skinned + SMALL_FRAME.encode())
    objects = ("menuitem mainmenubaritem mainmenuitem stdbutton mainmenubarbutton button caption trackbar gauge "
               "framegauge frameregulator label bitlabel switch animate userobject").split()
    controls = ("slider bevel panel expanel menubutton button checkradio gauge splitter trackbar label stdlabel "
                "bitlabel frameregulator framegauge animate updown switch grid tab mainmenubar controlbar memo edit "
                "checklistbox listbox combobox scrollbar spinedit").split()
    every = ("[VERSION]\nskinname=All\n[SKINAREAS]\ncount=1\n0=area:1,2,3,4\n[SKINOBJECTS]\ncount=%d\n" % len(objects) +
             "".join("%d=o%d:%s\n" % (i, i, w) for i, w in enumerate(objects)) +
             "[SKINCONTROLS]\ncount=%d\n" % len(controls) +
             "".join("%d=c%d:%s\n" % (i, i, w) for i, w in enumerate(controls)))
    write("tools_skin_json", "info-of-every-record", b"\1" + skin_header((8, 8)) + every.encode())
    write("tools_skin_json", "info-of-a-broken-skin", b"\1" + skinned + b"[FORMINFO]\nclientrect=1,2,3\xb9\xd8\n")

    # Controls of each layout kind on a 64 x 48 picture with a mask, at a requested size.
    small_controls = ("[VERSION]\nver=3\n[PICTURES]\npicture=main.bmp\nmask=mask.bmp\n"
                      "[SKINCONTROLS]\ncount=4\n0=panel:panel\n1=bar:panel\n2=fixed:label\n3=ok:button\n"
                      "[panel]\npictureindex=0\nmaskpictureindex=1\nskinrect=0,0,40,30\nclientrect=3,8,37,27\n"
                      "lefttoppoint=4,4\nrighttoppoint=36,4\nleftbottompoint=4,26\nrightbottompoint=36,26\n"
                      "captionrect=4,1,36,7\n"
                      "[bar]\npictureindex=0\nskinrect=0,30,64,40\nclientrect=2,31,62,39\nlefttoppoint=8,30\n"
                      "righttoppoint=56,30\n"
                      "[fixed]\npictureindex=0\nskinrect=40,0,64,12\n"
                      "[ok]\npictureindex=0\nskinrect=40,12,64,24\nclientrect=42,14,62,22\nlefttoppoint=44,12\n"
                      "righttoppoint=60,12\nleftbottompoint=44,24\nrightbottompoint=60,24\n")
    write("skin_control", "every-kind", skinned + i16(300) + i16(23) + small_controls.encode())
    write("skin_control", "tiny-and-negative", skinned + i16(1) + i16(-5) + small_controls.encode())
    write("skin_control", "default-records", skin_header((8, 8)) + i16(120) + i16(22) + every.encode())
    write("skin_control", "no-skin", skin_header() + i16(75) + i16(25))

    for name, (head, get) in RESPONSES.items():
        url = b"a/b.exe?q=\xb9\xd8&x=\"y\""
        write("tools_http_json", name, bytes([0, len(url)]) + url +
              one_byte_pieces(response_bytes(head, "") + response_bytes(get, "")))


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    tool, portal_blue = sys.argv[1], sys.argv[2]
    for target in ("http_uri", "http_header_lines", "http_internet_date", "http_cookie", "http_response",
                   "skin_bmp", "skin_definition", "skin_package"):
        shutil.rmtree(os.path.join(HERE, target), ignore_errors=True)

    for name, text in URLS.items():
        write("http_uri", name, text)
    for name, text in HEADER_LINES.items():
        write("http_header_lines", name, text)
    for name, text in DATES.items():
        write("http_internet_date", name, text)
    for name, text in COOKIES.items():
        write("http_cookie", name, text)
    for name, (head, get) in RESPONSES.items():
        write("http_response", name, one_byte_pieces(response_bytes(head, "") + response_bytes(get, "")))

    for bits in (1, 4, 8, 24, 32):
        write("skin_bmp", "bottom-up-%d" % bits, bmp(5, 3, bits, lambda x, y: (x + y * 5) if bits <= 8 else checker(x, y)))
    write("skin_bmp", "top-down-8", bmp(3, 4, 8, lambda x, y: x * 4 + y, top_down=True))
    write("skin_bmp", "rgb555-16", bmp(4, 2, 16, checker))
    write("skin_bmp", "bitfields-565-16", bmp(4, 2, 16, checker, bitfields=(0xF800, 0x07E0, 0x001F)))

    ini = os.path.join(ROOT, "resources", "skin", "skin.ini")
    with open(ini, "rb") as f:
        write("skin_definition", "portal-blue", f.read())
    write("skin_definition", "small",
          "[VERSION]\nver=3\n[PICTURES]\npicture=main.bmp\nmask=\nactivepicturescount=1\n0=active.bmp\n"
          "[FORMINFO]\nlefttoppoint=6,29\nrighttoppoint=280,30\nleftbottompoint=6,203\nrightbottompoint=277,203\n"
          "clientrect=3,29,282,206\ncaptionrect=3,5,282,24\nbuttonsoffset=2\nmaskrectarea=3,3,282,207\n"
          "borderwidth=3\nformminwidth=200\ninactiveeffect=iegrayscale\n"
          "[SKINOBJECTS]\ncount=2\n0=closebutton:stdbutton\n1=caption:caption\n"
          "[closebutton]\nactivepictureindex=0\nskinrectinapicture=1\nskinrect=0,0,21,21\ncommand=cmclose\n"
          "[caption]\nskinrect=5,4,280,24\ntextrect=4,2,274,20\nfontname=Arial\nfontheight=16\n"
          "[SKINCONTROLS]\ncount=1\n0=panel:panel\n"
          "[panel]\npictureindex=0\nskinrect=141,4,200,56\nlefttoppoint=5,4\nrighttoppoint=53,6\n"
          "leftbottompoint=6,45\nrightbottompoint=53,46\nclientrect=2,2,57,50\nstretchtype=stfull\n")

    # Packages: a tiny folder packed in every form the loader reads.
    with tempfile.TemporaryDirectory() as tmp:
        folder = os.path.join(tmp, "Tiny")
        os.makedirs(folder)
        with open(os.path.join(folder, "main.bmp"), "wb") as f:
            f.write(bmp(8, 8, 24, checker))
        with open(os.path.join(folder, "skin.ini"), "w") as f:
            f.write("[VERSION]\nver=2\n[PICTURES]\npicture=main.bmp\nactivepicturescount=0\n[FORMINFO]\n"
                    "clientrect=2,3,6,7\nlefttoppoint=2,3\nrighttoppoint=6,3\nleftbottompoint=2,7\n"
                    "rightbottompoint=6,7\n[SKINOBJECTS]\ncount=0\n[SKINCONTROLS]\ncount=0\n")
        skn = os.path.join(tmp, "tiny.skn")
        z = os.path.join(tmp, "tiny.z")
        subprocess.run([tool, "pack", "--compressed", z, os.path.join(folder, "skin.ini"), skn], check=True)
        for src, name in ((skn, "tiny-skn"), (z, "tiny-compressed")):
            with open(src, "rb") as f:
                write("skin_package", name, f.read())
    with open(portal_blue, "rb") as f:
        write("skin_package", "portal-blue-compressed", f.read())

    write_model_seeds()
    write_dde_seeds()


def write_dde_seeds():
    """Commands a DDE client sends the main pane: web addresses and folder requests."""
    shutil.rmtree(os.path.join(HERE, "browser_dde_command"), ignore_errors=True)
    write("browser_dde_command", "quoted-address", '"http://127.0.0.1/box/",,-1,,,,,')
    write("browser_dde_command", "plain-address", "http://127.0.0.1/box/google.html")
    write("browser_dde_command", "view-shared", '[ViewFolder("C:\\windows", :1234:56, 1)]')
    write("browser_dde_command", "explore-address", '[ExploreFolder("", 12345678, 3)]')
    write("browser_dde_command", "find-unclosed", '[FindFolder("C:\\')
    write("browser_dde_command", "error-title", "Microsoft Internet Explorer Script Error")


if __name__ == "__main__":
    main()
