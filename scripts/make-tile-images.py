#!/usr/bin/env python3
"""Draws the pictures of the administration panel's tiles (32 x 32, a few flat colours over a
transparent ground) and writes them as GIF files into assets/images/, the pictures of the installation's
images folder that the panel names. Each is a small pictogram of what its tile opens, built from a few
shapes. The GIF writer is make-ui-images.py's (palette index 0 is the transparent colour). Run it
again after changing a picture; the output is deterministic."""

import importlib.util
import math
import os
import sys

SIZE = 32
T = 0  # transparent
PALETTE = [
    (255, 0, 255),    # 0 transparent
    (255, 255, 255),  # 1 white
    (214, 214, 210),  # 2 light grey
    (140, 140, 136),  # 3 grey
    (52, 52, 56),     # 4 dark
    (200, 52, 44),    # 5 red
    (52, 146, 68),    # 6 green
    (40, 92, 180),    # 7 blue
    (150, 192, 236),  # 8 light blue
    (242, 202, 44),   # 9 yellow
    (236, 132, 32),   # 10 orange
    (142, 94, 52),    # 11 brown
    (238, 204, 164),  # 12 beige
    (24, 96, 44),     # 13 dark green
    (122, 72, 162),   # 14 purple
    (0, 0, 0),        # 15 black
]
W, LG, G, D, R, GR, B, LB, Y, O, BR, BE, DG, PU, K = range(1, 16)


def ui_images():
    """The GIF writer of make-ui-images.py (its file name is no module name)."""
    path = os.path.join(os.path.dirname(os.path.abspath(__file__)), "make-ui-images.py")
    spec = importlib.util.spec_from_file_location("make_ui_images", path)
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)
    return module


class Canvas:
    def __init__(self):
        self.p = [T] * (SIZE * SIZE)

    def dot(self, x, y, c):
        if 0 <= x < SIZE and 0 <= y < SIZE:
            self.p[y * SIZE + x] = c

    def fill(self, x0, y0, x1, y1, c):
        """Filled rectangle, both corners included."""
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                self.dot(x, y, c)

    def box(self, x0, y0, x1, y1, c, edge=D):
        self.fill(x0, y0, x1, y1, edge)
        self.fill(x0 + 1, y0 + 1, x1 - 1, y1 - 1, c)

    def line(self, x0, y0, x1, y1, c, width=1):
        steps = max(abs(x1 - x0), abs(y1 - y0), 1)
        for i in range(steps + 1):
            x = round(x0 + (x1 - x0) * i / steps)
            y = round(y0 + (y1 - y0) * i / steps)
            self.fill(x - (width - 1) // 2, y - (width - 1) // 2, x + width // 2, y + width // 2, c)

    def disc(self, cx, cy, r, c):
        for y in range(SIZE):
            for x in range(SIZE):
                if (x - cx) ** 2 + (y - cy) ** 2 <= r * r:
                    self.dot(x, y, c)

    def ring(self, cx, cy, r, c, edge=D):
        self.disc(cx, cy, r, edge)
        self.disc(cx, cy, r - 1.2, c)

    def polygon(self, points, c):
        for y in range(SIZE):
            for x in range(SIZE):
                px, py = x + 0.5, y + 0.5
                inside = False
                for i in range(len(points)):
                    (ax, ay), (bx, by) = points[i], points[i - 1]
                    if (ay > py) != (by > py) and px < ax + (py - ay) * (bx - ax) / (by - ay):
                        inside = not inside
                if inside:
                    self.dot(x, y, c)


# Motifs shared by several pictures.
def drop(c, x, y, r, colour):
    c.polygon([(x, y - 2.6 * r), (x - r * 0.95, y - 0.3 * r), (x + r * 0.95, y - 0.3 * r)], colour)
    c.disc(x, y, r, colour)


def document(c, x0=7, y0=3, x1=24, y1=28, lines=True):
    c.box(x0, y0, x1, y1, W)
    if lines:
        for y in range(y0 + 5, y1 - 2, 4):
            c.fill(x0 + 3, y, x1 - 3, y, G)


def card(c, colour=LB):
    c.box(2, 8, 29, 25, colour)
    c.fill(3, 12, 28, 14, D)


def person(c, x, y, shirt):
    c.disc(x, y, 4.2, BE)
    c.polygon([(x - 7, y + 15), (x - 6, y + 8), (x + 6, y + 8), (x + 7, y + 15)], shirt)


def arrow_down(c, x, y0, y1, colour):
    c.fill(x - 2, y0, x + 2, y1 - 5, colour)
    c.polygon([(x - 7, y1 - 6), (x + 8, y1 - 6), (x + 0.5, y1 + 1)], colour)


def percent(c, colour):
    c.ring(10, 10, 4.5, W, colour)
    c.ring(21, 21, 4.5, W, colour)
    c.line(23, 5, 8, 26, colour, 3)


def clock(c, cx, cy, r):
    c.ring(cx, cy, r, W)
    c.line(cx, cy, cx, cy - r + 3, D, 2)
    c.line(cx, cy, cx + r - 4, cy, D, 2)


PICTURES = {}


def picture(name):
    def register(draw):
        PICTURES[name] = draw
        return draw
    return register


@picture("fueltypesetup.gif")
def _(c):
    drop(c, 16, 20, 8, O)
    c.disc(13, 21, 2.5, Y)


@picture("fueltanksetup.gif")
def _(c):
    c.fill(8, 24, 9, 29, D)
    c.fill(22, 24, 23, 29, D)
    c.disc(8, 16, 8, D)
    c.disc(23, 16, 8, D)
    c.fill(8, 8, 23, 24, D)
    c.disc(8, 16, 7, LG)
    c.disc(23, 16, 7, LG)
    c.fill(8, 9, 23, 23, LG)
    c.fill(2, 18, 29, 23, O)


@picture("fueltaxsetup.gif")
def _(c):
    drop(c, 9, 21, 6, O)
    c.ring(20, 9, 3, W, R)
    c.ring(26, 21, 3, W, R)
    c.line(27, 5, 18, 26, R, 2)


@picture("assettypesetup.gif")
def _(c):
    c.box(4, 8, 27, 28, BR)
    c.fill(4, 13, 27, 13, D)
    c.fill(13, 8, 18, 28, BE)
    c.polygon([(4, 8), (9, 3), (23, 3), (27, 8)], BE)


@picture("fuelpumpsetup.gif")
def _(c):
    c.box(5, 4, 19, 29, R)
    c.box(8, 7, 16, 13, W)
    c.fill(3, 27, 21, 29, D)
    c.line(19, 10, 25, 10, D, 2)
    c.line(25, 10, 25, 22, D, 2)
    c.fill(23, 6, 27, 10, D)


@picture("accountcharges.gif")
def _(c):
    card(c)
    c.fill(18, 17, 26, 19, R)
    c.fill(21, 15, 23, 23, R)


@picture("accountpayments.gif")
def _(c):
    card(c)
    c.ring(22, 20, 5, Y, BR)


@picture("accountrefunds.gif")
def _(c):
    card(c)
    c.fill(14, 18, 26, 20, R)
    c.polygon([(9, 19.5), (15, 14.5), (15, 24.5)], R)


@picture("accountcredits.gif")
def _(c):
    card(c)
    c.line(16, 19, 19, 22, GR, 2)
    c.line(19, 22, 26, 15, GR, 2)


@picture("accountsummaryreport.gif")
def _(c):
    document(c, lines=False)
    for i, h in enumerate((6, 11, 8, 15)):
        c.fill(10 + i * 3, 24 - h, 11 + i * 3, 24, B)
    c.fill(9, 25, 22, 25, D)


@picture("companyprofile.gif")
def _(c):
    c.box(6, 4, 25, 29, LG)
    for y in range(7, 24, 5):
        for x in (9, 14, 19):
            c.fill(x, y, x + 2, y + 2, B)
    c.fill(13, 24, 18, 29, BR)


@picture("generalsettings.gif")
def _(c):
    for i in range(8):
        a = i * math.pi / 4
        x, y = 16 + 11 * math.cos(a), 16 + 11 * math.sin(a)
        c.disc(x, y, 3.2, G)
    c.disc(16, 16, 10, G)
    c.disc(16, 16, 4, T)


@picture("taxsetup.gif")
def _(c):
    percent(c, R)


@picture("emailsetup.gif")
def _(c):
    c.box(3, 7, 28, 25, W)
    c.line(4, 8, 16, 18, D)
    c.line(27, 8, 16, 18, D)


@picture("statesetup.gif")
def _(c):
    c.fill(5, 3, 6, 29, D)
    c.polygon([(7, 4), (27, 4), (22, 10.5), (27, 17), (7, 17)], R)
    c.fill(3, 28, 10, 29, D)


@picture("printersetup.gif")
def _(c):
    c.box(9, 3, 22, 14, W)
    c.box(3, 12, 28, 24, G)
    c.box(8, 20, 23, 29, W)
    c.fill(24, 15, 25, 16, GR)


@picture("cashdrawersetup.gif")
def _(c):
    c.box(2, 12, 29, 28, G)
    c.box(5, 18, 26, 25, LG)
    c.fill(13, 21, 18, 22, D)
    c.ring(10, 8, 4, Y, BR)
    c.ring(20, 7, 4, Y, BR)


@picture("languagesetup.gif")
def _(c):
    c.box(2, 3, 29, 21, W, B)
    c.polygon([(7, 20), (14, 20), (6, 28)], B)
    c.line(9, 17, 13, 7, D, 2)
    c.line(13, 7, 17, 17, D, 2)
    c.fill(11, 13, 15, 13, D)
    c.fill(20, 9, 25, 10, G)
    c.fill(20, 14, 25, 15, G)


@picture("vendorsetup.gif")
def _(c):
    c.box(2, 8, 19, 23, LB)
    c.box(19, 12, 29, 23, R)
    c.box(22, 14, 27, 18, W)
    c.ring(8, 25, 3.5, G)
    c.ring(23, 25, 3.5, G)


@picture("customersetup.gif")
def _(c):
    c.disc(16, 9, 6, BE)
    c.polygon([(5, 30), (7, 18), (25, 18), (27, 30)], B)


@picture("employeesetup.gif")
def _(c):
    person(c, 21, 9, GR)
    person(c, 11, 12, B)


@picture("jobtitlesetup.gif")
def _(c):
    c.box(4, 6, 27, 27, W, PU)
    c.fill(4, 6, 27, 10, PU)
    person(c, 11, 15, B)
    c.fill(18, 15, 24, 16, G)
    c.fill(18, 19, 24, 20, G)


@picture("smscarriers.gif")
def _(c):
    c.box(9, 2, 22, 29, D, K)
    c.fill(11, 5, 20, 23, LB)
    c.fill(14, 26, 17, 27, G)
    c.fill(12, 8, 19, 9, W)
    c.fill(12, 12, 17, 13, W)


@picture("consenttermsetup.gif")
def _(c):
    document(c)
    c.line(11, 21, 14, 25, GR, 3)
    c.line(14, 25, 23, 14, GR, 3)


@picture("merchantaccountsetup.gif")
def _(c):
    card(c, Y)
    c.fill(5, 18, 11, 22, O)
    c.fill(15, 20, 26, 21, D)


@picture("dataimport.gif")
def _(c):
    c.box(3, 20, 28, 29, G)
    c.fill(6, 20, 25, 23, D)
    arrow_down(c, 16, 2, 20, GR)


@picture("purchaseorder.gif")
def _(c):
    document(c)
    c.fill(8, 4, 23, 7, B)
    c.fill(15, 15, 22, 25, W)
    c.ring(19, 21, 4.5, Y, BR)


@picture("giftcardsetup.gif")
def _(c):
    c.box(4, 12, 27, 28, R)
    c.fill(14, 12, 17, 28, Y)
    c.fill(4, 17, 27, 19, Y)
    c.ring(11, 8, 4, T, Y)
    c.ring(20, 8, 4, T, Y)


@picture("receiveshipment.gif")
def _(c):
    c.box(8, 14, 29, 29, BR)
    c.fill(16, 14, 20, 29, BE)
    c.fill(1, 6, 11, 8, GR)
    c.polygon([(10, 2), (17, 7.5), (10, 13)], GR)


@picture("paidouts.gif")
def _(c):
    c.ring(10, 23, 6, Y, BR)
    c.ring(19, 26, 5, Y, BR)
    c.fill(22, 6, 24, 17, R)
    c.polygon([(17, 8), (29.5, 8), (23.2, 1)], R)


@picture("dueinvoices.gif")
def _(c):
    document(c, 3, 3, 20, 28)
    clock(c, 22, 21, 8)


@picture("laborhistory.gif")
def _(c):
    clock(c, 16, 16, 13)
    c.fill(15, 15, 17, 17, R)


@picture("reports.gif")
def _(c):
    c.fill(3, 27, 28, 28, D)
    c.fill(3, 3, 4, 28, D)
    for x, h, colour in ((7, 10, B), (13, 17, GR), (19, 7, O), (24, 21, R)):
        c.box(x, 27 - h, x + 4, 27, colour)


@picture("utilities.gif")
def _(c):
    c.line(7, 25, 20, 12, G, 5)
    c.ring(22, 10, 7, G, D)
    c.polygon([(22, 10), (30, 2), (33, 5), (25, 13)], T)
    c.disc(7, 25, 3, D)


@picture("departmentsetup.gif")
def _(c):
    c.fill(3, 3, 4, 29, D)
    c.fill(27, 3, 28, 29, D)
    for y in (12, 20, 28):
        c.fill(3, y, 28, y + 1, D)
    c.box(7, 6, 13, 11, R)
    c.box(16, 7, 24, 11, B)
    c.box(6, 14, 15, 19, GR)
    c.box(18, 15, 23, 19, Y)
    c.box(8, 23, 22, 27, O)


@picture("currencysetup.gif")
def _(c):
    c.box(1, 8, 30, 24, GR, DG)
    c.ring(16, 16, 5, W, DG)
    c.fill(4, 11, 6, 12, W)
    c.fill(25, 20, 27, 21, W)


@picture("exit.gif")
def _(c):
    c.box(4, 2, 18, 29, BR)
    c.fill(14, 15, 15, 16, Y)
    c.fill(17, 14, 25, 17, R)
    c.polygon([(24, 9.5), (30.5, 15.5), (24, 21.5)], R)


@picture("productsetup.gif")
def _(c):
    c.polygon([(3, 17), (15, 3), (29, 3), (29, 17), (15, 30)], O)
    c.disc(24, 8, 2.5, W)
    c.line(10, 18, 16, 24, W, 2)


def write_pictures(pictures, make_canvas, palette, size):
    """Draws each picture on a new canvas and writes it as a GIF file into the folder named on the
    command line, else assets/images/."""
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(root, "assets", "images")
    os.makedirs(folder, exist_ok=True)
    writer = ui_images()
    for name, draw in pictures.items():
        canvas = make_canvas()
        draw(canvas)
        with open(os.path.join(folder, name), "wb") as file:
            file.write(writer.gif(canvas.p, palette, size))


def main():
    write_pictures(PICTURES, Canvas, PALETTE, SIZE)


if __name__ == "__main__":
    main()
