#!/usr/bin/python3
"""Drives the real program through its accessibility tree (AT-SPI) under a
virtual X server: first start on fresh local databases, a failed and a good
login, two products added in the record editor (one with group 2 added to
and picked from its dictionary), an object with a description
and a picture from a file added on the objects tab, a document stored and
opened, a link, a comment and the metric added to one, the filter box
listing only the product of that group 2 and "Usuń filtry" listing both
again, the find box moving the grid's current row to a product found by the
start of its name, the quick search finding one of them by its code, logout
back to the login window. Checks the databases and the event log afterwards
with isql. Screenshots go to the shots folder.

run_e2e.sh sets up the X server, the session bus and the environment."""

import os
import subprocess
import sys

import pyatspi
from e2e_common import (add_comment, add_record, application, choose, closed, column, control, controls, extents,
                        fail, first_start, isql, key, logout, main_db, nodes, open_tab, press, right_of, screenshot,
                        screenshot_of, showing, start, stop, table_with, text_of, type_into, wait_for, window,
                        work, x_property, x_window, x_window_exists)

program, shots = sys.argv[1], sys.argv[2]


def grid_names(main):
    """The Nazwa column of the product grid, top to bottom."""
    grid = product_grid(main)
    if grid is None:
        fail("no product grid")
    return column(grid, "Nazwa")


def product_grid(main):
    return table_with(main, "Nazwa", "Symbol 1")  # not the objects' grid


def pick_new_group2(editor, group):
    """Group 2 from its dictionary: a new entry added there, then picked."""
    right_of(editor, control(editor, "text", "Grupa 2")).queryAction().doAction(0)
    dictionary = window("ZGrupa 2")
    press(dictionary, "dodaj")
    entry = window("Dodaj")
    type_into("Dodaj", control(entry, "text", "Grupa 2"), group)
    screenshot("Dodaj", "dictionary-entry-editor.png")
    press(entry, "OK")
    closed(entry, "the dictionary entry editor")
    screenshot("ZGrupa 2", "dictionary-grouped-e2e.png")
    press(dictionary, "OK")
    closed(dictionary, "the dictionary window")


def add_product(main, name, code, group2=None):
    def fill(editor):
        if group2:
            pick_new_group2(editor, group2)
            if text_of(control(editor, "text", "Grupa 2")) != group2:
                fail("the group 2 field holds %r" % text_of(control(editor, "text", "Grupa 2")))
        if not os.path.exists(os.path.join(shots, "record-editor.png")):
            screenshot("Dodaj  ", "record-editor.png")
    add_record(main, name, code, fill)


def choose_file(title, path):
    """A file dialog answered with the whole path typed into its name field."""
    dialog = window(title)
    field = wait_for(lambda: next((n for n in nodes(dialog) if n.getRoleName() == "text" and showing(n)
                                   and n.getState().contains(pyatspi.STATE_FOCUSED)), None),
                     "the name field of %r" % title, 20)
    type_into(title, field, path)
    key("Return")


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
    choose_file("Wybierz zdjęcie", picture)
    wait_for(lambda: None if x_window_exists("Wybierz zdjęcie") else True, "the file dialog to close")
    screenshot("qqq", "photo-loader.png")
    press(loader, "OK")
    closed(loader, "the photo loader")
    screenshot(" Dodaj obiekt", "object-editor-new.png")
    press(editor, "OK")
    closed(editor, "the object editor")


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
    choose_file("Open", document)
    wait_for(lambda: True if any(n.name == "Plik instrukcja montażu.txt gotowy do zapisu" for n in nodes(loader))
             else None, "the chosen file in the loader")
    press(loader, "<- nazwa  pliku")
    type_into("Nazwa", control(loader, "text", "Uwagi"), "stanowisko 3")
    screenshot("Nazwa", "file-loader.png")
    press(loader, "OK")
    closed(loader, "the file loader")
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
    closed(editor, "the link editor")
    screenshot("Tervana 5", "links-tab.png")

    add_comment(main, "Zmiana dostawcy")
    screenshot("Tervana 5", "comments-tab.png")

    metric = open_tab(main, " Metryka produktu dla systemu Vantor OEE  ", "Metryka")
    press(metric, "Edytuj metrykę")
    editor = window("Edytuj  ")
    type_into("Edytuj  ", control(editor, "text", "OCC"), "42")
    press(editor, "OK")
    closed(editor, "the metric editor")
    screenshot("Tervana 5", "metric-tab.png")


def filter_and_find(main, group2, member):
    """The filter box narrows the list to the product of one group 2 and
    "Usuń filtry" brings the others back; the find box then moves the
    grid's current row to a product found by the start of its name and
    stays on top of the main window."""
    everything = sorted(grid_names(main))
    press(main, "Filtruj")
    box = window("Filtr")
    # The first condition's line: negation, column, operator, then the value.
    first_line = sorted(combo_boxes(box), key=lambda c: (extents(c)[1], extents(c)[0]))[:3]
    choose(first_line[1], "Grupa 2")
    if first_line[2].name != "Równy":
        fail("the filter's first operator is %r" % first_line[2].name)
    value = right_of(box, first_line[2], "text")
    type_into("Filtr", value, group2)
    screenshot("Filtr", "filter-box-e2e.png")
    press(box, "Filtruj")
    wait_for(lambda: True if grid_names(main) == [member] else None,
             "the filter listing only the product of group 2 %r" % group2)
    press(box, "zamknij")
    closed(box, "the filter box")
    described = control(main, "push button", "Filtruj").description
    if described != ' = [ Grupa 2 Równy "%s" ]' % group2:
        fail("the filter button describes %r" % described)
    press(main, "Usuń filtry")
    wait_for(lambda: True if sorted(grid_names(main)) == everything else None, "every product after Usuń filtry")

    names = grid_names(main)
    target = 1  # away from the first row, where the search starts
    press(main, "Szukaj")
    finder = window("Szukaj")
    type_into("Szukaj", control(finder, "text", ""), names[target][:3].lower())
    prefix = control(finder, "radio button", "Szukaj części frazy (od początku)")
    prefix.queryAction().doAction(0)
    wait_for(lambda: True if prefix.getState().contains(pyatspi.STATE_CHECKED) else None, "the prefix mode chosen")
    press(finder, "|<")
    wait_for(lambda: True if current_row(main) == 0 else None, "the first product current")
    press(finder, "Następny")
    wait_for(lambda: True if current_row(main) == target else None, "the grid moved to %r" % names[target])
    if not showing(finder) or "_NET_WM_STATE_ABOVE" not in x_property(x_window("Szukaj"), "_NET_WM_STATE"):
        fail("the find box is not kept on top after it moved the grid")
    screenshot_of(main, "find-box-e2e.png")
    press(finder, "X")
    closed(finder, "the find box")


def combo_boxes(parent):
    return [n for n in nodes(parent) if n.getRoleName() == "combo box" and showing(n)]


def current_row(main):
    rows = product_grid(main).queryTable().getSelectedRows()
    return rows[0] if len(rows) == 1 else None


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
    start(program, shots, opener_stand_in())
    # First start: the databases and the administrator, password shown once.
    password = first_start()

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
    filter_and_find(main_window, "Złączne e2e", "Śruba e2e")

    press(main_window, "Szybkie szukanie [F4]")
    code_window = window("wprowadz kod")
    type_into("wprowadz kod", control(code_window, "text", ""), "590222")
    screenshot("wprowadz kod", "code-entry.png")
    key("Return")
    wait_for(lambda: True if grid_names(main_window) == ["Śruba e2e"] else None,
             "the quick search listing only the product with code 590222")

    logout(main_window)
    stop()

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
    pictures = isql("select idp, id1, rozmiar from fotografie;",
                    os.path.join(os.path.dirname(main_db), "fotobase.fdb"))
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
