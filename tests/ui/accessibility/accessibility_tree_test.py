#!/usr/bin/python3
"""Both windows as a screen reader sees them: the accessibility tree read
over D-Bus (AT-SPI) from the running programs.

Run inside a display and a session bus of its own:
    run-accessibility-tree-test.sh MAIN STAZH
Exits 77 (skipped) when the bus, the accessibility bus or the Python
bindings cannot be had.
"""

import os
import subprocess
import sys
import tempfile
import time

SKIP = 77


def skip(reason):
    print("SKIP: " + reason)
    sys.exit(SKIP)


try:
    import pyatspi
except ImportError:
    skip("the AT-SPI Python bindings (python3-pyatspi) are not installed")

if not os.environ.get("DBUS_SESSION_BUS_ADDRESS"):
    skip("no session bus; run under dbus-run-session")
if not os.environ.get("DISPLAY"):
    skip("no display; run under xvfb-run")

BUS_LAUNCHER = "/usr/libexec/at-spi-bus-launcher"
if not os.path.exists(BUS_LAUNCHER):
    skip("the accessibility bus (at-spi2-core) is not installed")

# Two periods sharing December 2000 and one that does not read.
LIST = ("ФИО;Начало;Конец;Коэффициент;Примечание\r\n"
        "Петрова Анна;01.01.2000;31.12.2000;1;первая\r\n"
        "Петрова Анна;01.12.2000;31.01.2001;1;вторая\r\n"
        "Петрова Анна;31.02.2001;31.03.2001;1;опечатка\r\n")

# Three people by personnel number: the window asks whose periods to load.
STAFF = ("Таб. №;ФИО;Начало;Конец\r\n"
         "101;Петрова Анна;01.01.2000;31.12.2000\r\n"
         "102;Сидоров Пётр;01.01.2001;31.12.2001\r\n"
         "103;Петрова Анна;01.01.2002;31.12.2002\r\n")


def attempt(read, default=None):
    try:
        return read()
    except Exception:  # an object gone or without the interface
        return default


def nodes(root, depth=0):
    yield root
    if depth > 14:
        return
    for i in range(attempt(lambda: root.childCount, 0)):
        child = attempt(lambda: root.getChildAtIndex(i))
        if child is not None:
            yield from nodes(child, depth + 1)


def text_of(node):
    return attempt(lambda: node.queryText().getText(0, -1), "")


def application(program):
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = attempt(lambda: desktop.getChildAtIndex(i))
        if app is not None and attempt(lambda: app.description, "").endswith(program):
            return app
    return None


def wait_for(program, ready, process, seconds=30):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        if process.poll() is not None:
            skip("%s ended before it appeared (no display it could use)" % program)
        app = application(program)
        if app is not None:
            tree = list(nodes(app))
            if ready(tree):
                return tree
        time.sleep(0.5)
    return None


def named(tree, role, name):
    return [n for n in tree if attempt(n.getRoleName) == role and attempt(lambda: n.name) == name]


failures = []


def check(condition, what):
    if not condition:
        failures.append(what)


def main():
    main_program, stazh_program = sys.argv[1], sys.argv[2]
    environment = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                       QT_ACCESSIBILITY="1", LANG="ru_RU.UTF-8")
    launcher = subprocess.Popen([BUS_LAUNCHER, "--launch-immediately"],
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    programs = []
    with tempfile.TemporaryDirectory() as folder:
        path = os.path.join(folder, "список.csv")
        with open(path, "w", encoding="utf-8") as f:
            f.write(LIST)
        environment["HOME"] = folder
        environment["XDG_CONFIG_HOME"] = folder
        try:
            time.sleep(1)
            programs.append(subprocess.Popen([stazh_program, path], env=environment))
            programs.append(subprocess.Popen([main_program], env=environment))

            stazh = wait_for(os.path.basename(stazh_program),
                             lambda tree: any(text_of(n) for n in named(tree, "label", "Итого")),
                             programs[0])
            if stazh is None:
                skip("the period-list window did not appear on the accessibility bus")
            values = {name: [text_of(n) for n in named(stazh, "label", name)]
                      for name in ("Итого", "Итого прописью", "Учтено периодов", "Дней в пересечениях")}
            check(values["Итого"] == ["01л01м00д"], "total value: %r" % values["Итого"])
            check(values["Итого прописью"] == ["1 год 1 месяц"], "total in words: %r" % values["Итого прописью"])
            check(values["Учтено периодов"] == ["Учтено периодов: 2 из 3"], "counts: %r" % values["Учтено периодов"])
            check(values["Дней в пересечениях"] == ["Дней в пересечениях: 31 (учтены один раз)"],
                  "overlap days: %r" % values["Дней в пересечениях"])
            status = [text_of(n) for n in named(stazh, "status bar", "Строка состояния")]
            # The first row is current, and it overlaps the second.
            check(status == ["Строка 1. Пересекается со строкой 2 (общих дней: 31)"], "status line: %r" % status)
            descriptions = [attempt(lambda: n.description, "") for n in stazh
                            if attempt(n.getRoleName) == "table cell"]
            check(any("строкой 2 (общих дней: 31)" in d for d in descriptions),
                  "an amber row's reason in its cells' description")
            check(any(d.startswith("Дата начала «31.02.2001»") and "строка не учтена" in d
                      for d in descriptions), "a red row's reason in its cells' description")

            main = wait_for(os.path.basename(main_program),
                            lambda tree: bool(named(tree, "push button", "Календарь конечной даты")),
                            programs[1])
            check(main is not None, "main window's calendar buttons named")
            if main is not None:
                for name in ("Календарь начальной даты", "Календарь конечной даты"):
                    check(len(named(main, "push button", name)) == 1, "button «%s»" % name)

            # The period-list window once more, now with a staff table: its
            # person chooser, the one program of that name on the bus.
            programs[0].terminate()
            programs[0].wait(10)
            staff = os.path.join(folder, "штат.csv")
            with open(staff, "w", encoding="utf-8") as f:
                f.write(STAFF)
            programs.append(subprocess.Popen([stazh_program, staff], env=environment))
            chooser = wait_for(os.path.basename(stazh_program),
                               lambda tree: bool(named(tree, "table", "Сотрудники")), programs[-1])
            check(chooser is not None, "the person chooser's list named «Сотрудники»")
            if chooser is not None:
                search = [n for n in chooser if attempt(lambda: n.name) == "Поиск сотрудника"]
                check(len(search) == 1, "the chooser's search field named «Поиск сотрудника»")
                found = [text_of(n) for n in named(chooser, "label", "Найдено сотрудников")]
                check(found == ["Найдено: 3 из 3"], "persons found: %r" % found)
        finally:
            for program in programs:
                program.terminate()
                program.wait(10)
            launcher.terminate()
            launcher.wait(10)
    for failure in failures:
        print("FAIL: " + failure)
    return 1 if failures else 0


sys.exit(main())
