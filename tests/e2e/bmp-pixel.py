#!/usr/bin/env python3
"""Checks pixels of a 24-bit BMP file (the window image a program wrote).

Usage: bmp-pixel.py FILE CHECK [CHECK ...]
A check is X,Y,RRGGBB (that pixel has that colour) or near-centre:W,H,RRGGBB (some pixel of the
W x H box around the image's centre has that colour). Prints what it finds and fails when a check
does not hold.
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
    rows = abs(height)

    def pixel(x, y):
        row = rows - 1 - y if height > 0 else y
        b, g, r = data[offset + row * stride + 3 * x: offset + row * stride + 3 * x + 3]
        return r << 16 | g << 8 | b

    failed = False
    for check in sys.argv[2:]:
        if check.startswith("near-centre:"):
            w, h, colour = check[len("near-centre:"):].split(",")
            w, h, expected = int(w), int(h), int(colour, 16)
            left, top = max(0, width // 2 - w // 2), max(0, rows // 2 - h // 2)
            found = sum(1 for y in range(top, min(rows, top + h)) for x in range(left, min(width, left + w))
                        if pixel(x, y) == expected)
            print("%d pixels of %06X in the %dx%d box at %d,%d" % (found, expected, w, h, left, top))
            failed = failed or found == 0
            continue
        x, y, colour = check.split(",")
        x, y, expected = int(x), int(y), int(colour, 16)
        if not (0 <= x < width and 0 <= abs(y) < abs(height)):
            print("pixel %d,%d lies outside the %dx%d image" % (x, y, width, height))
            failed = True
            continue
        found = pixel(x, y)
        ok = found == expected
        failed = failed or not ok
        print("pixel %d,%d is %06X, %s %06X" % (x, y, found, "as expected" if ok else "expected", expected))
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
