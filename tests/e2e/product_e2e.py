#!/usr/bin/python3
"""Drives the real program through its accessibility tree (AT-SPI) under a
virtual X server: first start on fresh local databases, a failed and a good
login, two products added in the record editor (one with group 2 added to
and picked from its dictionary), an object with a description
and a picture from a file added on the objects tab, a document stored and
opened, a link, a comment and the metric added to one, the quick search finding one
of them by its code, logout back to the login window. Checks the databases
and the event log afterwards with isql. Screenshots go to the shots folder.

run_e2e.sh sets up the X server, the session bus and the environment."""

import os
import re
import subprocess
import sys
import time

import pyatspi

program, shots = sys.argv[1], sys.argv[2]
work = os.environ["E2E_WORK"]
main_db = os.path.join(os.environ["TERVANA_DATA_DIR"], "quorixsoft/tvk51s/bazy/tvk5.fdb")
proc = None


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


def control(parent, role, name):
    for node in nodes(parent):
        if node.getRoleName() == role and node.name == name and showing(node):
            return node
    fail("no %s %r in %r" % (role, name, parent.name))


def press(parent, name):
    control(parent, "push button", name).queryAction().doAction(0)


def controls(parent, role, name):
    """Every showing control of that role and name, in the tree's order."""
    return [node for node in nodes(parent) if node.getRoleName() == role and node.name == name and showing(node)]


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


def type_into(window_title, field, text):
    """Real key strokes into the field: focus its window, then the field.

    xdotool types a letter missing from the keyboard map (ł, ś) by remapping a
    spare key code for it, and on a loaded machine that key is sometimes lost
    before the program sees it; an empty field that then holds something else
    is emptied and typed again, twice at most."""
    retry = field.getRoleName() != "password text" and text_of(field) == ""
    for attempt in range(3):
        subprocess.run(["xdotool", "windowfocus", "--sync", x_window(window_title)], check=True)
        field.queryComponent().grabFocus()
        wait_for(lambda: field if field.getState().contains(pyatspi.STATE_FOCUSED) else None,
                 "focus in a field of %r" % window_title, 10)
        subprocess.run(["xdotool", "type", "--delay", "40", text], check=True)
        if not retry or text_of(field) == text or attempt == 2:
            return
        key("ctrl+a")
        key("BackSpace")


def key(name):
    subprocess.run(["xdotool", "key", "--clearmodifiers", name], check=True)


def text_of(field):
    t = field.queryText()
    return t.getText(0, t.characterCount)


def screenshot(title, name):
    time.sleep(1)
    subprocess.run(["import", "-window", x_window(title), os.path.join(shots, name)], check=True)


def grid_names(main):
    """The Nazwa column of the product grid, top to bottom."""
    for node in nodes(main):
        if node.getRoleName() == "table" and showing(node) and node.childCount > 0:
            table = node.queryTable()
            headers = [table.getColumnDescription(c) for c in range(table.nColumns)]
            if "Nazwa" in headers and "Symbol 1" in headers:  # not the objects' grid
                column = headers.index("Nazwa")
                return [table.getAccessibleAt(r, column).name for r in range(table.nRows)]
    fail("no product grid")


def isql(sql):
    result = subprocess.run(["isql-fb", "-q", "-ch", "UTF8", "-user", "SYSDBA", main_db],
                            input=sql, capture_output=True, text=True)
    if result.returncode != 0:
        fail("isql: " + result.stderr)
    return [line.strip() for line in result.stdout.splitlines()
            if line.strip() and not set(line.strip()) <= {"=", " "}]


def button_beside(parent, field):
    """The nearest push button right of a field on its line (a record editor field's own button)."""
    fx, fy, fw, fh = extents(field)
    beside = []
    for node in nodes(parent):
        if node.getRoleName() == "push button" and showing(node):
            x, y, w, h = extents(node)
            if x >= fx + fw - 2 and abs((y + h / 2) - (fy + fh / 2)) < 6:
                beside.append((x, node))
    if not beside:
        fail("no button beside the field %r" % field.name)
    return min(beside, key=lambda b: b[0])[1]


def extents(node):
    e = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return e.x, e.y, e.width, e.height


def pick_new_group2(editor, group):
    """Group 2 from its dictionary: a new entry added there, then picked."""
    button_beside(editor, control(editor, "text", "Grupa 2")).queryAction().doAction(0)
    dictionary = window("ZGrupa 2")
    press(dictionary, "dodaj")
    entry = window("Dodaj")
    type_into("Dodaj", control(entry, "text", "Grupa 2"), group)
    screenshot("Dodaj", "dictionary-entry-editor.png")
    press(entry, "OK")
    wait_for(lambda: None if showing(entry) else True, "the dictionary entry editor to close")
    screenshot("ZGrupa 2", "dictionary-grouped-e2e.png")
    press(dictionary, "OK")
    wait_for(lambda: None if showing(dictionary) else True, "the dictionary window to close")


def add_product(main, name, code, group2=None):
    press(main, "Dodaj")
    editor = window("Dodaj  ")
    type_into("Dodaj  ", control(editor, "text", "Nazwa"), name)
    type_into("Dodaj  ", control(editor, "text", "KOD 1"), code)
    if group2:
        pick_new_group2(editor, group2)
        if text_of(control(editor, "text", "Grupa 2")) != group2:
            fail("the group 2 field holds %r" % text_of(control(editor, "text", "Grupa 2")))
    if text_of(control(editor, "text", "Nazwa")) != name:
        fail("the name field holds %r" % text_of(control(editor, "text", "Nazwa")))
    if not os.path.exists(os.path.join(shots, "record-editor.png")):
        screenshot("Dodaj  ", "record-editor.png")
    press(editor, "OK")
    wait_for(lambda: None if showing(editor) else True, "the record editor to close")


def isql_photos(sql):
    photo_db = os.path.join(os.path.dirname(main_db), "fotobase.fdb")
    result = subprocess.run(["isql-fb", "-q", "-ch", "UTF8", "-user", "SYSDBA", photo_db],
                            input=sql, capture_output=True, text=True)
    if result.returncode != 0:
        fail("isql: " + result.stderr)
    return [line.strip() for line in result.stdout.splitlines()
            if line.strip() and not set(line.strip()) <= {"=", " "}]


def add_object(main, name, description):
    """An object with a picture from a file, through the objects tab's windows."""
    picture = os.path.join(work, "czesc.jpg")
    subprocess.run(["convert", "-size", "800x600", "gradient:steelblue-khaki", picture], check=True)
    add_buttons = controls(main, "push button", "Dodaj")
    if len(add_buttons) != 2:
        fail("expected the product's and the objects' Dodaj, found %d" % len(add_buttons))
    add_buttons[1].queryAction().doAction(0)
    editor = window(" Dodaj obiekt")
    type_into(" Dodaj obiekt", control(editor, "text", "Nazwa"), name)
    type_into(" Dodaj obiekt", control(editor, "text", "Opis"), description)
    controls(editor, "push button", "Dodaj / zmień")[0].queryAction().doAction(0)
    loader = window("qqq")
    press(loader, "Ładuj z pliku")
    window("Wybierz zdjęcie")
    subprocess.run(["xdotool", "windowfocus", "--sync", x_window("Wybierz zdjęcie")], check=True)
    subprocess.run(["xdotool", "type", "--delay", "20", picture], check=True)
    key("Return")
    wait_for(lambda: None if x_window_exists("Wybierz zdjęcie") else True, "the file dialog to close")
    screenshot("qqq", "photo-loader.png")
    press(loader, "OK")
    wait_for(lambda: None if showing(loader) else True, "the photo loader to close")
    screenshot(" Dodaj obiekt", "object-editor-new.png")
    press(editor, "OK")
    wait_for(lambda: None if showing(editor) else True, "the object editor to close")


def x_window_exists(title):
    pattern = "^" + re.escape(title) + "$"
    return bool(subprocess.run(["xdotool", "search", "--onlyvisible", "--name", pattern],
                               capture_output=True, text=True).stdout.split())


def panel(parent, name):
    """A tab's contents, found by its accessible name."""
    return wait_for(lambda: next((n for n in nodes(parent) if n.name == name and showing(n)), None),
                    "the panel %r" % name, 10)


def open_tab(main, title, name):
    control(main, "page tab", title).queryAction().doAction(0)
    return panel(main, name)


def documents(main):
    """A stored document opened, a link, a comment and the metric edited on
    the current product, with screenshots of the tabs and the two editors."""
    document = os.path.join(work, "instrukcja montażu.txt")
    with open(document, "w", encoding="utf-8") as f:
        f.write("Dokręcić śruby momentem 25 Nm.\n")
    files = open_tab(main, "Magazyn dokumentów / plików ", "Magazyn dokumentów")
    press(files, "Dodaj")
    loader = window("Nazwa")
    press(loader, "Wyszukaj plik do zapisu")
    window("Open")
    subprocess.run(["xdotool", "windowfocus", "--sync", x_window("Open")], check=True)
    subprocess.run(["xdotool", "type", "--delay", "20", document], check=True)
    key("Return")
    wait_for(lambda: True if any(n.name == "Plik instrukcja montażu.txt gotowy do zapisu" for n in nodes(loader))
             else None, "the chosen file in the loader")
    press(loader, "<- nazwa  pliku")
    type_into("Nazwa", control(loader, "text", "Uwagi"), "stanowisko 3")
    screenshot("Nazwa", "file-loader.png")
    press(loader, "OK")
    wait_for(lambda: None if showing(loader) else True, "the file loader to close")
    press(files, "Uruchom plik")
    opened = os.path.join(work, "opened.txt")
    wait_for(lambda: True if os.path.exists(opened) else None, "the desktop's opener to be called")
    with open(opened, encoding="utf-8") as f:
        target = f.read().strip()
    if not target.endswith("/quorix_temporary/instrukcja%20monta%C5%BCu.txt") and \
            not target.endswith("/quorix_temporary/instrukcja montażu.txt"):
        fail("the opener got %r" % target)
    screenshot("Tervana 5", "files-tab.png")

    links = open_tab(main, "Linki do stron, dokumentów, plików, katalogów", "Linki")
    press(links, "Dodaj")
    editor = window(" Dodaj obiekt")
    type_into(" Dodaj obiekt", control(editor, "text", "Nazwa"), "Karta katalogowa")
    type_into(" Dodaj obiekt", control(editor, "text", "Link"), "https://www.example.com/karta")
    screenshot(" Dodaj obiekt", "link-editor.png")
    press(editor, "OK")
    wait_for(lambda: None if showing(editor) else True, "the link editor to close")
    screenshot("Tervana 5", "links-tab.png")

    comments = open_tab(main, "Komentarze", "Komentarze")
    press(comments, "Dodaj")
    editor = window("Dodaj ")
    type_into("Dodaj ", control(editor, "text", "Tytuł notatki"), "Zmiana dostawcy")
    press(editor, "OK")
    wait_for(lambda: None if showing(editor) else True, "the comment editor to close")
    screenshot("Tervana 5", "comments-tab.png")

    metric = open_tab(main, " Metryka produktu dla systemu Vantor OEE  ", "Metryka")
    press(metric, "Edytuj metrykę")
    editor = window("Edytuj  ")
    type_into("Edytuj  ", control(editor, "text", "OCC"), "42")
    press(editor, "OK")
    wait_for(lambda: None if showing(editor) else True, "the metric editor to close")
    screenshot("Tervana 5", "metric-tab.png")


def opener_stand_in():
    """The desktop's opener for this run: records what it was asked to open."""
    folder = os.path.join(work, "bin")
    os.makedirs(folder, exist_ok=True)
    script = os.path.join(folder, "xdg-open")
    with open(script, "w") as f:
        f.write("#!/bin/sh\nprintf '%%s\\n' \"$1\" > %s\n" % os.path.join(work, "opened.txt"))
    os.chmod(script, 0o755)
    env = dict(os.environ)
    env["PATH"] = folder + os.pathsep + env["PATH"]
    env["TMPDIR"] = os.path.join(work, "tmp")
    os.makedirs(env["TMPDIR"], exist_ok=True)
    return env


def main():
    global proc
    os.makedirs(shots, exist_ok=True)
    out = open(os.path.join(work, "out.txt"), "w")
    proc = subprocess.Popen([program], stdout=out, stderr=subprocess.STDOUT, env=opener_stand_in())

    # First start: the databases and the administrator, password shown once.
    notice = window(" ")
    with open(os.path.join(work, "out.txt"), encoding="utf-8") as printed:
        found = re.search(r"^Hasło: (\S+)$", printed.read(), re.M)
    if not found:
        fail("no administrator password printed")
    password = found.group(1)
    press(notice, "OK")

    login = window("Tervana")
    screenshot("Tervana", "login-window.png")
    field = control(login, "password text", "")
    type_into("Tervana", field, "wrong")
    key("Return")
    wait_for(lambda: True if text_of(field) == "" else None, "the password field emptied after a failed login")
    if application() is None or not showing(login):
        fail("the login window went away after a wrong password")
    type_into("Tervana", field, password)
    press(login, "Zaloguj")

    main_window = window("Tervana 5")
    control(main_window, "label", " Administrator ")
    add_product(main_window, "Wałek e2e", "590111")
    add_product(main_window, "Śruba e2e", "590222", "Złączne e2e")
    wait_for(lambda: True if sorted(grid_names(main_window)) == ["Wałek e2e", "Śruba e2e"] else None,
             "both products in the grid")
    add_object(main_window, "Instrukcja e2e", "Toczenie ^ostrożnie^")
    wait_for(lambda: True if any(n.name == "Instrukcja e2e" for n in nodes(main_window, True)) else None,
             "the new object in the objects tab")
    screenshot("Tervana 5", "objects-tab-e2e.png")
    # The product tab shows the current product in the information grid.
    product_tab = control(main_window, "page tab", "Produkt")
    product_tab.queryAction().doAction(0)
    screenshot("Tervana 5", "main-window.png")
    documents(main_window)
    control(main_window, "page tab", "Produkt").queryAction().doAction(0)

    press(main_window, "Szybkie szukanie [F4]")
    code_window = window("wprowadz kod")
    type_into("wprowadz kod", control(code_window, "text", ""), "590222")
    screenshot("wprowadz kod", "code-entry.png")
    key("Return")
    wait_for(lambda: True if grid_names(main_window) == ["Śruba e2e"] else None,
             "the quick search listing only the product with code 590222")

    press(main_window, "Wyloguj")
    wait_for(lambda: None if showing(main_window) else True, "the main window to close at logout")
    window("Tervana")
    proc.terminate()
    try:
        proc.wait(20)
    except subprocess.TimeoutExpired:
        proc.kill()
        proc.wait()

    rows = isql("select nazwa, bkod1 from p_prod order by id;")
    if [r.split() for r in rows[1:]] != [["Wałek", "e2e", "590111"], ["Śruba", "e2e", "590222"]]:
        fail("products stored: %r" % rows)
    rows = isql("select grupa2 from p_prod where nazwa = 'Śruba e2e';\n"
                "select count(*) from slownikex where typ = 2 and fraza = 'Złączne e2e';")
    if len(rows) != 4 or rows[1] != "Złączne e2e" or rows[3] != "1":
        fail("group 2 from the dictionary: %r" % rows)
    counts = [r for r in isql("select count(*) from log1 where te = 1 and ev = 'Logowanie';\n"
                              "select count(*) from log1 where ev starting with 'Dodanie produktu ';")
              if r.isdigit()]
    if counts != ["1", "2"]:
        fail("expected one login and two additions in the log, found %r" % counts)
    objects = isql("select gid1, nazwa from p_objekt;")
    if len(objects) != 2 or objects[1].split()[1:] != ["Instrukcja", "e2e"] or int(objects[1].split()[0]) <= 0:
        fail("objects stored: %r" % objects)
    gid = objects[1].split()[0]
    described = isql("select cast(stxt as varchar(100)) from p_objekt;")
    if described[1:] != ["Toczenie ^ostrożnie^"]:
        fail("the object's description: %r" % described)
    pictures = isql_photos("select idp, id1, rozmiar from fotografie;")
    if len(pictures) != 2 or pictures[1].split()[:2] != ["1", gid] or int(pictures[1].split()[2]) <= 0:
        fail("pictures stored: %r" % pictures)
    added = [r for r in isql("select count(*) from log1 where ev = 'Dodanie opisu Instrukcja e2e';") if r.isdigit()]
    if added != ["1"]:
        fail("expected the object's addition in the log, found %r" % added)
    files_db = os.path.join(os.path.dirname(main_db), "bazaplikow.fdb")
    stored = subprocess.run(["isql-fb", "-q", "-ch", "UTF8", "-user", "SYSDBA", files_db],
                            input="select orgfilename, rozmiar from pliki;", capture_output=True, text=True).stdout
    if "instrukcja montażu.txt" not in stored:
        fail("the document stored: %r" % stored)
    rows = isql("select count(*) from p_linki;\nselect count(*) from p_comment;\n"
                "select g_occ from p_prod where nazwa = 'Śruba e2e' or nazwa = 'Wałek e2e';")
    if [r for r in rows if r.isdigit()][:2] != ["1", "1"] or "42" not in rows:
        fail("link, comment and metric stored: %r" % rows)
    events = isql("select ev from log1 where te in (2, 3, 4) order by id;")
    for wanted in ("Dodawanie pliku", "Uruchomienie pliku", "Edycja metryki"):
        if not any(e.startswith(wanted) for e in events):
            fail("no %r in the log: %r" % (wanted, events))
    print("e2e products: ok")


main()
