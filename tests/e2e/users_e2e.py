#!/usr/bin/python3
"""Drives the real program through its accessibility tree (AT-SPI) under a
virtual X server: first start on fresh local databases, the administrator
adds a product and, in Administracja, "Personel ", a user with a password
and two permissions ("Uprawnienia do plików i linków poziom 1" and
"Dodawanie komentarzy"); the user logs in with that password and gets
neither edit mode nor the administration, file level 1, and may still
comment; the administrator's log viewer lists the user's login. Checks the
stored user, the hashed password, the permissions and the log with isql.
Screenshots go to the shots folder.

run_e2e.sh sets up the X server, the session bus and the environment."""

import subprocess
import sys

import pyatspi
from e2e_common import (add_comment, add_record, application, closed, column, control, controls, extents, fail,
                        first_start, focus, isql, key, login, logout, nodes, press, screenshot, screenshot_of,
                        showing, start, stop, table_with, type_into, wait_for, window)

program, shots = sys.argv[1], sys.argv[2]

SURNAME, FIRST_NAME, PASSWORD = "Nowak", "Jan", "Tajne-e2e-7"
WHO = SURNAME + " " + FIRST_NAME
GRANTED = ["Uprawnienia do plików i linków poziom 1", "Dodawanie komentarzy"]
ADMINISTRATOR = "Administrator "


def visible_windows():
    return subprocess.run(["xdotool", "search", "--onlyvisible", "--classname", "tervana"],
                          capture_output=True, text=True).stdout.split()


def admin_item(main, position):
    """An item of the Administracja menu, by its place in the menu. Qt keeps
    pop-up menus out of the accessibility tree, so the menu is worked with
    the keys, as a keyboard user would."""
    before = len(visible_windows())
    press(main, "Administracja")
    wait_for(lambda: True if len(visible_windows()) > before else None, "the Administracja menu", 10)
    for _ in range(position + 1):
        key("Down")
    key("Return")


def user_bar(main):
    """The texts of the logged-in user's line: name, categories, file level, buttons."""
    name = next(n for n in nodes(main) if n.getRoleName() == "label" and n.name.startswith(" ") and showing(n)
                and n.name.strip() in (WHO, ADMINISTRATOR.strip()))
    top = extents(name)[1]
    line = [n for n in nodes(main) if showing(n) and n.getRoleName() in ("label", "push button")
            and abs(extents(n)[1] - top) < 8]
    return sorted(line, key=lambda n: extents(n)[0])


def file_level(main):
    levels = [n.name for n in user_bar(main) if n.getRoleName() == "label" and n.name.isdigit()]
    if len(levels) != 1:
        fail("no single file level on the user's line: %r" % [n.name for n in user_bar(main)])
    return levels[0]


def product_buttons(main):
    return [name for name in ("Dodaj", "Edytuj", "Klonuj", "Usuń") if controls(main, "push button", name)]


def add_user(main):
    """Personel: the user added with a password, then the two permissions
    ticked in the permission editor that opens for the new user."""
    admin_item(main, 0)
    users = window("Users")
    press(users, "Dodaj")
    editor = window("Dodaj  użytkownika")
    type_into("Dodaj  użytkownika", control(editor, "text", "Nazwisko"), SURNAME)
    type_into("Dodaj  użytkownika", control(editor, "text", "Imie"), FIRST_NAME)
    press(editor, "Hasło")
    twice = window("Nowe Hasło")
    type_into("Nowe Hasło", control(twice, "password text", "Nowe Hasło"), PASSWORD)
    type_into("Nowe Hasło", control(twice, "password text", "Jeszcze raz nowe Hasło"), PASSWORD)
    press(twice, "OK")
    closed(twice, "the new password window")
    wait_for(lambda: True if any(n.getRoleName() == "label" and n.name and set(n.name) == {"#"}
                                 for n in nodes(editor)) else None, "the password's mask in the user editor", 10)
    screenshot("Dodaj  użytkownika", "user-editor-e2e.png")
    press(editor, "OK")
    closed(editor, "the user editor")

    rights = window("Uprawnienia")
    control(rights, "label", "Uprawnienia dla : " + WHO)
    tick(rights, GRANTED)
    screenshot("Uprawnienia", "permissions-e2e.png")
    press(rights, "OK")
    closed(rights, "the permission editor")

    listed = table_with(users, "Nazwisko", "Imie")
    wait_for(lambda: True if (SURNAME, FIRST_NAME) in zip(column(listed, "Nazwisko"), column(listed, "Imie"))
             else None, "the new user in the list")
    screenshot("Users", "users-admin-e2e.png")
    press(users, "Anuluj")
    closed(users, "the user administration")


def tick(rights, wanted):
    """The wanted permissions ticked with the space bar, each reached with the
    arrow keys from the top of the list; every other one stays unticked."""
    permissions = next(n for n in nodes(rights) if n.getRoleName() == "list" and showing(n))
    items = [permissions.getChildAtIndex(i) for i in range(permissions.childCount)]
    names = [item.name for item in items]
    focus("Uprawnienia", permissions)
    for name in wanted:
        key("Home")
        for _ in range(names.index(name)):
            key("Down")
        key("space")
    ticked = lambda: [item.name for item in items if item.getState().contains(pyatspi.STATE_CHECKED)]
    wait_for(lambda: True if ticked() == wanted else None, "exactly %r ticked" % wanted, 10)


def log_rows():
    """The log viewer's rows as (user, event); the viewer has no caption."""
    def find():
        app = application()
        for i in range(app.childCount):
            w = app.getChildAtIndex(i)
            if w is not None and showing(w) and w.name == "":
                grid = table_with(w, "Użytkownik", "Zdarzenie")
                if grid is not None:
                    return w, grid
        return None
    return wait_for(find, "the log viewer")


def main():
    start(program, shots)
    password = first_start()
    main_window = login(password, ADMINISTRATOR)
    names = [n.name for n in user_bar(main_window)]
    if file_level(main_window) != "2" or "Administracja" not in names or "Wyłacz tryb edycji" not in names:
        fail("the administrator's line: %r" % names)
    if product_buttons(main_window) != ["Dodaj", "Edytuj", "Klonuj", "Usuń"]:
        fail("the administrator's product buttons: %r" % product_buttons(main_window))
    add_record(main_window, "Wałek e2e", "590111")
    add_user(main_window)
    logout(main_window)

    # The user's own login: no edit mode, no administration, file level 1, comments allowed.
    main_window = login(PASSWORD, WHO)
    names = [n.name for n in user_bar(main_window)]
    if file_level(main_window) != "1" or {"Administracja", "Wyłacz tryb edycji", "Załącz tryb edycji"} & set(names):
        fail("the user's line: %r" % names)
    if product_buttons(main_window):
        fail("the user without edit rights sees %r" % product_buttons(main_window))
    comments = add_comment(main_window, "Uwaga Nowaka")
    wait_for(lambda: True if "Uwaga Nowaka" in column(table_with(comments, "Tytuł notatki"), "Tytuł notatki")
             else None, "the user's comment in the list")
    if controls(comments, "push button", "Usuń"):
        fail("the user without edit rights may delete comments")
    logout(main_window)

    main_window = login(password, ADMINISTRATOR)
    admin_item(main_window, 2)
    viewer, grid = log_rows()
    logged = list(zip(column(grid, "Użytkownik"), column(grid, "Zdarzenie")))
    if (WHO, "Logowanie") not in logged or logged.count((ADMINISTRATOR, "Logowanie")) != 2:
        fail("the log viewer lists %r" % logged)
    screenshot_of(viewer, "log-viewer-e2e.png")
    key("Escape")
    closed(viewer, "the log viewer")
    logout(main_window)
    stop()

    rows = isql("select id, pass from personel where nazwisko = '%s' and imie = '%s';" % (SURNAME, FIRST_NAME))
    if len(rows) != 2:
        fail("the user stored: %r" % rows)
    user_id, stored = rows[1].split()
    if not stored or PASSWORD.upper() in stored.upper() or stored.upper() == PASSWORD.upper():
        fail("the password is stored as %r" % stored)
    keys = isql("select dkey from uprawnienia where idusera = %s;" % user_id)
    granted = [i + 1 for i, c in enumerate(keys[1][:30]) if c == "."] if len(keys) == 2 else None
    if granted != [7, 9] or set(keys[1][:30]) != {".", ","}:
        fail("the permissions stored: %r" % keys)
    comments = isql("select c.nazwa from p_comment c join p_prod p on p.id = c.id_p where p.nazwa = 'Wałek e2e';")
    if comments[1:] != ["Uwaga Nowaka"]:
        fail("the comment stored: %r" % comments)
    logins = [r for r in isql("select count(*) from log1 where te = 1 and ev = 'Logowanie' and usr = '%s';" % WHO)
              if r.isdigit()]
    if logins != ["1"]:
        fail("expected one login of %r in the log, found %r" % (WHO, logins))
    print("e2e users: ok")


main()
