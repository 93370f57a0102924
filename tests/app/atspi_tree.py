#!/usr/bin/python3
"""What a screen reader finds of Vaporin through AT-SPI: prints every object of the application
with its role, name, description and extents, indented by depth, and checks what matters to a
user of a screen reader (with --check: the exit status says whether it holds).
Run under a private session bus and an X server, with the program started beforehand:
  dbus-run-session -- tests/app/atspi_session.sh build/default/app/vaporin [--check]
"""
import sys
import time

import pyatspi


def find_application(name, seconds):
    end = time.time() + seconds
    while time.time() < end:
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is not None and app.name.lower() == name.lower():
                return app
        time.sleep(0.2)
    return None


def dump(node, depth, out):
    try:
        extents = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        box = f"{extents.x},{extents.y} {extents.width}x{extents.height}"
    except NotImplementedError:
        box = "-"
    out.append(f"{'  ' * depth}{node.getRoleName()} | {node.name} | {node.description} | {box}")
    for child in node:
        if child is not None:
            dump(child, depth + 1, out)


def extents(node):
    box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return box.x, box.y, box.width, box.height


def first_of_role(node, role):
    for child in node:
        if child is None:
            continue
        if child.getRole() == role:
            return child
        found = first_of_role(child, role)
        if found is not None:
            return found
    return None


def check(app, lines):
    """The faults a screen-reader user meets, as texts; none when the tree is sound."""
    faults = []
    windows = [child for child in app if child is not None]
    if len(windows) != 1:
        faults.append(f"{len(windows)} top-level objects, not the one window")
    text = "\n".join(lines)
    for name in ["Dry Bulb Temperature[°C]", "Specific Volume[m³/kg]", "Unit Configuration",
                 "Psychrometric chart"]:
        if text.count(f"| {name} |") != 1:
            faults.append(f"'{name}' found {text.count(f'| {name} |')} times, not once")
    order = [text.find("| Vaporin |  |"), text.find("| Dry Bulb Temperature[°C] |"),
             text.find("| Psychrometric chart |"), text.find("| Unit Configuration |")]
    if any(at < 0 for at in order) or order != sorted(order):
        faults.append("the reading order is not header, rows, chart button, gear")
    if "<p>" in text:
        faults.append("a description carries markup")
    # The content is drawn to fill the window on one axis at least; reported at its laid-out
    # size it would fill half of a window twice the start-up size.
    content = first_of_role(windows[0], pyatspi.ROLE_PANEL) if windows else None
    if content is None:
        faults.append("no content panel under the window")
    else:
        _, _, window_width, window_height = extents(windows[0])
        _, _, width, height = extents(content)
        if abs(width - window_width) > 2 and abs(height - window_height) > 2:
            faults.append(f"the content reports {width}x{height} in a {window_width}x"
                          f"{window_height} window, not the size drawn")
    return faults


def main():
    arguments = [a for a in sys.argv[1:] if a != "--check"]
    app = find_application(arguments[0] if arguments else "vaporin", 90)
    if app is None:
        names = [a.name for a in pyatspi.Registry.getDesktop(0) if a is not None]
        print(f"the application did not appear on the accessibility bus (found {names})",
              file=sys.stderr)
        return 1
    lines = []
    dump(app, 0, lines)
    print("\n".join(lines))
    if "--check" not in sys.argv:
        return 0
    faults = check(app, lines)
    for fault in faults:
        print(f"FAULT: {fault}", file=sys.stderr)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
