#!/usr/bin/python3
"""What a screen reader sees of the running lesson, over the AT-SPI bus.

End-to-end tests find controls by what a person sees: a role and the name a
screen reader says ("list" "План"), never an internal name or a position
worked out from the design.

  a11y.py [--window RE] [--timeout S] find ROLE NAME     x y w h on the screen
  a11y.py [--window RE] [--timeout S] center ROLE NAME   x y of its middle
  a11y.py [--window RE] text ROLE NAME                   its text
  a11y.py [--window RE] selected ROLE NAME               names of its selected items
  a11y.py [--window RE] states ROLE NAME                 its states
  a11y.py [--window RE] action ROLE NAME ACTION          runs one of its actions
  a11y.py [--window RE] paste ROLE NAME                  pastes into it at its start, as assistive
                                                         technology may (exit 1 when it cannot)
  a11y.py popup CMD [ARG...]                             runs CMD (a click, keys) and prints each item of
                                                         the popup menu it opens: name|states|x y w h
  a11y.py [--window RE] table ROLE NAME                  a table as a screen reader reads it: the column
                                                         names, then each row's name and its cells' names
  a11y.py focused                                        role and name of the focused control
  a11y.py windows                                        role and name of the shown windows
  a11y.py check                                          every shown control has a name a person
                                                         would use; exit 1 with the list otherwise
  a11y.py dump                                           the whole tree

NAME is compared exactly; "~RE" matches a regular expression instead.
Only controls on the screen count (the "showing" state). A popup menu is no
child of its program on the bus; a screen reader learns of it from the
event that it shows, and so does "popup".
"""
import argparse
import os
import re
import subprocess
import sys
import threading
import time

import pyatspi

# The program looked at; the setup tool's test sets SETOR_A11Y_APP=setor-setup.
APP = os.environ.get("SETOR_A11Y_APP", "setor")
# Names of the program's controls inside the code: Text_U_0, List_Ur_0,
# mnu_Wyprosi, Slider1_0, picColor, Grafika_G_0...
INTERNAL = re.compile(r"^[A-Za-z][A-Za-z0-9]*(_[A-Za-z0-9]+)+$|^[a-z]+[A-Z][A-Za-z0-9]*$|^[A-Za-z]+[0-9]+(_[0-9]+)?$")
# Controls a person must be able to call by a name.
NAMED_ROLES = {"text", "list", "slider", "radio button", "image", "check box", "push button", "menu item"}


def showing(node):
    try:
        return node.getState().contains(pyatspi.STATE_SHOWING)
    except Exception:
        return False


def app():
    found = [a for a in pyatspi.Registry.getDesktop(0) if a is not None and a.name == APP]
    return found[-1] if found else None


def windows(pattern=None):
    a = app()
    if a is None:
        return []
    result = []
    for i in range(a.childCount):
        w = a.getChildAtIndex(i)
        if w is None or not showing(w):
            continue
        if pattern and not re.search(pattern, w.name or ""):
            continue
        result.append(w)
    return result


def walk(node, depth=0):
    """Every showing node under node, skipping what is not on the screen."""
    yield node, depth
    if node.getRoleName() == "list item":
        return
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None and showing(child):
            yield from walk(child, depth + 1)


def matches(node, role, name):
    if node.getRoleName() != role:
        return False
    actual = node.name or ""
    if name.startswith("~"):
        return re.search(name[1:], actual) is not None
    return actual == name


def find(role, name, window, timeout):
    deadline = time.time() + timeout
    while True:
        for w in windows(window):
            for node, _ in walk(w):
                if matches(node, role, name):
                    return node
        if time.time() >= deadline:
            return None
        time.sleep(0.1)


def extents(node):
    try:
        e = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    except NotImplementedError:  # a table's header cells have no place of their own
        return None
    return e.x, e.y, e.width, e.height


def check():
    problems = []
    seen = 0
    for w in windows():
        for node, _ in walk(w):
            seen += 1
            role, name = node.getRoleName(), (node.name or "").strip()
            where = f"{w.name!r}: {role}"
            if name and INTERNAL.match(name):
                problems.append(f"{where} called by its internal name {name!r}")
            if role in NAMED_ROLES and not name and not (role == "menu item" and is_separator(node)):
                problems.append(f"{where} at {extents(node)} has no name")
    if seen == 0:
        problems.append("no window of the program is on the screen")
    return problems


def is_separator(node):
    try:
        return node.getRoleName() == "separator" or node.getState().contains(pyatspi.STATE_SEPARATOR)
    except Exception:
        return False


def popup_items(command, timeout):
    """The items of the popup menu that command opens, or None."""
    found = []

    def shown(event):
        try:
            if event.source.getRoleName() == "popup menu" and event.detail1 == 1:
                found.append(event.source)
                pyatspi.Registry.stop()
        except Exception:
            pass

    pyatspi.Registry.registerEventListener(shown, "object:state-changed:showing")

    def run():
        time.sleep(0.3)  # the listener is in place
        subprocess.run(command, check=False)
        time.sleep(timeout)
        pyatspi.Registry.stop()

    threading.Thread(target=run, daemon=True).start()
    pyatspi.Registry.start()
    if not found:
        return None
    menu = found[0]
    items = []
    for i in range(menu.childCount):
        item = menu.getChildAtIndex(i)
        if item is None or is_separator(item):
            continue
        states = " ".join(pyatspi.stateToString(s) for s in item.getState().getStates())
        items.append(f"{item.name}|{states}|" + " ".join(str(v) for v in extents(item)))
    return items


def main():
    if len(sys.argv) > 1 and sys.argv[1] == "popup":
        items = popup_items(sys.argv[2:], 3.0)
        if items is None:
            print("no popup menu showed", file=sys.stderr)
            return 1
        print("\n".join(items))
        return 0
    p = argparse.ArgumentParser()
    p.add_argument("--window", help="regular expression for the window's title")
    p.add_argument("--timeout", type=float, default=5.0)
    p.add_argument("command")
    p.add_argument("args", nargs="*")
    o = p.parse_args()

    if o.command == "windows":
        for w in windows(o.window):
            print(f"{w.getRoleName()}|{w.name}")
        return 0
    if o.command == "dump":
        for w in windows(o.window):
            for node, depth in walk(w):
                print("  " * depth + f"[{node.getRoleName()}] {node.name!r} {extents(node)}")
        return 0
    if o.command == "check":
        problems = check()
        for line in problems:
            print(line)
        return 1 if problems else 0
    if o.command == "focused":
        deadline = time.time() + o.timeout
        while True:
            for w in windows(o.window):
                for node, _ in walk(w):
                    # A list's current row says "focused" whether or not its list has
                    # the keyboard, and so may a group around the focused button;
                    # the control that has the keyboard is focusable and focused.
                    state = node.getState()
                    if (state.contains(pyatspi.STATE_FOCUSED) and state.contains(pyatspi.STATE_FOCUSABLE)
                            and node.getRoleName() not in ("filler", "list item")):
                        print(f"{node.getRoleName()}|{node.name}")
                        return 0
            if time.time() >= deadline:
                print("nothing focused", file=sys.stderr)
                return 1
            time.sleep(0.1)

    if len(o.args) < 2:
        p.error("ROLE and NAME are needed")
    role, name = o.args[0], o.args[1]
    node = find(role, name, o.window, o.timeout)
    if node is None:
        print(f"no {role} {name!r} on the screen" + (f" in a window like {o.window!r}" if o.window else ""), file=sys.stderr)
        return 1
    if o.command == "find":
        print(*extents(node))
    elif o.command == "center":
        x, y, w, h = extents(node)
        print(x + w // 2, y + h // 2)
    elif o.command == "text":
        t = node.queryText()
        sys.stdout.write(t.getText(0, t.characterCount))
    elif o.command == "rows":
        for i in range(node.childCount):
            item = node.getChildAtIndex(i)
            if item is not None:
                print(item.name)
    elif o.command == "selected":
        for i in range(node.childCount):
            item = node.getChildAtIndex(i)
            if item is not None and item.getState().contains(pyatspi.STATE_SELECTED):
                print(item.name)
    elif o.command == "table":
        t = node.queryTable()
        print("|".join(t.getColumnDescription(c) for c in range(t.nColumns)))
        for r in range(t.nRows):
            cells = [t.getAccessibleAt(r, c).name for c in range(t.nColumns)]
            print("|".join([t.getRowDescription(r)] + cells))
    elif o.command == "states":
        print(" ".join(pyatspi.stateToString(s) for s in node.getState().getStates()))
    elif o.command == "action":
        a = node.queryAction()
        names = [a.getName(i) for i in range(a.nActions)]
        if len(o.args) < 3 or o.args[2] not in names:
            print(f"actions of {role} {name!r}: {names}", file=sys.stderr)
            return 1
        a.doAction(names.index(o.args[2]))
    elif o.command == "paste":
        try:
            editable = node.queryEditableText()
        except NotImplementedError:
            print(f"{role} {name!r} takes no text", file=sys.stderr)
            return 1
        editable.pasteText(0)
    else:
        p.error(f"unknown command {o.command}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
