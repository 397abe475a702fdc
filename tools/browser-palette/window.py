"""Pastes colours one by one into the rectangle's group of the running window, as a user does: the text put
on the clipboard, Ctrl+V in the group's hex box, and the preview's pixel read from the screen.

  window.py COLOURS.TSV OUT.TSV [HINT.PNG]

COLOURS.TSV holds name and colour text; OUT.TSV gets name, the preview's #RRGGBB, the hex box's text, the
group's accessible description and the milliseconds from the key to the preview's new colour. Run inside
desktop-session with the program started; HINT.PNG, when given, is the screen with the pointer resting on
the group after the last paste. Also prints how many description changes the bus announced for the group.
"""
import functools
import os
import subprocess
import sys
import time

import pyatspi

sys.path.insert(0, os.path.join(os.path.dirname(os.path.realpath(__file__)), "..", "..", "tests", "support"))
import accessible  # noqa: E402
from accessible import extents, find_application, first, pump  # noqa: E402

wait_for = functools.partial(accessible.wait_for, prefix="window.py")


def pixel(x, y):
    raw = subprocess.run(["import", "-window", "root", "-crop", "1x1+%d+%d" % (x, y), "-depth", "8", "rgb:-"],
                         check=True, capture_output=True).stdout
    return "#%02X%02X%02X" % tuple(raw[:3])


def main(argv):
    if len(argv) < 3:
        sys.exit(__doc__)
    colours = [line.rstrip("\n").split("\t")[:2] for line in open(argv[1], encoding="utf-8") if line.strip()]
    application = wait_for("Huemill is not on the accessibility bus", lambda: find_application("Huemill", 30))

    def named(name, within=None):
        application.clear_cache()
        return first(within or application, lambda n: n.name == name)

    group = wait_for("no rectangle group", lambda: named("Rectangle colour"))
    rectangle = wait_for("no preview rectangle", lambda: named("Preview rectangle"))
    hex_box = wait_for("no hex box in the group", lambda: named("Hex value", group))
    announced = []
    pyatspi.Registry.registerEventListener(
        lambda event: announced.append((event.source_name, event.any_data)),
        "object:property-change:accessible-description")

    x, y, _, _ = extents(rectangle)
    # Inside the bevels, clear of the ellipse and the upper text line.
    spot = (x + 20, y + 12)
    bx, by, bw, bh = extents(hex_box)
    subprocess.run(["xdotool", "mousemove", str(bx + bw // 2), str(by + bh // 2), "click", "1"], check=True)
    wait_for("the hex box took no focus", lambda: hex_box.getState().contains(pyatspi.STATE_FOCUSED), 10)
    with open(argv[2], "w", encoding="utf-8") as out:
        for name, text in colours:
            before = pixel(*spot)
            subprocess.run(["xclip", "-selection", "clipboard"], input=text.encode(), check=True)
            start = time.monotonic()
            subprocess.run(["xdotool", "key", "ctrl+v"], check=True)
            shown = before
            while time.monotonic() - start < 2:
                shown = pixel(*spot)
                if shown != before:
                    break
            elapsed = (time.monotonic() - start) * 1000
            time.sleep(0.15)
            shown = pixel(*spot)
            pump()
            group.clear_cache()
            hex_box.clear_cache()
            out.write("%s\t%s\t%s\t%s\t%.0f\n" % (name, shown, hex_box.queryText().getText(0, -1),
                                                  group.description, elapsed if shown != before else -1))
    if len(argv) > 3:
        subprocess.run(["xdotool", "mousemove", str(bx + bw // 2), str(by + bh // 2 + 1)], check=True)
        time.sleep(1.5)
        subprocess.run(["import", "-window", "root", argv[3]], check=True)
    time.sleep(0.3)
    pump()
    told = [text for source, text in announced if source == group.name]
    print("description changes announced for the group: %d, %d of them with a text: %s"
          % (len(told), sum(1 for text in told if text), sorted(set(text for text in told if text))))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
