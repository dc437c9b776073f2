#!/usr/bin/env python3
"""Compares two folders of pictures of the screen, such as two runs of `tour.py --shots`, pixel by pixel.

Prints, for each picture that differs, the number of pixels that differ and the largest difference of a channel, and
names those that only one folder has. Exits with 1 if any differ. Usage: compare_shots.py BEFORE AFTER
"""

import argparse
import pathlib
import struct
import sys
import zlib


def decode(path):
    """The width, height and RGBA bytes of an 8-bit PNG with or without alpha."""
    data = path.read_bytes()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise SystemExit(f"{path}: not a PNG")
    position, compressed = 8, bytearray()
    while position < len(data):
        length, kind = struct.unpack(">I4s", data[position : position + 8])
        body = data[position + 8 : position + 8 + length]
        if kind == b"IHDR":
            width, height, depth, color = struct.unpack(">IIBB", body[:10])
            if depth != 8 or color not in (2, 6) or body[12] != 0:
                raise SystemExit(f"{path}: only 8-bit RGB or RGBA without interlacing is read")
        elif kind == b"IDAT":
            compressed += body
        position += 12 + length
    channels = 4 if color == 6 else 3
    raw = zlib.decompress(bytes(compressed))
    stride = width * channels
    rows, previous = [], bytearray(stride)
    for y in range(height):
        start = y * (stride + 1)
        kind, row = raw[start], bytearray(raw[start + 1 : start + 1 + stride])
        if kind == 1:
            for i in range(channels, stride):
                row[i] = (row[i] + row[i - channels]) & 255
        elif kind == 2:
            row = bytearray((a + b) & 255 for a, b in zip(row, previous))
        elif kind == 3:
            for i in range(stride):
                left = row[i - channels] if i >= channels else 0
                row[i] = (row[i] + ((left + previous[i]) >> 1)) & 255
        elif kind == 4:
            for i in range(stride):
                a = row[i - channels] if i >= channels else 0
                b, c = previous[i], previous[i - channels] if i >= channels else 0
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                row[i] = (row[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(row)
        previous = row
    pixels = b"".join(rows)
    if channels == 3:
        pixels = b"".join(pixels[i : i + 3] + b"\xff" for i in range(0, len(pixels), 3))
    return width, height, pixels


def compare(before, after):
    """The number of differing pixels and the largest difference of a channel."""
    if before.read_bytes() == after.read_bytes():
        return 0, 0
    (width, height, old), (new_width, new_height, new) = decode(before), decode(after)
    if (width, height) != (new_width, new_height):
        return max(width * height, new_width * new_height), 255
    differing, largest = 0, 0
    for i in range(0, len(old), 4):
        if old[i : i + 4] != new[i : i + 4]:
            differing += 1
            largest = max(largest, *(abs(old[i + c] - new[i + c]) for c in range(4)))
    return differing, largest


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("before", type=pathlib.Path)
    parser.add_argument("after", type=pathlib.Path)
    arguments = parser.parse_args()
    names = sorted({path.name for folder in (arguments.before, arguments.after) for path in folder.glob("*.png")})
    faults = 0
    for name in names:
        before, after = arguments.before / name, arguments.after / name
        if not before.exists() or not after.exists():
            print(f"{name}: only in {arguments.after if after.exists() else arguments.before}")
            faults += 1
            continue
        differing, largest = compare(before, after)
        if differing:
            print(f"{name}: {differing} pixels differ, by at most {largest}")
            faults += 1
    print(f"{len(names)} pictures, {len(names) - faults} the same")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
