#!/usr/bin/env python3
"""Python's csv module as the spreadsheet the grid's clipboard text meets.

make FOLDER [COUNT] [SEED]: random tables (empty cells, blanks at the ends, TABs, quotes, CR, LF, CR LF,
    non-ASCII 8-bit characters, ragged rows), each written as table-N.txt (one line per row, each cell's bytes
    in hexadecimal, "-" for an empty cell) and as python-N.txt, the text a spreadsheet puts on the clipboard
    for it: csv.writer with the dialect excel-tab, every line ended by CR LF, in 8-bit characters. Then as many
    tables that hold Unicode characters too (Greek, CJK, Cyrillic, a character outside the basic plane), as
    utable-N.txt (each cell's UTF-16 little-endian bytes in hexadecimal) and upython-N.txt (the spreadsheet's
    text in UTF-16 little-endian, as it puts CF_UNICODETEXT on the clipboard).
check FOLDER: reads every grid-N.txt (the text the grid copied for table N) with csv.reader and the same
    dialect, and every ugrid-N.txt (its CF_UNICODETEXT for Unicode table N, UTF-16 little-endian); each must give
    the table back cell for cell. Exits 1 naming the first table that does not.
"""
import csv
import io
import os
import random
import sys

PIECES = ["a", "xyz", "0", "-1.5", " ", "  ", "\t", "\r", "\n", "\r\n", '"', '""', ",", ";", "%", "+", "~", "^",
          "\x08", "\x01", "\x0b", "\xe9", "\xff", "\xa0", "\x80", "|", "=", "#", "<", "/", "{", "\\"]

UNICODE_PIECES = PIECES + ["\u0391\u03bb\u03c6\u03b1", "\u03b2", "\u6f22\u5b57", "\u884c", "\u0416",
                          "\U0001F600", "\u20ac"]


def draw_text(rng, pieces=PIECES):
    if rng.randrange(3) == 0:
        return ""
    text = "".join(rng.choice(pieces) for _ in range(rng.randrange(6) + 1))
    # What the grid's copy converts on purpose (HTML with an end tag, rich text, its wide-text marker) stays out.
    text = text.replace("</", "<_").replace("{\\", "{_")
    if text.startswith("|\\"):
        text = "_" + text[1:]
    return text


def draw_table(rng, pieces=PIECES):
    cols = rng.randrange(4) + 1
    rows = rng.randrange(4) + 1
    table = []
    for _ in range(rows):
        filled = rng.randrange(cols + 1) if rng.randrange(3) == 0 else cols
        table.append([draw_text(rng, pieces) for _ in range(filled)])
    return table


def write_table(path, table, encoding="latin-1"):
    with open(path, "w", newline="") as out:
        for row in table:
            out.write(" ".join(cell.encode(encoding).hex() or "-" for cell in row) + "\n")


def read_table(path, encoding="latin-1"):
    table = []
    with open(path, newline="") as source:
        for line in source.read().split("\n")[:-1]:
            table.append([] if line == "" else
                         ["" if cell == "-" else bytes.fromhex(cell).decode(encoding) for cell in line.split(" ")])
    return table


def padded(table, width, height):
    """The table as a rectangle of width x height: an empty cell is no text, so a copy's empty cells at the ends
    of a row, and its empty rows at the end, read as nothing."""
    return [row + [""] * (width - len(row)) for row in table + [[]] * (height - len(table))]


# Each kind of table: its files' prefix, its pieces and the encoding of its cells and clipboard texts.
KINDS = [("", PIECES, "latin-1"), ("u", UNICODE_PIECES, "utf-16-le")]


def make(folder, count, seed):
    os.makedirs(folder, exist_ok=True)
    rng = random.Random(seed)
    for prefix, pieces, encoding in KINDS:
        for index in range(count):
            table = draw_table(rng, pieces)
            write_table(os.path.join(folder, "%stable-%d.txt" % (prefix, index)), table, encoding)
            text = io.StringIO(newline="")
            csv.writer(text, dialect="excel-tab", lineterminator="\r\n").writerows(table)
            with open(os.path.join(folder, "%spython-%d.txt" % (prefix, index)), "wb") as out:
                out.write(text.getvalue().encode(encoding))


def check(folder):
    for prefix, _, encoding in KINDS:
        index = 0
        while os.path.exists(os.path.join(folder, "%stable-%d.txt" % (prefix, index))):
            table = read_table(os.path.join(folder, "%stable-%d.txt" % (prefix, index)), encoding)
            with open(os.path.join(folder, "%sgrid-%d.txt" % (prefix, index)), "rb") as source:
                copied = source.read().decode(encoding)
            read = list(csv.reader(io.StringIO(copied, newline=""), dialect="excel-tab"))
            width = max(len(row) for row in table + read)
            height = max(len(table), len(read))
            expected = padded(table, width, height)
            got = padded(read, width, height)
            if got != expected:
                print("%stable %d: the grid copied %r, which csv reads as %r, not %r" %
                      (prefix, index, copied, got, expected))
                return 1
            index += 1
        if index == 0:
            print("no %stable in %s" % (prefix, folder))
            return 1
        print("csv reads the grid's copy of %d %stables cell for cell" % (index, prefix))
    return 0


if __name__ == "__main__":
    if sys.argv[1] == "make":
        make(sys.argv[2], int(sys.argv[3]) if len(sys.argv) > 3 else 200,
             int(sys.argv[4]) if len(sys.argv) > 4 else 139)
        sys.exit(0)
    sys.exit(check(sys.argv[2]))
