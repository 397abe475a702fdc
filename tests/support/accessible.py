"""What the scripts that run inside desktop_session.sh share: the program found on the accessibility bus, its
accessibles looked up and waited for, the bus's events taken in. Imported by scripts in tests/ and tools/,
each putting this folder on sys.path from its own place."""
import sys
import time

import pyatspi
from gi.repository import GLib


def find_application(name, seconds=20):
    """The application of that name on the bus, or None (and what is on the bus, on standard error) once
    the seconds are out."""
    deadline = time.time() + seconds
    while time.time() < deadline:
        desktop = pyatspi.Registry.getDesktop(0)
        for index in range(desktop.childCount):
            application = desktop.getChildAtIndex(index)
            if application is not None and application.name == name:
                return application
        time.sleep(0.2)
    desktop = pyatspi.Registry.getDesktop(0)
    print("applications on the bus:", [desktop.getChildAtIndex(i).name for i in range(desktop.childCount)],
          file=sys.stderr)
    return None


def first(node, test):
    """The first accessible, depth first from node itself, that passes test."""
    if test(node):
        return node
    for index in range(node.childCount):
        child = node.getChildAtIndex(index)
        if child is not None:
            found = first(child, test)
            if found is not None:
                return found
    return None


def wait_for(what, condition, seconds=30, prefix="FAIL"):
    """condition's first true value; ends the script with "PREFIX: WHAT" when none comes in the seconds."""
    deadline = time.time() + seconds
    while time.time() < deadline:
        value = condition()
        if value:
            return value
        time.sleep(0.1)
    sys.exit("%s: %s" % (prefix, what))


def pump():
    """Delivers the bus's events that have come in: the listeners run only from GLib's main loop."""
    context = GLib.MainContext.default()
    while context.pending():
        context.iteration(False)


def extents(node):
    box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return box.x, box.y, box.width, box.height


def middle(node):
    """The middle of node on the screen, as xdotool takes it."""
    x, y, width, height = extents(node)
    return str(x + width // 2), str(y + height // 2)
