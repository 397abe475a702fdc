"""Run by check_undo_as_started.sh: Browser Safe pressed over AT-SPI after the splash, then Ctrl+Z and Ctrl+Y."""
import os
import re
import subprocess
import sys

import pyatspi

sys.path.insert(0, os.path.join(os.path.dirname(os.path.realpath(__file__)), "support"))
from accessible import find_application, first, wait_for  # noqa: E402


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def main():
    application = find_application("Huemill", 30)
    if application is None:
        print("FAIL: Huemill did not appear on the accessibility bus", file=sys.stderr)
        return 1

    def named(name, role):
        application.clear_cache()
        return first(application, lambda n: n.name == name and n.getRoleName() == role and showing(n))

    # The main window after the splash's hand-over.
    button = wait_for("no Browser Safe button showed", lambda: named("Browser Safe", "push button"))
    rectangle = wait_for("no preview rectangle showed", lambda: named("Preview rectangle", "frame"))

    def colour():
        application.clear_cache()
        match = re.search(r"#[0-9A-F]{6}", rectangle.description)
        return match.group(0) if match else None

    def safe(hex_text):
        return all(int(hex_text[i:i + 2], 16) % 0x33 == 0 for i in (1, 3, 5))

    start = wait_for("the rectangle tells no colour", colour)
    if safe(start):
        print("FAIL: the start colour %s is browser-safe already; the check cannot tell a change" % start,
              file=sys.stderr)
        return 1
    button.queryAction().doAction(0)
    snapped = wait_for("Browser Safe over AT-SPI changed nothing", lambda: colour() != start and colour())
    if not safe(snapped):
        print("FAIL: Browser Safe gave %s" % snapped, file=sys.stderr)
        return 1
    window = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name", "^Huemill$"],
                            check=True, capture_output=True, text=True).stdout.split()[-1]
    subprocess.run(["xdotool", "windowfocus", "--sync", window, "key", "ctrl+z"], check=True)
    wait_for("Ctrl+Z did not undo Browser Safe (still %s, was %s)" % (colour(), start),
             lambda: colour() == start)
    subprocess.run(["xdotool", "key", "ctrl+y"], check=True)
    wait_for("Ctrl+Y did not redo Browser Safe", lambda: colour() == snapped)
    print("Browser Safe over AT-SPI after the splash: %s -> %s, undone and redone" % (start, snapped))
    return 0


if __name__ == "__main__":
    sys.exit(main())
