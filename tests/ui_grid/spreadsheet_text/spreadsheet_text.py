#!/usr/bin/env python3
"""Python's csv module as the spreadsheet the grid's clipboard text meets.

make FOLDER [COUNT] [SEED]: random tables (empty cells, blanks at the ends, TABs, quotes, CR, LF, CR LF,
    non-ASCII 8-bit characters, ragged rows), each written as table-N.txt (one line per row, each cell's bytes
    in hexadecimal, "-" for an empty cell) and as python-N.txt, the text a spreadsheet puts on the clipboard
    for it: csv.writer with the dialect excel-tab, every line ended by CR LF, in 8-bit characters.
check FOLDER: reads every grid-N.txt (the text the grid copied for table N) with csv.reader and the same
    dialect; each must give the table back cell for cell. Exits 1 naming the first table that does not.
"""
import csv
import io
import os
import random
import sys

PIECES = ["a", "xyz", "0", "-1.5", " ", "  ", "\t", "\r", "\n", "\r\n", '"', '""', ",", ";", "%", "+", "~", "^",
          "\x08", "\x01", "\x0b", "\xe9", "\xff", "\xa0", "\x80", "|", "=", "#", "<", "/", "{", "\\"]


def draw_text(rng):
    if rng.randrange(3) == 0:
        return ""
    text = "".join(rng.choice(PIECES) for _ in range(rng.randrange(6) + 1))
    # What the grid's copy converts on purpose (HTML with an end tag, rich text, its wide-text marker) stays out.
    text = text.replace("</", "<_").replace("{\\", "{_")
    if text.startswith("|\\"):
        text = "_" + text[1:]
    return text


def draw_table(rng):
    cols = rng.randrange(4) + 1
    rows = rng.randrange(4) + 1
    table = []
    for _ in range(rows):
        filled = rng.randrange(cols + 1) if rng.randrange(3) == 0 else cols
        table.append([draw_text(rng) for _ in range(filled)])
    return table


def write_table(path, table):
    with open(path, "w", newline="") as out:
        for row in table:
            out.write(" ".join(cell.encode("latin-1").hex() or "-" for cell in row) + "\n")


def read_table(path):
    table = []
    with open(path, newline="") as source:
        for line in source.read().split("\n")[:-1]:
            table.append([] if line == "" else
                         ["" if cell == "-" else bytes.fromhex(cell).decode("latin-1") for cell in line.split(" ")])
    return table


def padded(table, width, height):
    """The table as a rectangle of width x height: an empty cell is no text, so a copy's empty cells at the ends
    of a row, and its empty rows at the end, read as nothing."""
    return [row + [""] * (width - len(row)) for row in table + [[]] * (height - len(table))]


def make(folder, count, seed):
    os.makedirs(folder, exist_ok=True)
    rng = random.Random(seed)
    for index in range(count):
        table = draw_table(rng)
        write_table(os.path.join(folder, "table-%d.txt" % index), table)
        text = io.StringIO(newline="")
        csv.writer(text, dialect="excel-tab", lineterminator="\r\n").writerows(table)
        with open(os.path.join(folder, "python-%d.txt" % index), "wb") as out:
            out.write(text.getvalue().encode("latin-1"))


def check(folder):
    index = 0
    while os.path.exists(os.path.join(folder, "table-%d.txt" % index)):
        table = read_table(os.path.join(folder, "table-%d.txt" % index))
        with open(os.path.join(folder, "grid-%d.txt" % index), "rb") as source:
            copied = source.read().decode("latin-1")
        read = list(csv.reader(io.StringIO(copied, newline=""), dialect="excel-tab"))
        width = max(len(row) for row in table + read)
        height = max(len(table), len(read))
        expected = padded(table, width, height)
        got = padded(read, width, height)
        if got != expected:
            print("table %d: the grid copied %r, which csv reads as %r, not %r" % (index, copied, got, expected))
            return 1
        index += 1
    if index == 0:
        print("no table in %s" % folder)
        return 1
    print("csv reads the grid's copy of %d tables cell for cell" % index)
    return 0


if __name__ == "__main__":
    if sys.argv[1] == "make":
        make(sys.argv[2], int(sys.argv[3]) if len(sys.argv) > 3 else 200, int(sys.argv[4]) if len(sys.argv) > 4 else 139)
        sys.exit(0)
    sys.exit(check(sys.argv[2]))
