#!/usr/bin/env python3
"""Draws the spin buttons' arrows (AsgSpinUp, AsgSpinDown): a black triangle on the transparent colour
(magenta, which the bottom-left pixel holds), 7 x 5 pixels, 24 bits. Run it here to make the files again."""
import struct

KEY = (255, 0, 255)
BLACK = (0, 0, 0)
W, H = 7, 5


def arrow(up):
    p = [[KEY] * W for _ in range(H)]
    for step in range(4):  # widths 7, 5, 3, 1; the bottom row stays transparent
        y = 3 - step if up else step
        for x in range(step, W - step):
            p[y][x] = BLACK
    return p


def save(name, pixels):
    rows = []
    for row in reversed(pixels):
        data = b"".join(bytes((b, g, r)) for r, g, b in row)
        rows.append(data + b"\0" * ((4 - len(data) % 4) % 4))
    image = b"".join(rows)
    header = struct.pack("<2sIHHI", b"BM", 54 + len(image), 0, 0, 54)
    info = struct.pack("<IiiHHIIiiII", 40, W, H, 1, 24, 0, len(image), 2835, 2835, 0, 0)
    with open(name + ".bmp", "wb") as f:
        f.write(header + info + image)


if __name__ == "__main__":
    save("AsgSpinUp", arrow(True))
    save("AsgSpinDown", arrow(False))
