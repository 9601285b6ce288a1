"""What the end-to-end drivers share: the program started on fresh local
databases, its windows and controls found through the accessibility tree
(AT-SPI), buttons pressed through their accessible action, real key strokes
(xdotool), screenshots and isql on the databases afterwards.

run_e2e.sh sets up the X server, the session bus and the environment."""

import os
import re
import subprocess
import sys
import time

import pyatspi

work = os.environ["E2E_WORK"]
main_db = os.path.join(os.environ["TERVANA_DATA_DIR"], "quorixsoft/tvk51s/bazy/tvk5.fdb")
shots = None
proc = None


def start(program, shot_folder, env=None):
    """The program on its own, its output kept for a failure's report."""
    global proc, shots
    shots = shot_folder
    os.makedirs(shots, exist_ok=True)
    out = open(os.path.join(work, "out.txt"), "w")
    proc = subprocess.Popen([program], stdout=out, stderr=subprocess.STDOUT, env=env)


def stop():
    proc.terminate()
    try:
        proc.wait(20)
    except subprocess.TimeoutExpired:
        proc.kill()
        proc.wait()


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    if proc is not None:
        proc.kill()
        print("--- program output", file=sys.stderr)
        with open(os.path.join(work, "out.txt"), encoding="utf-8", errors="replace") as out:
            sys.stderr.write(out.read())
    sys.exit(1)


def application():
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        candidate = desktop.getChildAtIndex(i)
        if candidate is not None and candidate.name == "tervana":
            return candidate
    return None


def nodes(root, into_tables=False):
    """Every node under root, depth first; table cells only when asked."""
    stack = [root]
    while stack:
        node = stack.pop()
        yield node
        role = node.getRoleName()
        if (role == "table" and not into_tables) or role == "list":
            continue
        children = [node.getChildAtIndex(i) for i in range(node.childCount)]
        stack.extend(c for c in reversed(children) if c is not None)


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def wait_for(find, what, timeout=60):
    end = time.time() + timeout
    while time.time() < end:
        if proc.poll() is not None:
            fail("the program ended while waiting for " + what)
        try:
            found = find()
            if found is not None:
                return found
        except Exception:  # the tree changes under the walk; look again
            pass
        time.sleep(0.3)
    fail("timed out waiting for " + what)


def window(title):
    def find():
        app = application()
        if app is None:
            return None
        for i in range(app.childCount):
            w = app.getChildAtIndex(i)
            if w is not None and w.name == title and showing(w):
                return w
        return None
    return wait_for(find, "window %r" % title)


def closed(w, what):
    wait_for(lambda: None if showing(w) else True, what + " to close")


def control(parent, role, name):
    for node in nodes(parent):
        if node.getRoleName() == role and node.name == name and showing(node):
            return node
    fail("no %s %r in %r" % (role, name, parent.name))


def controls(parent, role, name):
    """Every showing control of that role and name, in the tree's order."""
    return [node for node in nodes(parent) if node.getRoleName() == role and node.name == name and showing(node)]


def press(parent, name):
    control(parent, "push button", name).queryAction().doAction(0)


def x_window(title):
    """The X window id of a top-level window, for focus and screenshots."""
    pattern = "^" + re.escape(title) + "$"
    for _ in range(60):
        ids = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", pattern],
                             capture_output=True, text=True).stdout.split()
        if ids:
            return ids[-1]
        time.sleep(0.5)
    fail("no X window titled %r" % title)


def x_window_exists(title):
    pattern = "^" + re.escape(title) + "$"
    return bool(subprocess.run(["xdotool", "search", "--onlyvisible", "--name", pattern],
                               capture_output=True, text=True).stdout.split())


def key(name):
    subprocess.run(["xdotool", "key", "--clearmodifiers", name], check=True)


def text_of(field):
    t = field.queryText()
    return t.getText(0, t.characterCount)


def focus(window_title, node):
    """Key strokes go to the node: its window focused, then the node."""
    subprocess.run(["xdotool", "windowfocus", "--sync", x_window(window_title)], check=True)
    node.queryComponent().grabFocus()
    wait_for(lambda: node if node.getState().contains(pyatspi.STATE_FOCUSED) else None,
             "focus in a control of %r" % window_title, 10)


def type_into(window_title, field, text):
    """Real key strokes into the field: focus its window, then the field.

    xdotool types a letter missing from the keyboard map (ł, ś) by remapping a
    spare key code for it, and on a loaded machine that key is sometimes lost
    before the program sees it; an empty field that then holds something else
    is emptied and typed again, twice at most."""
    retry = field.getRoleName() != "password text" and text_of(field) == ""
    for attempt in range(3):
        focus(window_title, field)
        subprocess.run(["xdotool", "type", "--delay", "40", text], check=True)
        if not retry or text_of(field) == text or attempt == 2:
            return
        key("ctrl+a")
        key("BackSpace")


def extents(node):
    e = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return e.x, e.y, e.width, e.height


def right_of(parent, node, role="push button"):
    """The nearest control of that role right of a node on its line (a field's own button)."""
    nx, ny, nw, nh = extents(node)
    beside = []
    for candidate in nodes(parent):
        if candidate.getRoleName() == role and showing(candidate):
            x, y, w, h = extents(candidate)
            if x >= nx + nw - 2 and abs((y + h / 2) - (ny + nh / 2)) < 6:
                beside.append((x, candidate))
    if not beside:
        fail("no %s right of %r" % (role, node.name))
    return min(beside, key=lambda b: b[0])[1]


def choose(combo, item):
    """An item of a combo box chosen in its opened list with the keys, as a
    keyboard user would (a combo box takes no focus through AT-SPI)."""
    listed = combo.getChildAtIndex(0)
    items = [listed.getChildAtIndex(i).name for i in range(listed.childCount)]
    if item not in items:
        fail("no %r in the list %r" % (item, items))
    actions = combo.queryAction()
    actions.doAction([actions.getName(i) for i in range(actions.nActions)].index("ShowMenu"))
    wait_for(lambda: True if showing(listed) else None, "the list of a combo box opened", 10)
    key("Home")
    for _ in range(items.index(item)):
        key("Down")
    key("Return")
    wait_for(lambda: True if combo.name == item and not showing(listed) else None, "%r chosen in a list" % item, 10)


def x_property(window_id, name):
    return subprocess.run(["xprop", "-id", window_id, name], capture_output=True, text=True).stdout


def screenshot(title, name):
    time.sleep(1)
    subprocess.run(["import", "-window", x_window(title), os.path.join(shots, name)], check=True)


def screenshot_of(node, name):
    """What the screen shows where the node is, windows on top of it included."""
    time.sleep(1)
    x, y, w, h = extents(node)
    subprocess.run(["import", "-window", "root", "-crop", "%dx%d+%d+%d" % (w, h, x, y), "+repage",
                    os.path.join(shots, name)], check=True)


def panel(parent, name):
    """A tab's contents, found by its accessible name."""
    return wait_for(lambda: next((n for n in nodes(parent) if n.name == name and showing(n)), None),
                    "the panel %r" % name, 10)


def open_tab(main, title, name):
    control(main, "page tab", title).queryAction().doAction(0)
    return panel(main, name)


def table_with(parent, *headers):
    """The showing table whose columns include these headers."""
    for node in nodes(parent):
        if node.getRoleName() == "table" and showing(node):
            table = node.queryTable()
            names = [table.getColumnDescription(c) for c in range(table.nColumns)]
            if all(h in names for h in headers):
                return node
    return None


def column(table_node, header):
    """One column of a table, top to bottom."""
    table = table_node.queryTable()
    names = [table.getColumnDescription(c) for c in range(table.nColumns)]
    at = names.index(header)
    return [table.getAccessibleAt(r, at).name for r in range(table.nRows)]


def isql(sql, database=None):
    result = subprocess.run(["isql-fb", "-q", "-ch", "UTF8", "-user", "SYSDBA", database or main_db],
                            input=sql, capture_output=True, text=True)
    if result.returncode != 0:
        fail("isql: " + result.stderr)
    return [line.strip() for line in result.stdout.splitlines()
            if line.strip() and not set(line.strip()) <= {"=", " "}]


def add_record(main, name, code, fill=None):
    """A product added in the record editor: name, code 1 and what fill types."""
    press(main, "Dodaj")
    editor = window("Dodaj  ")
    type_into("Dodaj  ", control(editor, "text", "Nazwa"), name)
    type_into("Dodaj  ", control(editor, "text", "KOD 1"), code)
    if fill:
        fill(editor)
    if text_of(control(editor, "text", "Nazwa")) != name:
        fail("the name field holds %r" % text_of(control(editor, "text", "Nazwa")))
    press(editor, "OK")
    closed(editor, "the record editor")


def add_comment(main, title):
    """A comment on the current product, from the comments tab."""
    comments = open_tab(main, "Komentarze", "Komentarze")
    press(comments, "Dodaj")
    editor = window("Dodaj ")
    type_into("Dodaj ", control(editor, "text", "Tytuł notatki"), title)
    press(editor, "OK")
    closed(editor, "the comment editor")
    return comments


def first_start():
    """The first start's notice; the administrator's password it printed."""
    notice = window(" ")
    with open(os.path.join(work, "out.txt"), encoding="utf-8") as printed:
        found = re.search(r"^Hasło: (\S+)$", printed.read(), re.M)
    if not found:
        fail("no administrator password printed")
    press(notice, "OK")
    return found.group(1)


def login(password, who):
    """Logged in from the login window; the main window showing who it is."""
    login_window = window("Tervana")
    type_into("Tervana", control(login_window, "password text", ""), password)
    press(login_window, "Zaloguj")
    main = window("Tervana 5")
    wait_for(lambda: True if any(n.getRoleName() == "label" and n.name == " " + who and showing(n)
                                 for n in nodes(main)) else None, "%r logged in" % who, 20)
    return main


def logout(main):
    press(main, "Wyloguj")
    closed(main, "the main window at logout")
    return window("Tervana")
