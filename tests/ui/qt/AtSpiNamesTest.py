#!/usr/bin/python3
"""What a screen reader is told of the real program over AT-SPI: the main window is a frame; each
list is named by its caption (not by its value), each result label by its caption with the result
as its text, also while it is empty, and a new result is announced; in the error box only its
button is focused. With --grid, the grid's small window (ui_grid_showcase): a table named as its
window names it, with its column headers, every row counted and each cell's text and row
description. Starts its own Xvfb, session bus and accessibility bus; skips (77) when one is missing.
    AtSpiNamesTest.py [--grid] PROGRAM"""

import os
import shutil
import subprocess
import sys
import tempfile
import time

SKIP = 77
LAUNCHER = "/usr/libexec/at-spi-bus-launcher"


def wait_for(condition, seconds=20.0):
    """Polls the condition, delivering the accessibility events that arrived meanwhile."""
    from gi.repository import GLib
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        while GLib.MainContext.default().iteration(False):
            pass
        value = condition()
        if value:
            return value
        time.sleep(0.1)
    return None


def nodes(node):
    yield node
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from nodes(child)


def text_of(node):
    try:
        text = node.queryText()
        return text.getText(0, text.characterCount)
    except NotImplementedError:
        return None


def check_grid(everything):
    tables = [n for n in everything if n.getRoleName() == "table"]
    if len(tables) != 1:
        return [f"{len(tables)} tables: {[n.name for n in tables]}"]
    grid = tables[0]
    failures = []
    if grid.name != "Строки сметы":
        failures.append(f"the table is named {grid.name!r}")
    table = grid.queryTable()
    if (table.nRows, table.nColumns) != (300, 3):
        failures.append(f"the table has {table.nRows} rows and {table.nColumns} columns")
    headers = [table.getColumnHeader(i).name if table.getColumnHeader(i) else None for i in range(table.nColumns)]
    if headers != ["№", "Пиломатериал", "Объём, м³"]:
        failures.append(f"the column headers read {headers}")
    for row, column, text in [(0, 0, "1"), (2, 2, "0,045"), (299, 0, "300"), (1, 1, "Доска 6 м × 150 мм × 50 мм")]:
        cell = table.getAccessibleAt(row, column)
        if cell is None or cell.name != text:
            failures.append(f"cell {row},{column} reads {cell.name if cell else None!r}")
    third = table.getAccessibleAt(2, 1)
    if third is None or third.description != "Строка 3: 6 м × 150 мм × 50 мм = 0,045 м³":
        failures.append(f"the third row is described as {third.description if third else None!r}")
    if table.getSelectedRows() != [2]:
        failures.append(f"the selected rows are {table.getSelectedRows()}")
    return failures


def press(button):
    action = button.queryAction()
    action.doAction(next(i for i in range(action.nActions) if action.getName(i) in ("Press", "press", "click")))


def error_box_failures(root, everything, calculate):
    """An empty quantity field, then Calculate: the error box, where only its OK button is focused."""
    import pyatspi
    beam_quantity = next((n for n in everything if n.getRoleName() == "text" and n.name == "Количество:"
                          and "бруса" in (n.parent.name or "")), None)
    fields = [n for n in everything if n.getRoleName() == "text" and n.name == "Количество:"]
    field = beam_quantity or (fields[1] if len(fields) > 1 else None)
    if field is None:
        return ["no quantity field"]
    field.queryEditableText().setTextContents("")
    press(calculate)
    box = wait_for(lambda: next((root.getChildAtIndex(i) for i in range(root.childCount)
                                 if root.getChildAtIndex(i).getRoleName() == "alert"), None), 10)
    if box is None:
        return ["no error box after Calculate with an empty quantity"]
    focused = [(n.getRoleName(), n.name) for n in nodes(box) if n.getState().contains(pyatspi.STATE_FOCUSED)]
    return [] if focused == [("push button", "OK")] else [f"the error box's focused objects are {focused}"]


def check(program, grid):
    import pyatspi
    from gi.repository import Atspi

    # Listening before the program starts: Qt sends only the events that someone listens to.
    names_changed = []
    listener = Atspi.EventListener.new(lambda event: names_changed.append(event.source.get_name()))
    listener.register("object:property-change:accessible-name")

    # The session bus starts the accessibility bus on the program's first call.
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb")
    app = subprocess.Popen([program], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    name = os.path.basename(program)
    try:
        def find_app():
            desktop = pyatspi.Registry.getDesktop(0)
            for i in range(desktop.childCount):
                child = desktop.getChildAtIndex(i)
                if child is not None and name in (child.name or "") and child.childCount > 0:
                    return child
            return None
        root = wait_for(find_app)
        if root is None:
            print("the program never appeared on the accessibility bus")
            return 1
        everything = list(nodes(root))
        if grid:
            failures = check_grid(everything)
            for failure in failures:
                print(failure)
            return 1 if failures else 0
        failures = []
        windows = [root.getChildAtIndex(i).getRoleName() for i in range(root.childCount)]
        if windows != ["frame"]:
            failures.append(f"the program's windows are {windows}, not one frame")
        combos = sorted(n.name for n in everything if n.getRoleName() == "combo box")
        captions = ["Диаметр в сантиметрах:", "Длина в метрах:", "Длина в метрах:", "Длина в метрах:",
                    "Толщина в миллиметрах:", "Толщина в миллиметрах:", "Ширина в миллиметрах:",
                    "Ширина в миллиметрах:"]
        if combos != sorted(captions):
            failures.append(f"lists are named {combos}")
        result = "Объём бруса в кубических метрах:"
        labels = [n for n in everything if n.getRoleName() == "label" and n.name == result]
        empty = [n for n in labels if text_of(n) == ""]
        if len(empty) != 1:
            failures.append(f"the empty beam result is not named by its caption: {[(n.name, text_of(n)) for n in labels]}")
        buttons = [n for n in everything if n.getRoleName() == "push button"]
        beams = next((b for b in buttons if "бруса" in (b.description or "")), None)
        if beams is None:
            failures.append("no Calculate button of the beam frame")
        else:
            press(beams)
            shown = wait_for(lambda: next((text_of(n) for n in empty if text_of(n)), None), 10)
            if shown not in ("0,06", "0.06"):
                failures.append(f"the beam result reads {shown!r} after Calculate")
            elif empty[0].name != result:
                failures.append(f"the beam result is named {empty[0].name!r} once it holds a value")
            if not wait_for(lambda: result in names_changed, 10):
                failures.append(f"no name change announced the new result, only {names_changed}")
            failures += error_box_failures(root, everything, beams)
        for failure in failures:
            print(failure)
        return 1 if failures else 0
    finally:
        app.terminate()
        app.wait()


def main():
    grid = sys.argv[1] == "--grid"
    program = sys.argv[-1]
    try:
        import pyatspi  # noqa: F401
    except ImportError:
        print("python3-pyatspi is not installed: skipped")
        return SKIP
    if not os.path.exists(LAUNCHER) or shutil.which("Xvfb") is None or shutil.which("dbus-run-session") is None:
        print("at-spi2-core, Xvfb or dbus is missing: skipped")
        return SKIP
    if os.environ.get("KUBATURNIK_ATSPI_INSIDE") != "1":
        # A display and a session bus of our own, then this script again inside them.
        with tempfile.TemporaryFile() as display_file:
            xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(display_file.fileno()), "-screen", "0", "1024x768x24",
                                     "-nolisten", "tcp"], pass_fds=[display_file.fileno()],
                                    stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            try:
                def display():
                    display_file.seek(0)
                    return display_file.read().decode().strip()
                number = wait_for(display, 10)
                if not number:
                    print("Xvfb did not start")
                    return 1
                env = dict(os.environ, DISPLAY=":" + number, KUBATURNIK_ATSPI_INSIDE="1")
                env.pop("DBUS_SESSION_BUS_ADDRESS", None)
                return subprocess.run(["dbus-run-session", "--", sys.executable, __file__] + sys.argv[1:],
                                      env=env).returncode
            finally:
                xvfb.terminate()
                xvfb.wait()
    return check(program, grid)


if __name__ == "__main__":
    sys.exit(main())
