#!/usr/bin/env python3
"""Draws the search bar's glyphs: the find-next and find-previous arrows (ASGARDOWN/ASGARUP, 16 x 16, 24-bit,
with grey disabled forms ASGARDOWND/ASGARUPD), the close cross (ASGCLOSE normal, ASGCLOSEH hot, ASGCLOSED
down; 14 x 14, 256 colours) and the highlight marker (ASGHI, disabled ASGHID; 16 x 16, 256 colours). The
bottom-left pixel's colour (magenta) is the transparent colour. Run it here to make the files again."""
# Importing the cell glyph script draws its files again, unchanged.
from make_cell_glyph_bitmaps import BLACK, GREY, KEY, SILVER, WHITE, blank, rect, write

BLUE = (0, 84, 166)
YELLOW = (255, 230, 60)
DARK = (64, 64, 64)


def arrow(down, colour, name):
    p = blank(16, 16)
    # A shaft of three pixels and a head of seven rows, pointing down (or up, mirrored).
    rows = list(range(2, 8)) + list(range(8, 14))
    for y in rows:
        if y < 8:
            for x in (7, 8):
                p[y][x] = colour
        else:
            half = 13 - y
            for x in range(7 - half - 1, 9 + half + 1):
                p[y][x] = colour
    if not down:
        p.reverse()
    # The bottom-left pixel stays the transparent colour.
    p[15][0] = KEY
    write(name, p, 24)


def cross(colour, face, name):
    p = blank(14, 14)
    if face is not None:
        rect(p, 0, 0, 13, 13, GREY, face)
        p[13][0] = KEY
    for i in range(3, 11):
        for t in (0, 1):
            if i + t < 11:
                p[i][i + t] = colour
                p[i][13 - i - t] = colour
    write(name, p, 8)


def marker(enabled, name):
    p = blank(16, 16)
    # A highlighter pen tip over a yellow stroke.
    stroke = YELLOW if enabled else SILVER
    for y in range(11, 14):
        for x in range(2, 14):
            p[y][x] = stroke
    body = DARK if enabled else GREY
    for i in range(7):
        for t in range(3):
            x = 5 + i + t
            y = 9 - i
            if 0 <= y < 16 and x < 16:
                p[y][x] = body
    p[10][4] = BLACK if enabled else GREY
    p[15][0] = KEY
    write(name, p, 8)


arrow(True, BLUE, "ASGARDOWN")
arrow(True, GREY, "ASGARDOWND")
arrow(False, BLUE, "ASGARUP")
arrow(False, GREY, "ASGARUPD")
cross(DARK, None, "ASGCLOSE")
cross(BLACK, WHITE, "ASGCLOSEH")
cross(WHITE, GREY, "ASGCLOSED")
marker(True, "ASGHI")
marker(False, "ASGHID")
