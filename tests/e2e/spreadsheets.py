#!/usr/bin/python3
"""The clipboard's spreadsheet row and a results file, imported into
LibreOffice Calc and Gnumeric as a teacher would, under a Russian and an
American locale, and read back cell by cell: the counts are numbers, the
times are durations, the date is a date, the Cyrillic name is intact and no
cell became a formula.
    spreadsheets.py SHEETBYTES
Ends with status 77 (skipped) only where Calc or Gnumeric is not installed."""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET
import zipfile

SKIPPED = 77
OFFICE = "{urn:oasis:names:tc:opendocument:xmlns:office:1.0}"
TABLE = "{urn:oasis:names:tc:opendocument:xmlns:table:1.0}"
TEXT = "{urn:oasis:names:tc:opendocument:xmlns:text:1.0}"

NAME = "Семёнова-Щукина Алёна"
# What the row's cells must read back as, after the name: (type, value).
NONE = [(None, None)] * 3
EXPECTED = ([("date", "2026-12-21T14:05:00")]
            + [("float", "5"), ("float", "7"), ("time", 205)]
            + NONE * 5
            + [("float", "12"), ("float", "12"), ("time", 59)]
            + NONE * 4
            + [("float", "0"), ("float", "24"), ("time", 25 * 3600 + 61)]
            + [("float", "17"), ("float", "135"), ("float", "3"), ("time", 25 * 3600 + 5 * 60 + 25)])


def read_back(kind, value):
    """A duration as seconds, whichever way the spreadsheet spells it (PT25H01M01S, PT025H01M01S)."""
    if kind == "time" and value:
        parts = re.fullmatch(r"PT(\d+)H(\d+)M(\d+(?:\.\d*)?)S", value)
        if parts:
            return kind, round(int(parts[1]) * 3600 + int(parts[2]) * 60 + float(parts[3]))
    return kind, value


def fail(message):
    print("spreadsheets: " + message, file=sys.stderr)
    sys.exit(1)


def cells_of(ods):
    """Every row of the first sheet as (type, value, text, formula) cells."""
    with zipfile.ZipFile(ods) as archive:
        content = ET.fromstring(archive.read("content.xml"))
    rows = []
    for row in content.iter(TABLE + "table-row"):
        cells = []
        for cell in row.iter(TABLE + "table-cell"):
            repeated = min(int(cell.get(TABLE + "number-columns-repeated", "1")), 64)
            text = "\n".join("".join(p.itertext()) for p in cell.iter(TEXT + "p"))
            value = (cell.get(OFFICE + "value") or cell.get(OFFICE + "time-value")
                     or cell.get(OFFICE + "date-value") or cell.get(OFFICE + "string-value"))
            cells += [(cell.get(OFFICE + "value-type"), value, text, cell.get(TABLE + "formula"))] * repeated
        rows.append(cells)
    return rows


def calc(source, separator, target, environment):
    # Separator, quotation mark, UTF-8, from the first line: what the import dialog shows.
    options = f"{ord(separator)},34,76,1"
    profile = os.path.join(os.path.dirname(target), "profile")
    out = os.path.dirname(target)
    subprocess.run(["soffice", "--headless", "--norestore", f"-env:UserInstallation=file://{profile}",
                    f"--infilter=Text - txt - csv (StarCalc):{options}", "--convert-to", "ods", "--outdir", out,
                    source], env=environment, check=True, capture_output=True, timeout=120)
    produced = os.path.join(out, os.path.splitext(os.path.basename(source))[0] + ".ods")
    os.replace(produced, target)


def gnumeric(source, separator, target, environment):
    # Gnumeric finds the separator itself, as its import dialog does.
    subprocess.run(["ssconvert", "--import-type=Gnumeric_stf:stf_csvtab", source, target], env=environment,
                   check=True, capture_output=True, timeout=120)


def check_row(rows, where):
    for row in rows:
        for cell in row:
            if cell[3]:
                fail(f"{where}: a cell became the formula {cell[3]}")
    headers = [i for i, row in enumerate(rows) if len(row) > 2 and row[2][2] == "1 верно"]
    if len(headers) != 1:
        fail(f"{where}: no single header row")
    header, row = rows[headers[0]], rows[headers[0] + 1]
    if header[0][2] != "Фамилия, имя" or header[41][2] != "Общее время":
        fail(f"{where}: the header reads {header[0][2]!r} … {header[41][2]!r}")
    if row[0][:1] != ("string",) or row[0][2] != NAME:
        fail(f"{where}: the name reads {row[0]}")
    for column, (want, got) in enumerate(zip(EXPECTED, row[1:42]), start=2):
        if read_back(got[0], got[1]) != want and not (want == (None, None) and got[2] == ""):
            fail(f"{where}: column {column} ({header[column - 1][2]}) reads {got[:3]}, not {want}")


def check_inert(rows, where):
    names = [row[0] for row in rows[1:5]]
    for (kind, value, text, formula), typed in zip(names, ["=2+3", "+2+3", "-2+3", "@SUM(2;3)"]):
        if kind != "string" or formula or typed not in text:
            fail(f"{where}: the name {typed!r} read back as {kind} {value!r} {text!r} {formula!r}")


def main():
    if len(sys.argv) != 2:
        fail("usage: spreadsheets.py SHEETBYTES")
    missing = [tool for tool in ("soffice", "ssconvert") if not shutil.which(tool)]
    if missing:
        print("spreadsheets: SKIPPED, not installed: " + ", ".join(missing)
              + " (scripts/install-deps.sh --tests installs libreoffice-calc-nogui and gnumeric)")
        sys.exit(SKIPPED)
    with tempfile.TemporaryDirectory() as work:
        subprocess.run([sys.argv[1], work], check=True)
        # The two locales, made here, so the test needs no root and no locale set up on the machine.
        locales = os.path.join(work, "locales")
        os.mkdir(locales)
        for name in ("ru_RU", "en_US"):
            made = subprocess.run(["localedef", "-i", name, "-f", "UTF-8", os.path.join(locales, name + ".UTF-8")],
                                  capture_output=True, text=True)
            if made.returncode not in (0, 1):  # 1: made, with warnings
                fail(f"cannot make the locale {name}.UTF-8: {made.stderr.strip()}")
        for locale in ("ru_RU.UTF-8", "en_US.UTF-8"):
            environment = dict(os.environ, LOCPATH=locales, LC_ALL=locale, LANG=locale,
                               HOME=os.path.join(work, "home-" + locale))
            for importer in (calc, gnumeric):
                for source, separator, check in (("copy.txt", "\t", check_row), ("results.csv", ",", check_row),
                                                 ("inert.csv", ",", check_inert)):
                    where = f"{importer.__name__} under {locale}, {source}"
                    target = os.path.join(work, f"{importer.__name__}-{locale}-{source}.ods")
                    try:
                        importer(os.path.join(work, source), separator, target, environment)
                    except subprocess.CalledProcessError as error:
                        fail(f"{where}: the import failed: {error.stderr.decode(errors='replace')}")
                    check(cells_of(target), where)
                    print(f"spreadsheets: {where}: as data")
    print("spreadsheets: ok")


if __name__ == "__main__":
    main()
