#!/usr/bin/env python3
"""Draws the desktop icons kubaturnik-<size>.png from the same picture as the window icon
(ui/app/resources/make_mainicon.py), sampled afresh at each size by that drawing's own rgba(), so the
larger icons are drawn, not enlarged. Run it again after changing the drawing:
    python3 packaging/icons/make_icons.py
"""
import importlib.util
import pathlib

HERE = pathlib.Path(__file__).resolve().parent
SIZES = (32, 64, 128, 256)


def load_drawing():
    path = HERE.parent.parent / "ui" / "app" / "resources" / "make_mainicon.py"
    drawing_source = importlib.util.spec_from_file_location("make_mainicon", path)
    module = importlib.util.module_from_spec(drawing_source)
    drawing_source.loader.exec_module(module)
    return module


def main():
    drawing = load_drawing()
    for size in SIZES:
        pixels = [drawing.rgba(size, x, y) for y in range(size) for x in range(size)]
        (HERE / f"kubaturnik-{size}.png").write_bytes(drawing.png(size, pixels))


if __name__ == "__main__":
    main()
