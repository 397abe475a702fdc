"""Run by check_mapped_paste.sh: a mapped colour pasted, its word read over AT-SPI, then a slider moved."""
import functools
import os
import subprocess
import sys
import time

import pyatspi

sys.path.insert(0, os.path.join(os.path.dirname(os.path.realpath(__file__)), "support"))
import accessible  # noqa: E402
from accessible import find_application, first, middle, pump  # noqa: E402

MAPPED = "Mapped into sRGB; deltaEOK 0.048"
wait_for = functools.partial(accessible.wait_for, seconds=20)


def main():
    application = find_application("Huemill", 30)
    if application is None:
        print("FAIL: Huemill did not appear on the accessibility bus", file=sys.stderr)
        return 1

    def named(name, within=None):
        application.clear_cache()
        return first(within or application, lambda n: n.name == name)

    group = wait_for("no rectangle group", lambda: named("Rectangle colour"))
    hex_box = wait_for("no hex box in the group", lambda: named("Hex value", group))
    green = wait_for("no green slider in the group",
                     lambda: first(group, lambda n: n.name == "Green" and n.getRoleName() == "slider"))
    told = []
    pyatspi.Registry.registerEventListener(
        lambda event: told.append(event.source_name), "object:property-change:accessible-description")

    def description():
        group.clear_cache()
        return group.description

    if description():
        print("FAIL: the group has a description before any paste: %r" % description(), file=sys.stderr)
        return 1
    subprocess.run(["xdotool", "mousemove", *middle(hex_box), "click", "1"], check=True)
    wait_for("the hex box took no focus", lambda: hex_box.getState().contains(pyatspi.STATE_FOCUSED))
    subprocess.run(["xclip", "-selection", "clipboard"], input=b"color(display-p3 1 0 0)", check=True)
    subprocess.run(["xdotool", "key", "ctrl+v"], check=True)
    wait_for("the group never said the colour was mapped (it says %r)" % description(),
             lambda: description() == MAPPED)
    if hex_box.queryText().getText(0, -1) != "#FF0B0C":
        print("FAIL: the hex box shows %r" % hex_box.queryText().getText(0, -1), file=sys.stderr)
        return 1

    # The pointer resting on the hex box brings up the group's hint.
    x, y = middle(hex_box)
    subprocess.run(["xdotool", "mousemove", x, str(int(y) + 1)], check=True)
    wait_for("no hint showed the word", lambda: named(MAPPED) is not None and
             named(MAPPED).getRoleName() == "tool tip")

    # Green is 11 now: a click near the right end of its strip moves it up a page, to a colour not mapped.
    box = green.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    subprocess.run(["xdotool", "mousemove", str(box.x + box.width - 5), str(box.y + box.height // 2),
                    "click", "1"], check=True)
    wait_for("the word stayed after the slider moved", lambda: description() == "")
    time.sleep(0.5)
    pump()
    changes = told.count(group.name)
    if changes != 2:
        print("FAIL: %d description changes of the group were announced, not 2 (the word, then none)"
              % changes, file=sys.stderr)
        return 1
    print("ok: the word was announced, read, shown as the hint and taken away")
    return 0


if __name__ == "__main__":
    sys.exit(main())
