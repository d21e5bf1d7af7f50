#!/usr/bin/env python3
"""Draws the colour picker's pictures: hue_lightness_picture.bmp, a 128 x 128, 24-bit spectrum whose hue runs from
red at the left through yellow, green, cyan, blue and magenta back to red at the right, and whose lightness
runs from white at the top through the pure hue in the two middle rows to black at the bottom; and
NRV_POINTER.cur, a 32 x 32 monochrome pipette pointing down to the left, its hot spot at the tip (1, 30).
Run it here to make the files again."""
import colorsys
import struct

SPECTRUM = 128
CURSOR = 32
HOT_SPOT = (1, 30)


def spectrum_rows():
    rows = []
    for y in range(SPECTRUM):
        # Rows 0 to 63 run from white to the pure hue, rows 64 to 127 from the pure hue to black.
        half = SPECTRUM // 2
        if y < half:
            lightness = 1.0 - 0.5 * y / (half - 1)
        else:
            lightness = 0.5 - 0.5 * (y - half) / (half - 1)
        row = []
        for x in range(SPECTRUM):
            r, g, b = colorsys.hls_to_rgb(x / SPECTRUM, lightness, 1.0)
            row.append(tuple(int(round(v * 255)) for v in (r, g, b)))
        rows.append(row)
    return rows


def write_spectrum(path):
    stride = (SPECTRUM * 3 + 3) & ~3
    image = bytearray()
    for row in reversed(spectrum_rows()):
        line = bytearray()
        for r, g, b in row:
            line += bytes((b, g, r))
        image += line + bytes(stride - len(line))
    info = struct.pack("<IiiHHIIiiII", 40, SPECTRUM, SPECTRUM, 1, 24, 0, len(image), 2835, 2835, 0, 0)
    header = struct.pack("<2sIHHI", b"BM", 14 + len(info) + len(image), 0, 0, 14 + len(info))
    with open(path, "wb") as f:
        f.write(header + info + image)


def distance_to_segment(px, py, ax, ay, bx, by):
    vx, vy = bx - ax, by - ay
    t = max(0.0, min(1.0, ((px - ax) * vx + (py - ay) * vy) / (vx * vx + vy * vy)))
    dx, dy = px - (ax + t * vx), py - (ay + t * vy)
    return (dx * dx + dy * dy) ** 0.5


def pipette():
    """Per pixel: None (transparent), 'black' or 'white'."""
    pixels = [[None] * CURSOR for _ in range(CURSOR)]
    for y in range(CURSOR):
        for x in range(CURSOR):
            # The glass tube from the tip up to the collar: white inside a black outline.
            tube = distance_to_segment(x, y, 2.5, 28.5, 19, 12)
            if tube <= 1.2:
                pixels[y][x] = "white"
            elif tube <= 2.4:
                pixels[y][x] = "black"
            # The collar across the tube and the rubber bulb above it, solid black.
            collar = distance_to_segment(x, y, 16, 10, 21, 15)
            bulb = ((x - 24.5) ** 2 + (y - 6.5) ** 2) ** 0.5
            if collar <= 1.3 or bulb <= 5.0 or distance_to_segment(x, y, 19, 12, 24.5, 6.5) <= 2.2:
                pixels[y][x] = "black"
    tx, ty = HOT_SPOT
    pixels[ty][tx] = "black"
    pixels[ty - 1][tx + 1] = "black"
    return pixels


def write_pointer(path):
    pixels = pipette()
    xor = bytearray()
    mask = bytearray()
    for row in reversed(pixels):
        xor_bits = 0
        mask_bits = 0
        for x, p in enumerate(row):
            bit = 1 << (CURSOR - 1 - x)
            if p is None:
                mask_bits |= bit
            elif p == "white":
                xor_bits |= bit
        xor += xor_bits.to_bytes(4, "big")
        mask += mask_bits.to_bytes(4, "big")
    info = struct.pack("<IiiHHIIiiII", 40, CURSOR, CURSOR * 2, 1, 1, 0, len(xor) + len(mask), 0, 0, 2, 0)
    palette = bytes((0, 0, 0, 0, 255, 255, 255, 0))
    image = info + palette + xor + mask
    directory = struct.pack("<HHH", 0, 2, 1)
    entry = struct.pack("<BBBBHHII", CURSOR, CURSOR, 2, 0, HOT_SPOT[0], HOT_SPOT[1], len(image), 6 + 16)
    with open(path, "wb") as f:
        f.write(directory + entry + image)


if __name__ == "__main__":
    write_spectrum("hue_lightness_picture.bmp")
    write_pointer("NRV_POINTER.cur")
