#!/usr/bin/env python3
"""Checks pixels of a 24-bit BMP file (the window image a program wrote).

Usage: bmp-pixel.py FILE X,Y,RRGGBB [X,Y,RRGGBB ...]
Prints each pixel found and fails when one differs or lies outside the image.
"""
import struct
import sys


def main():
    data = open(sys.argv[1], "rb").read()
    if data[:2] != b"BM" or len(data) < 54:
        sys.exit("bmp-pixel: not a bitmap file")
    offset = struct.unpack_from("<I", data, 10)[0]
    width, height = struct.unpack_from("<ii", data, 18)
    bits = struct.unpack_from("<H", data, 28)[0]
    if bits != 24:
        sys.exit("bmp-pixel: %d bits per pixel, 24 expected" % bits)
    stride = (width * 3 + 3) // 4 * 4
    failed = False
    for check in sys.argv[2:]:
        x, y, colour = check.split(",")
        x, y, expected = int(x), int(y), int(colour, 16)
        if not (0 <= x < width and 0 <= abs(y) < abs(height)):
            print("pixel %d,%d lies outside the %dx%d image" % (x, y, width, height))
            failed = True
            continue
        row = abs(height) - 1 - y if height > 0 else y
        b, g, r = data[offset + row * stride + 3 * x: offset + row * stride + 3 * x + 3]
        found = r << 16 | g << 8 | b
        ok = found == expected
        failed = failed or not ok
        print("pixel %d,%d is %06X, %s %06X" % (x, y, found, "as expected" if ok else "expected", expected))
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
