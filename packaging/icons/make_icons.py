#!/usr/bin/env python3
"""Draws the desktop icons kubaturnik-<size>.png from the same picture as the window icon
(ui/app/resources/make_mainicon.py): the drawing is sampled afresh on each size's own grid, 4x4 times
per pixel, so the larger icons are drawn, not enlarged. Run it again after changing the drawing:
    python3 packaging/icons/make_icons.py
"""
import importlib.util
import pathlib
import struct
import zlib

HERE = pathlib.Path(__file__).resolve().parent
SIZES = (32, 64, 128, 256)
SUBSAMPLES = 4


def load_drawing():
    path = HERE.parent.parent / "ui" / "app" / "resources" / "make_mainicon.py"
    drawing_source = importlib.util.spec_from_file_location("make_mainicon", path)
    module = importlib.util.module_from_spec(drawing_source)
    drawing_source.loader.exec_module(module)
    return module


def rgba(drawing, size, x, y):
    scale = drawing.SIZE / size
    total = [0, 0, 0, 0]
    for sy in range(SUBSAMPLES):
        for sx in range(SUBSAMPLES):
            # A point of the 32-pixel design, given as the corner-based pixel coordinate it expects.
            px = (x + (sx + 0.5) / SUBSAMPLES) * scale - 0.5
            py = (y + (sy + 0.5) / SUBSAMPLES) * scale - 0.5
            colour = drawing.PALETTE[drawing.pixel(px, py)][1]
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
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
    raw = b"".join(b"\0" + bytes(v for p in pixels[y * size:(y + 1) * size] for v in p) for y in range(size))
    header = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")


def main():
    drawing = load_drawing()
    for size in SIZES:
        pixels = [rgba(drawing, size, x, y) for y in range(size) for x in range(size)]
        (HERE / f"kubaturnik-{size}.png").write_bytes(png(size, pixels))


if __name__ == "__main__":
    main()
