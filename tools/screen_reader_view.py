"""Prints Huemill's accessible tree as AT-SPI gives it to a screen reader; run by screen_reader_view.sh."""
import os
import sys
import time

import pyatspi

sys.path.insert(0, os.path.join(os.path.dirname(os.path.realpath(__file__)), "..", "tests", "support"))
from accessible import find_application  # noqa: E402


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
