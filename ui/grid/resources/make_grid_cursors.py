#!/usr/bin/env python3
"""Draws the grid's cursors, 32 x 32 monochrome: the IntelliPan anchor (PANANCHOR.cur), the eight pan
directions (PANDOWN, PANLEFT, PANRIGHT, PANUP, PANUPRIGHT, PANUPLEFT, PANDOWNRIGHT, PANDOWNLEFT .cur) and
the select arrows of the headers (SELROW.cur pointing right, SELCOL.cur pointing down, SELALL.cur pointing
down-right). Shapes are black with a white outline. Run it here to make the files again."""
import math
import struct

SIZE = 32
CENTER = 15.5


def ring():
    shape = set()
    for y in range(SIZE):
        for x in range(SIZE):
            d = math.hypot(x - CENTER, y - CENTER)
            if 4.5 <= d <= 6.5 or d <= 1.5:
                shape.add((x, y))
    return shape


def triangle(angle, distance, length=6, width=5):
    """A filled arrow head pointing along angle (radians, 0 = right, y down) at distance from the centre."""
    shape = set()
    ux, uy = math.cos(angle), math.sin(angle)
    px, py = -uy, ux
    tip = (CENTER + ux * (distance + length), CENTER + uy * (distance + length))
    for y in range(SIZE):
        for x in range(SIZE):
            dx, dy = x - tip[0], y - tip[1]
            along = -(dx * ux + dy * uy)  # 0 at the tip, length at the base
            across = abs(dx * px + dy * py)
            if 0 <= along <= length and across <= width * along / length + 0.3:
                shape.add((x, y))
    return shape


def arrow(angle):
    """A select arrow: a head and a shaft, pointing along angle, tip near the cursor's edge."""
    shape = set()
    ux, uy = math.cos(angle), math.sin(angle)
    px, py = -uy, ux
    tip = (CENTER + ux * 13, CENTER + uy * 13)
    for y in range(SIZE):
        for x in range(SIZE):
            dx, dy = x - tip[0], y - tip[1]
            along = -(dx * ux + dy * uy)
            across = abs(dx * px + dy * py)
            if 0 <= along <= 9 and across <= 7 * along / 9 + 0.3:
                shape.add((x, y))
            elif 9 < along <= 22 and across <= 2.2:
                shape.add((x, y))
    return shape, (int(round(tip[0])), int(round(tip[1])))


def write_cursor(name, shape, hotspot):
    outline = set()
    for (x, y) in shape:
        for ox in (-1, 0, 1):
            for oy in (-1, 0, 1):
                p = (x + ox, y + oy)
                if p not in shape and 0 <= p[0] < SIZE and 0 <= p[1] < SIZE:
                    outline.add(p)
    xor_rows, and_rows = [], []
    for y in reversed(range(SIZE)):
        xor_bits, and_bits = 0, 0
        for x in range(SIZE):
            bit = 1 << (31 - x)
            if (x, y) in shape:
                pass  # black: AND 0, XOR 0
            elif (x, y) in outline:
                xor_bits |= bit  # white: AND 0, XOR 1
            else:
                and_bits |= bit  # transparent: AND 1, XOR 0
        xor_rows.append(struct.pack(">I", xor_bits))
        and_rows.append(struct.pack(">I", and_bits))
    header = struct.pack("<IiiHHIIiiII", 40, SIZE, SIZE * 2, 1, 1, 0, 0, 0, 0, 2, 0)
    palette = struct.pack("<II", 0x000000, 0xFFFFFF)
    image = header + palette + b"".join(xor_rows) + b"".join(and_rows)
    directory = struct.pack("<HHH", 0, 2, 1)
    entry = struct.pack("<BBBBHHII", SIZE, SIZE, 2, 0, hotspot[0], hotspot[1], len(image), 6 + 16)
    with open(name, "wb") as f:
        f.write(directory + entry + image)


def main():
    centre = (16, 16)
    write_cursor("PANANCHOR.cur", ring(), centre)
    directions = {
        "PANRIGHT": 0, "PANDOWNRIGHT": 45, "PANDOWN": 90, "PANDOWNLEFT": 135,
        "PANLEFT": 180, "PANUPLEFT": 225, "PANUP": 270, "PANUPRIGHT": 315,
    }
    for name, degrees in directions.items():
        write_cursor(name + ".cur", ring() | triangle(math.radians(degrees), 8), centre)
    for name, degrees in (("SELROW", 0), ("SELCOL", 90), ("SELALL", 45)):
        shape, tip = arrow(math.radians(degrees))
        write_cursor(name + ".cur", shape, tip)


if __name__ == "__main__":
    main()
