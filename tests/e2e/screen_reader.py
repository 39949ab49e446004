#!/usr/bin/python3
"""Reads the real program through the desktop's accessibility bus (AT-SPI),
as a screen reader does, and works exercise 1 through the actions it offers:
the main menu is read out, exercise 1 is opened with "СТАРТ", every plate is
pressed (and must say it is chosen, "выбрана", until it is placed) and then
the slot it belongs to (two of them swapped), "ПРИНЯТЬ" and
"Показать ошибки" are pressed, and each mark must then say "верно" or
"неверно" in its description. Run by screen-reader.sh inside Xvfb and a
session bus of its own."""

import os
import subprocess
import sys

import pyatspi

from e2e_common import TIMEOUT, application_of, descendants, expect, expect_soon, fail, showing, wait_for, window_of


MENU_ITEMS = [
    "Упражнение 1.   Музыкальные инструменты.",
    "Упражнение 2.   Мастера и виды искусства.",
    "Упражнение 3.   Композиторы и их творения.",
    "Упражнение 4.   Художники и их творения.",
    "Упражнение 5.   Музыкальные формы.",
    "Упражнение 6.   Симфонический оркестр.",
    "Упражнение 7.   Кружок «Могучая кучка».",
    "Упражнение 8.   Названия певческих голосов.",
    "Упражнение 9.   Средства музыкальной выразительности.",
    "Упражнение 10.   Виды искусств.",
    "Упражнение 11.   Музыкальные термины.",
    "Упражнение 12.   Русские композиторы.",
]
MENU_BUTTONS = ["СТАРТ", "ВЫХОД", "РЕЗУЛЬТАТЫ", "О ПРОГРАММЕ"]

# Each plate and the picture whose slot it is pressed into. "Труба" and
# "Скрипка" are swapped, so their two slots end up wrong.
PLACEMENTS = [
    ("Орган", "Седьмой инструмент"),
    ("Рояль", "Пятый инструмент"),
    ("Флейта", "Первый инструмент"),
    ("Гобой", "Шестой инструмент"),
    ("Труба", "Третий инструмент"),
    ("Скрипка", "Второй инструмент"),
    ("Виолончель", "Четвёртый инструмент"),
]
SLOT_PREFIX = "Поле для таблички: "
# The marks in slot order, and whether each slot got its right plate.
MARK_VERDICTS = ["верно", "верно", "верно", "верно", "верно", "неверно", "неверно"]


def read_out(window):
    """What a screen reader says of a window: role and name of every shown control."""
    return [(n.getRoleName(), n.name) for n in descendants(window) if showing(n)]


def named(window, role, name):
    for node in descendants(window):
        if node.getRoleName() == role and node.name == name:
            return node
    fail("no %s \"%s\" in \"%s\"" % (role, name, window.name))


def press(node, how="press"):
    action = node.queryAction()
    for i in range(action.nActions):
        if action.getName(i).lower() == how:
            action.doAction(i)
            return
    fail("\"%s\" cannot be %s" % (node.name, "pressed" if how == "press" else how + "d"))


def main(exe):
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    env.pop("QT_QPA_PLATFORM", None)
    program = subprocess.Popen([exe], env=env)
    try:
        app = wait_for("the program on the accessibility bus", application_of(program))
        menu = wait_for("the main menu", window_of(app, lambda name: name == "Sonorix"))
        expect("the main menu's role", menu.getRoleName(), "frame")
        expect_soon("the headings", lambda: [n for r, n in read_out(menu) if r == "label"],
                    ["ИТОГОВАЯ КОНТРОЛЬНАЯ РАБОТА ПО МУЗЫКЕ", "8 КЛАСС"])
        heard = read_out(menu)
        expect("the exercises", [n for r, n in heard if r == "radio button"], MENU_ITEMS)
        expect("the menu buttons", [n for r, n in heard if r == "push button"], MENU_BUTTONS)
        first = named(menu, "radio button", MENU_ITEMS[0])
        if not first.getState().contains(pyatspi.STATE_CHECKED):
            fail("the first exercise is not read as selected")

        press(named(menu, "push button", "СТАРТ"))
        exercise = wait_for("exercise 1", window_of(app, lambda name: name.startswith("Упражнение 1")))
        expect_soon("the heading and the plates", lambda: [n for r, n in read_out(exercise) if r == "label"],
                    ["ОПРЕДЕЛИТЕ, КАК НАЗЫВАЮТСЯ СЛЕДУЮЩИЕ МУЗЫКАЛЬНЫЕ ИНСТРУМЕНТЫ:"] + [p for p, _ in PLACEMENTS])
        heard = read_out(exercise)
        expect("the pictures", len([n for r, n in heard if r == "image"]), 7)
        expect("the slots", len([n for r, n in heard if n.startswith(SLOT_PREFIX)]), 7)
        expect("hidden marks", [n for r, n in heard if r == "check box"], [])

        for plate, picture in PLACEMENTS:
            plate_node = named(exercise, "label", plate)
            before = plate_node.queryComponent().getPosition(pyatspi.WINDOW_COORDS)
            press(plate_node)
            # The chosen plate says so until it is placed.
            expect_soon("\"%s\" chosen" % plate, lambda: plate_node.description, "выбрана")
            press(named(exercise, "push button", SLOT_PREFIX + picture))
            wait_for("\"%s\" to move" % plate,
                     lambda: True if plate_node.queryComponent().getPosition(pyatspi.WINDOW_COORDS) != before
                     else None)
            expect_soon("\"%s\" placed" % plate, lambda: plate_node.description, "")

        press(named(exercise, "push button", "ПРИНЯТЬ"))
        report = wait_for("the report", window_of(app, lambda name: name == "Отчёт по упражнению 1"))
        expect_soon("the report", lambda: [n for r, n in read_out(report) if r == "label"],
                    ["ВЕРНЫХ ОТВЕТОВ", "5", "НЕВЕРНЫХ ОТВЕТОВ", "2"])

        press(named(report, "push button", "Показать ошибки"))
        def shown_marks():
            return sorted((n for n in descendants(exercise) if n.getRoleName() == "check box" and showing(n)),
                          key=lambda n: n.name)
        expect_soon("the marks' descriptions", lambda: [n.description for n in shown_marks()], MARK_VERDICTS)
        marks = shown_marks()
        for mark, verdict in zip(marks, MARK_VERDICTS):
            ticked = mark.getState().contains(pyatspi.STATE_CHECKED)
            if ticked != (verdict == "верно"):
                fail("\"%s\" says %s but is %s" % (mark.name, verdict, "ticked" if ticked else "not ticked"))

        # The scheme of "Тема с вариациями" is read with its subscripts as numbers.
        press(named(menu, "radio button", MENU_ITEMS[4]), "toggle")
        press(named(menu, "push button", "СТАРТ"))
        forms = wait_for("exercise 5", window_of(app, lambda name: name.startswith("Упражнение 5")))
        schemes = ["AB", "Т, Т один, Т два, Т три, Т четыре", "ABA", "ABACADA"]
        expect_soon("the schemes", lambda: [n for r, n in read_out(forms) if r == "label" and n in schemes], schemes)

        press(named(menu, "push button", "ВЫХОД"))
        # A result and answers are in the run: it asks first, and "Да" ends it.
        question = wait_for("the question before the end", lambda: next(
            (w for w in app if w is not None and w.getRoleName() in ("alert", "dialog") and showing(w)), None))
        yes = wait_for("the question's \"Да\"", lambda: next(
            (n for n in descendants(question) if n.getRoleName() == "push button" and n.name.replace("&", "") == "Да"),
            None))
        press(yes)
        try:
            code = program.wait(timeout=TIMEOUT)
        except subprocess.TimeoutExpired:
            fail("the program did not end on ВЫХОД")
        expect("the exit code", code, 0)
        print("screen reader: ok (menu, exercise 1, report and marks, exercise 5's schemes read through AT-SPI)")
    finally:
        if program.poll() is None:
            program.kill()


if __name__ == "__main__":
    main(sys.argv[1])
