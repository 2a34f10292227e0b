#!/usr/bin/env python3
"""Draws the small pictures the controls load from the images folder (check boxes and radio buttons of
the themed painting primitives; the keyboard button of text fields and the OK and Cancel pictures of the
on-screen keyboard; the station screens' button pictures, the report screens' Print and Close among
them) and writes them as GIF files with a transparent colour into assets/images/.

The pictures are stretched over a box of about the text height and drawn over a glyph and frame of
their own, so each keeps a transparent ring round its edge that lets the frame show. The GIF writer is
a plain one (clear codes keep the LZW code width fixed), enough for 16 x 16 pictures of a few colours.
Run it again after changing a picture; the output is deterministic."""

import math
import os
import struct
import sys

SIZE = 16
TRANSPARENT = 0
PALETTE = [
    (255, 0, 255),    # 0: transparent
    (255, 255, 255),  # 1: white field
    (226, 226, 220),  # 2: light inner frame
    (120, 120, 116),  # 3: dark ring
    (33, 33, 33),     # 4: mark
    (176, 176, 170),  # 5: soft edge of the ring
    (240, 240, 236),  # 6: shade at the top of the field
    (0, 0, 0),        # 7: unused
]
# The keyboard, OK and Cancel pictures: the same greys, with a green and a red for the two marks.
BUTTON_PALETTE = PALETTE[:5] + [
    (46, 139, 60),    # 5: OK tick
    (196, 43, 43),    # 6: Cancel cross
    (0, 0, 0),        # 7: unused
]


def lzw_codes(pixels, min_code_size):
    clear = 1 << min_code_size
    end = clear + 1
    codes = []
    for i, pixel in enumerate(pixels):
        # A clear code before every fourth pixel keeps the dictionary from ever widening the codes.
        if i % 4 == 0:
            codes.append(clear)
        codes.append(pixel)
    codes.append(end)
    return codes


def pack_codes(codes, width):
    out = bytearray()
    buffer = 0
    bits = 0
    for code in codes:
        buffer |= code << bits
        bits += width
        while bits >= 8:
            out.append(buffer & 0xFF)
            buffer >>= 8
            bits -= 8
    if bits:
        out.append(buffer & 0xFF)
    return bytes(out)


def gif(pixels, palette=PALETTE, size=SIZE):
    """A square picture of size pixels a side over a palette of 8 or 16 colours."""
    min_code_size = (len(palette) - 1).bit_length()
    data = pack_codes(lzw_codes(pixels, min_code_size), min_code_size + 1)
    out = bytearray(b"GIF89a")
    out += struct.pack("<HHBBB", size, size, 0xF0 | (min_code_size - 1), 0, 0)  # global colour table
    for r, g, b in palette:
        out += bytes((r, g, b))
    out += bytes((0x21, 0xF9, 4, 0x01, 0, 0, TRANSPARENT, 0))  # graphic control: transparent index
    out += b"\x2C" + struct.pack("<HHHHB", 0, 0, size, size, 0)
    out.append(min_code_size)
    for start in range(0, len(data), 255):
        block = data[start:start + 255]
        out.append(len(block))
        out += block
    out += b"\x00\x3B"
    return bytes(out)


def checkbox(checked):
    pixels = []
    for y in range(SIZE):
        for x in range(SIZE):
            if x < 2 or y < 2 or x > 13 or y > 13:
                pixels.append(TRANSPARENT)
            elif x == 2 or y == 2 or x == 13 or y == 13:
                pixels.append(2)
            elif y <= 4:
                pixels.append(6)
            else:
                pixels.append(1)
    if checked:
        # A tick two pixels thick: down from (4, 7) to (6, 10), then up to (11, 4).
        for x, y in [(4, 7), (5, 8), (6, 9), (7, 8), (8, 7), (9, 6), (10, 5), (11, 4)]:
            for dy in (0, 1):
                pixels[(y + dy) * SIZE + x] = 4
    return pixels


def radio(checked):
    pixels = []
    centre = (SIZE - 1) / 2
    for y in range(SIZE):
        for x in range(SIZE):
            distance = math.hypot(x - centre, y - centre)
            if distance > 7.2:
                pixels.append(TRANSPARENT)
            elif distance > 6.4:
                pixels.append(5)
            elif distance > 5.6:
                pixels.append(3)
            elif checked and distance < 2.9:
                pixels.append(4)
            elif y < 5:
                pixels.append(6)
            else:
                pixels.append(1)
    return pixels


def keyboard():
    """A keyboard seen from above: a framed body with two rows of keys and a space bar."""
    pixels = []
    for y in range(SIZE):
        for x in range(SIZE):
            if y < 3 or y > 12:
                pixels.append(TRANSPARENT)
            elif x == 0 or x == 15 or y == 3 or y == 12:
                pixels.append(3)
            elif y in (5, 7) and x % 2 == 0 and 2 <= x <= 13:
                pixels.append(4)
            elif y == 10 and 4 <= x <= 11:
                pixels.append(4)
            else:
                pixels.append(2)
    return pixels


def thick_line(pixels, points, colour):
    for x, y in points:
        for dy in (0, 1):
            pixels[(y + dy) * SIZE + x] = colour


def ok():
    pixels = [TRANSPARENT] * (SIZE * SIZE)
    # A tick: down from (2, 8) to (6, 12), then up to (13, 3).
    down = [(2 + i, 8 + i) for i in range(4)]
    up = [(6 + i, 11 - i) for i in range(8)]
    thick_line(pixels, down + up, 5)
    return pixels


def cancel():
    pixels = [TRANSPARENT] * (SIZE * SIZE)
    # A cross from corner to corner, two pixels thick.
    thick_line(pixels, [(2 + i, 2 + i) for i in range(12)], 6)
    thick_line(pixels, [(13 - i, 2 + i) for i in range(12)], 6)
    return pixels


# The station dashboard's buttons: a blue and a green beside the greys.
STATION_PALETTE = PALETTE[:5] + [
    (53, 102, 158),   # 5: blue
    (46, 139, 60),    # 6: green
    (196, 43, 43),    # 7: red
]


def price():
    """A price tag: a blue tag with its hole, pointing left."""
    pixels = [TRANSPARENT] * (SIZE * SIZE)
    for y in range(3, 13):
        for x in range(2, 14):
            # The point at the left: the tag narrows over its first four columns.
            if x - 2 >= abs(y - 7.5) - 1.5:
                pixels[y * SIZE + x] = 5
    for y, x in [(7, 5), (7, 6), (8, 5), (8, 6)]:
        pixels[y * SIZE + x] = 1
    return pixels


def plusminus():
    """A green plus above a red minus."""
    pixels = [TRANSPARENT] * (SIZE * SIZE)
    for i in range(2, 9):
        for d in (0, 1):
            pixels[(4 + d) * SIZE + i] = 6
            pixels[i * SIZE + 4 + d] = 6
    for x in range(7, 14):
        for d in (0, 1):
            pixels[(11 + d) * SIZE + x] = 7
    return pixels


def profit():
    """Three rising green bars on a dark base line."""
    pixels = [TRANSPARENT] * (SIZE * SIZE)
    for left, top in [(2, 10), (6, 7), (10, 3)]:
        for y in range(top, 13):
            for x in range(left, left + 3):
                pixels[y * SIZE + x] = 6
    for x in range(1, 15):
        pixels[13 * SIZE + x] = 3
    return pixels


def history():
    """A clock face with its hands at twelve and three: the day's history."""
    pixels = [TRANSPARENT] * (SIZE * SIZE)
    centre = (SIZE - 1) / 2
    for y in range(SIZE):
        for x in range(SIZE):
            distance = math.hypot(x - centre, y - centre)
            if 5.6 < distance <= 7.0:
                pixels[y * SIZE + x] = 5
            elif distance <= 5.6:
                pixels[y * SIZE + x] = 1
    for y in range(3, 8):
        pixels[y * SIZE + 7] = 4
    for x in range(8, 12):
        pixels[8 * SIZE + x] = 4
    return pixels


def fill(pixels, left, top, right, bottom, colour):
    for y in range(top, bottom + 1):
        for x in range(left, right + 1):
            pixels[y * SIZE + x] = colour


def outline(pixels, left, top, right, bottom, colour):
    for x in range(left, right + 1):
        pixels[top * SIZE + x] = colour
        pixels[bottom * SIZE + x] = colour
    for y in range(top, bottom + 1):
        pixels[y * SIZE + left] = colour
        pixels[y * SIZE + right] = colour


def printer():
    """A printer: a sheet going in at the top, the grey body with a blue light, a printed sheet below."""
    pixels = [TRANSPARENT] * (SIZE * SIZE)
    fill(pixels, 4, 1, 11, 6, 1)
    outline(pixels, 4, 1, 11, 6, 3)
    fill(pixels, 1, 6, 14, 11, 2)
    outline(pixels, 1, 6, 14, 11, 3)
    pixels[8 * SIZE + 12] = 5
    fill(pixels, 4, 10, 11, 14, 1)
    outline(pixels, 4, 10, 11, 14, 3)
    for y in (12,):
        for x in range(6, 10):
            pixels[y * SIZE + x] = 4
    return pixels


def close():
    """A door with a blue arrow leaving through it."""
    pixels = [TRANSPARENT] * (SIZE * SIZE)
    fill(pixels, 2, 1, 9, 14, 2)
    outline(pixels, 2, 1, 9, 14, 3)
    for x in range(6, 14):
        for d in (0, 1):
            pixels[(7 + d) * SIZE + x] = 5
    for i in range(1, 4):
        pixels[(7 - i) * SIZE + 13 - i] = 5
        pixels[(8 + i) * SIZE + 13 - i] = 5
    return pixels


def write_pictures(folder, pictures, palette):
    for name, pixels in pictures.items():
        with open(os.path.join(folder, name), "wb") as file:
            file.write(gif(pixels, palette))


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(root, "assets", "images")
    os.makedirs(folder, exist_ok=True)
    pictures = {
        "ui_checkbox.gif": checkbox(False),
        "ui_checkbox_checked.gif": checkbox(True),
        "ui_radio.gif": radio(False),
        "ui_radio_checked.gif": radio(True),
    }
    write_pictures(folder, pictures, PALETTE)
    button_pictures = {
        "keyboard.gif": keyboard(),
        "ok.gif": ok(),
        "cancel.gif": cancel(),
    }
    write_pictures(folder, button_pictures, BUTTON_PALETTE)
    station_pictures = {
        "price.gif": price(),
        "plusminus.gif": plusminus(),
        "profit.gif": profit(),
        "history.gif": history(),
        "print.gif": printer(),
        "close.gif": close(),
    }
    write_pictures(folder, station_pictures, STATION_PALETTE)


if __name__ == "__main__":
    main()
