#!/usr/bin/env python3
"""Draws MAINICON.xpm, the program's icon: the sawn end of a log with its growth rings, 32x32 in
24-bit colour, transparent round the bark; and the same picture as MAINICON.ico, the icon resource
of the Windows program: that 32x32 image as it is, and the picture drawn afresh at 16, 24 and 48
pixels (32-bit colour with soft edges) and at 256 (PNG), as the system's views show it. Run it
again after changing the drawing:
    python3 ui/app/resources/make_mainicon.py > ui/app/resources/MAINICON.xpm
    python3 ui/app/resources/make_mainicon.py --ico > ui/app/resources/MAINICON.ico
"""
import math
import struct
import sys
import zlib

SIZE = 32
CENTRE = (16.0, 16.0)
RADIUS = 15.0

PALETTE = {  # key: (xpm character, colour)
    "none": (" ", "None"),
    "bark": ("b", "#3B2413"),
    "inner_bark": ("i", "#6B4226"),
    "sapwood": ("s", "#E8C48A"),
    "heartwood": ("h", "#D09A5A"),
    "ring": ("r", "#A8703A"),
    "pith": ("p", "#7A4A22"),
    "crack": ("c", "#5A3518"),
}


def pixel(x, y):
    dx, dy = x + 0.5 - CENTRE[0], y + 0.5 - CENTRE[1]
    # A slightly oval trunk with a wavy outline reads as wood rather than as a disc.
    angle = math.atan2(dy, dx)
    r = math.hypot(dx, dy * 1.04)
    edge = RADIUS + 0.35 * math.sin(5 * angle) + 0.2 * math.sin(11 * angle + 1.0)
    if r > edge:
        return "none"
    if r > edge - 1.6:
        return "bark"
    if r > edge - 2.6:
        return "inner_bark"
    # The rings sit a little off centre, as in a real log; they crowd towards the bark.
    ox, oy = dx + 0.8, dy - 0.6
    ring_r = math.hypot(ox, oy) + 0.35 * math.sin(3 * angle)
    if ring_r < 1.2:
        return "pith"
    # A drying crack from the pith towards the upper right.
    if 2 < ring_r < 9.5 and abs(angle + 0.75) < 0.09:
        return "crack"
    phase = (ring_r ** 0.92) / 2.35
    if abs(phase - round(phase)) < 0.17:
        return "ring"
    return "heartwood" if ring_r < 8.5 else "sapwood"


SUBSAMPLES = 4
ICO_SIZES = (16, 24, 32, 48, 256)


def rgba(size, x, y):
    """The drawing at another size: sampled afresh on that size's own grid, 4x4 times per pixel, so a
    larger image is drawn, not enlarged; alpha is the share of the samples inside the bark."""
    scale = SIZE / size
    total = [0, 0, 0, 0]
    for sy in range(SUBSAMPLES):
        for sx in range(SUBSAMPLES):
            # A point of the 32-pixel design, given as the corner-based pixel coordinate it expects.
            px = (x + (sx + 0.5) / SUBSAMPLES) * scale - 0.5
            py = (y + (sy + 0.5) / SUBSAMPLES) * scale - 0.5
            colour = PALETTE[pixel(px, py)][1]
            if colour == "None":
                continue
            total[0] += int(colour[1:3], 16)
            total[1] += int(colour[3:5], 16)
            total[2] += int(colour[5:7], 16)
            total[3] += 1
    covered = total[3]
    if covered == 0:
        return (0, 0, 0, 0)
    return tuple(round(c / covered) for c in total[:3]) + (round(255 * covered / SUBSAMPLES**2),)


def png(size, pixels):
    """RGBA rows from the top as a PNG file."""
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
    raw = b"".join(b"\0" + bytes(v for p in pixels[y * size:(y + 1) * size] for v in p) for y in range(size))
    header = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")


def mask_row(transparent):
    """One row of an icon's transparency mask: a bit per pixel, rows of whole 32-bit words."""
    bits = 0
    for x, clear in enumerate(transparent):
        if clear:
            bits |= 1 << (len(transparent) - 1 - x)
    stride = (len(transparent) + 31) // 32 * 4
    return (bits << (stride * 8 - len(transparent))).to_bytes(stride, "big")


def designed_image():
    """The 32x32 image as designed, 24-bit colour with its transparency mask, rows from the bottom."""
    colour, mask = b"", b""
    for y in reversed(range(SIZE)):
        row = [PALETTE[pixel(x, y)][1] for x in range(SIZE)]
        for value in row:
            if value == "None":
                colour += b"\0\0\0"
            else:
                r, g, b = (int(value[i:i + 2], 16) for i in (1, 3, 5))
                colour += bytes((b, g, r))
        mask += mask_row([value == "None" for value in row])
    header = struct.pack("<IiiHHIIiiII", 40, SIZE, 2 * SIZE, 1, 24, 0, len(colour) + len(mask), 0, 0, 0, 0)
    return 24, header + colour + mask


def drawn_image(size):
    """The picture drawn at that size: 32-bit colour with alpha (and a mask of its clear pixels), rows
    from the bottom; the 256 one as PNG."""
    pixels = [rgba(size, x, y) for y in range(size) for x in range(size)]
    if size == 256:
        return 32, png(size, pixels)
    colour, mask = b"", b""
    for y in reversed(range(size)):
        row = pixels[y * size:(y + 1) * size]
        colour += b"".join(bytes((b, g, r, a)) for r, g, b, a in row)
        mask += mask_row([a == 0 for *_, a in row])
    header = struct.pack("<IiiHHIIiiII", 40, size, 2 * size, 1, 32, 0, len(colour) + len(mask), 0, 0, 0, 0)
    return 32, header + colour + mask


def ico():
    """The icon group: one image per size of ICO_SIZES, the 32x32 one as designed."""
    images = [(size,) + (designed_image() if size == SIZE else drawn_image(size)) for size in ICO_SIZES]
    directory = struct.pack("<HHH", 0, 1, len(images))
    offset = len(directory) + 16 * len(images)
    for size, bits, data in images:
        directory += struct.pack("<BBBBHHII", size % 256, size % 256, 0, 0, 1, bits, len(data), offset)
        offset += len(data)
    sys.stdout.buffer.write(directory + b"".join(data for *_, data in images))


def main():
    if sys.argv[1:] == ["--ico"]:
        ico()
        return
    used = {}
    rows = []
    for y in range(SIZE):
        row = ""
        for x in range(SIZE):
            key = pixel(x, y)
            used[key] = PALETTE[key]
            row += PALETTE[key][0]
        rows.append(row)
    print("/* XPM */")
    print("/* Generated by make_mainicon.py: the sawn end of a log, 32x32, 24-bit colour. */")
    print("static const char* const MAINICON_xpm[] = {")
    print(f'"{SIZE} {SIZE} {len(used)} 1",')
    for key, (char, colour) in sorted(used.items(), key=lambda item: item[1][0]):
        print(f'"{char} c {colour}",')
    for i, row in enumerate(rows):
        print(f'"{row}"' + ("," if i < len(rows) - 1 else ""))
    print("};")


if __name__ == "__main__":
    main()
