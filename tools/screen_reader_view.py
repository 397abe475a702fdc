"""Prints Huemill's accessible tree as AT-SPI gives it to a screen reader; run by screen_reader_view.sh."""
import os
import sys
import time

import pyatspi


def find_application(name, seconds=20):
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


def spoken_value(node):
    """What a reader adds to the name: a slider's value, a text box's text."""
    try:
        value = node.queryValue()
        return "value %g" % value.currentValue
    except NotImplementedError:
        pass
    try:
        text = node.queryText()
        return "text %r" % text.getText(0, -1)
    except NotImplementedError:
        return ""


def show(node, depth):
    states = node.getState()
    if not states.contains(pyatspi.STATE_SHOWING) and not os.environ.get("HUEMILL_ALL"):
        return
    parts = [node.getRoleName(), repr(node.name)]
    if node.description:
        parts.append("(%s)" % node.description)
    value = spoken_value(node)
    if value:
        parts.append(value)
    print("  " * depth + " ".join(parts))
    for index in range(node.childCount):
        child = node.getChildAtIndex(index)
        if child is not None:
            show(child, depth + 1)


def main():
    application = find_application("Huemill")
    if application is None:
        print("Huemill did not appear on the accessibility bus", file=sys.stderr)
        return 1
    time.sleep(1)
    # States change as pages are switched; the bridge's cache would keep the first ones.
    application.clear_cache()
    print("==== %s" % (sys.argv[1] if len(sys.argv) > 1 else "start"))
    show(application, 0)
    return 0


if __name__ == "__main__":
    sys.exit(main())
