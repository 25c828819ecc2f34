#!/usr/bin/env python3
"""Writes materials/hay.NMIP.NCMP.tga: 16 x 16 pixels of straw in two yellows, in stripes
along the bale. Uncompressed TGA, 32 bits (blue, green, red, alpha), rows from the bottom."""
import os
import struct

WIDTH, HEIGHT = 16, 16
LIGHT = (0xE8, 0xC8, 0x50, 0xFF)  # red, green, blue, alpha
DARK = (0xC8, 0xA0, 0x30, 0xFF)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    # Image type 2 (true colour, uncompressed), 8 alpha bits, first row at the bottom.
    header = struct.pack("<BBBHHBHHHHBB", 0, 0, 2, 0, 0, 0, 0, 0, WIDTH, HEIGHT, 32, 8)
    pixels = bytearray()
    for y in range(HEIGHT):
        r, g, b, a = LIGHT if (y // 2) % 2 == 0 else DARK
        pixels += bytes((b, g, r, a)) * WIDTH
    with open(os.path.join(here, "materials", "hay.NMIP.NCMP.tga"), "wb") as out:
        out.write(header + pixels)


if __name__ == "__main__":
    main()
