#!/usr/bin/env python3
"""Draws the suite's own icon (assets/logo.ico) and splash picture (assets/splash.png).

Plain pixel drawing, so that the pictures can be made again on any machine with Python alone.
"""
import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
ASSETS = os.path.join(HERE, "..", "assets")

# A 5 x 7 pixel font for the few letters the pictures carry.
FONT = {
    "K": ["10001", "10010", "10100", "11000", "10100", "10010", "10001"],
    "V": ["10001", "10001", "10001", "10001", "10001", "01010", "00100"],
    "T": ["11111", "00100", "00100", "00100", "00100", "00100", "00100"],
    "I": ["111", "010", "010", "010", "010", "010", "111"],
    "S": ["01111", "10000", "10000", "01110", "00001", "00001", "11110"],
    "4": ["00010", "00110", "01010", "10010", "11111", "00010", "00010"],
    "5": ["11111", "10000", "11110", "00001", "00001", "10001", "01110"],
    "6": ["00110", "01000", "10000", "11110", "10001", "10001", "01110"],
    " ": ["000", "000", "000", "000", "000", "000", "000"],
}


class Canvas:
    def __init__(self, w, h, bg):
        self.w, self.h = w, h
        self.px = [[bg for _ in range(w)] for _ in range(h)]

    def put(self, x, y, c):
        if 0 <= x < self.w and 0 <= y < self.h:
            self.px[y][x] = c

    def rect(self, x0, y0, x1, y1, c):
        for y in range(y0, y1):
            for x in range(x0, x1):
                self.put(x, y, c)

    def line(self, x0, y0, x1, y1, c, width=1):
        steps = max(abs(x1 - x0), abs(y1 - y0), 1)
        for i in range(steps + 1):
            x = x0 + (x1 - x0) * i / steps
            y = y0 + (y1 - y0) * i / steps
            for dx in range(-(width // 2), width - width // 2):
                for dy in range(-(width // 2), width - width // 2):
                    self.put(int(round(x)) + dx, int(round(y)) + dy, c)

    def text(self, x, y, s, c, scale):
        for ch in s:
            rows = FONT[ch]
            for ry, row in enumerate(rows):
                for rx, bit in enumerate(row):
                    if bit == "1":
                        self.rect(x + rx * scale, y + ry * scale, x + (rx + 1) * scale,
                                  y + (ry + 1) * scale, c)
            x += (len(rows[0]) + 1) * scale


def portal(cv, x0, y0, x1, y1, colour, width):
    """A portal frame: two columns on fixed supports and a beam."""
    cv.line(x0, y1, x0, y0, colour, width)
    cv.line(x1, y1, x1, y0, colour, width)
    cv.line(x0, y0, x1, y0, colour, width)


def write_png(path, cv):
    raw = b""
    for row in cv.px:
        raw += b"\x00" + b"".join(bytes(p) for p in row)
    def chunk(tag, data):
        return struct.pack(">I", len(data)) + tag + data + struct.pack(">I", zlib.crc32(tag + data))
    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", cv.w, cv.h, 8, 2, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(png)


def icon_image(size):
    cv = Canvas(size, size, (255, 255, 255))
    blue, red = (0, 0, 160), (200, 0, 0)
    m = size // 8
    cv.rect(0, 0, size, size, (230, 236, 250))
    portal(cv, m, m * 2, size - m - 1, size - m, blue, max(1, size // 12))
    # the bending moment of the beam, a shallow curve below it
    for x in range(m, size - m):
        t = (x - m) / (size - 2 * m)
        y = m * 2 + int(round(4 * t * (1 - t) * size / 4))
        cv.put(x, y, red)
    cv.rect(m - 2, size - m, m + 3, size - m + 2, (0, 0, 0))
    cv.rect(size - m - 3, size - m, size - m + 2, size - m + 2, (0, 0, 0))
    return cv


def write_ico(path, images):
    header = struct.pack("<HHH", 0, 1, len(images))
    entries, blobs = b"", b""
    offset = 6 + 16 * len(images)
    for cv in images:
        w = h = cv.w
        xor = b""
        for row in reversed(cv.px):  # bottom-up, BGRA
            xor += b"".join(bytes((b, g, r, 255)) for (r, g, b) in row)
        mask_row = ((w + 31) // 32) * 4
        andmask = b"\x00" * (mask_row * h)
        bih = struct.pack("<IiiHHIIiiII", 40, w, h * 2, 1, 32, 0, len(xor) + len(andmask), 0, 0, 0, 0)
        blob = bih + xor + andmask
        entries += struct.pack("<BBBBHHII", w % 256, h % 256, 0, 0, 1, 32, len(blob), offset)
        blobs += blob
        offset += len(blob)
    with open(path, "wb") as f:
        f.write(header + entries + blobs)


def splash():
    w, h = 457, 305  # 6855 x 4575 twips
    cv = Canvas(w, h, (255, 255, 240))
    navy, red, grey, olive = (0, 0, 128), (190, 0, 0), (150, 150, 150), (128, 128, 0)
    cv.rect(0, 0, w, 6, navy)
    cv.rect(0, h - 6, w, h, navy)
    # a two-storey, two-bay frame with its supports
    xs, ys = [60, 170, 280], [250, 170, 90]
    for x in xs:
        cv.line(x, ys[0], x, ys[2], navy, 4)
        cv.rect(x - 8, ys[0], x + 9, ys[0] + 4, (0, 0, 0))
    for y in ys[1:]:
        cv.line(xs[0], y, xs[-1], y, navy, 4)
    # bending moment of the top beams and the sway of the frame
    for a, b in zip(xs, xs[1:]):
        for x in range(a, b):
            t = (x - a) / (b - a)
            cv.put(x, ys[2] + int(30 * 4 * t * (1 - t)) - 10, red)
            cv.put(x, ys[2] + int(30 * 4 * t * (1 - t)) - 9, red)
    for x0 in xs:
        cv.line(x0, ys[0], x0 + 14, ys[2], grey, 1)
    cv.text(320, 100, "KVT", olive, 6)
    cv.text(324, 160, "IS 456", navy, 3)
    return cv


if __name__ == "__main__":
    os.makedirs(ASSETS, exist_ok=True)
    write_ico(os.path.join(ASSETS, "logo.ico"), [icon_image(32), icon_image(16)])
    write_png(os.path.join(ASSETS, "splash.png"), splash())
