#!/usr/bin/env python3
"""Draws the sample detective's two mouth sprites (closed and open, 6 x 3 pixels) into
content/sample/resources/Art/. Standard library only."""
import os
import struct
import zlib

CLEAR = (0, 0, 0, 0)
LIP = (120, 55, 55, 255)
INSIDE = (190, 70, 70, 255)

CLOSED = [
    [CLEAR] * 6,
    [CLEAR, LIP, LIP, LIP, LIP, CLEAR],
    [CLEAR] * 6,
]
OPEN = [
    [CLEAR, LIP, LIP, LIP, LIP, CLEAR],
    [CLEAR, LIP, INSIDE, INSIDE, LIP, CLEAR],
    [CLEAR, LIP, LIP, LIP, LIP, CLEAR],
]


def write_png(path, rows):
    height, width = len(rows), len(rows[0])
    raw = b"".join(b"\x00" + bytes(c for pixel in row for c in pixel) for row in rows)

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) +
                  chunk(b"IEND", b""))


art = os.path.join(os.path.dirname(__file__), "..", "content", "sample", "resources", "Art")
write_png(os.path.join(art, "MouthClosed.png"), CLOSED)
write_png(os.path.join(art, "MouthOpen.png"), OPEN)
