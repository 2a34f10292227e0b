#!/usr/bin/env python3
"""Draws the pictures of the main window's tool bar and of the login card (32 x 32, a few flat colours
over a transparent ground), the window's icon and the card's logo, and writes them as GIF files into
assets/images/. The canvas, the palette and the GIF writer are make-tile-images.py's. Run it again after
changing a picture; the output is deterministic."""

import importlib.util
import os
import sys


def load(name):
    """A sibling script as a module (its file name is no module name)."""
    path = os.path.join(os.path.dirname(os.path.abspath(__file__)), name)
    spec = importlib.util.spec_from_file_location(name.replace("-", "_")[:-3], path)
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)
    return module


tiles = load("make-tile-images.py")
Canvas = tiles.Canvas
W, LG, G, D, R, GR, B, LB, Y, O, BR, BE, DG, PU, K = range(1, 16)
T = tiles.T

PICTURES = {}


def picture(name):
    def register(draw):
        PICTURES[name] = draw
        return draw
    return register


def key(c, x, y, colour):
    c.ring(x, y, 5, W, colour)
    c.fill(x + 4, y - 1, x + 16, y + 1, colour)
    c.fill(x + 12, y + 1, x + 13, y + 5, colour)
    c.fill(x + 15, y + 1, x + 16, y + 4, colour)


def arrow_right(c, x0, x1, y, colour):
    c.fill(x0, y - 2, x1 - 5, y + 2, colour)
    c.polygon([(x1 - 6, y - 7), (x1 - 6, y + 8), (x1 + 1, y + 0.5)], colour)


def arrow_left(c, x0, x1, y, colour):
    c.fill(x0 + 5, y - 2, x1, y + 2, colour)
    c.polygon([(x0 + 6, y - 7), (x0 + 6, y + 8), (x0 - 1, y + 0.5)], colour)


def cylinder(c, x0, x1, y0, y1, colour):
    """A database drum: a body with a darker lid."""
    c.box(x0, y0, x1, y1, colour)
    c.fill(x0 + 1, y0 + 1, x1 - 1, y0 + 3, B)


@picture("administration.gif")
def _(c):
    tiles.person(c, 12, 9, B)
    c.disc(23, 21, 6.5, G)
    c.disc(23, 21, 2.5, T)
    for dx, dy in ((0, -8), (0, 8), (-8, 0), (8, 0)):
        c.fill(23 + dx - 1, 21 + dy - 1, 23 + dx + 1, 21 + dy + 1, G)


@picture("logout.gif")
def _(c):
    c.box(3, 2, 17, 29, BR)
    c.fill(14, 15, 15, 16, Y)
    arrow_right(c, 13, 30, 16, R)


@picture("login.gif")
def _(c):
    c.box(15, 2, 29, 29, BR)
    c.fill(17, 15, 18, 16, Y)
    arrow_right(c, 1, 19, 16, GR)


@picture("punchin.gif")
def _(c):
    tiles.clock(c, 15, 16, 12)
    c.polygon([(25, 24), (31, 24), (28, 30)], GR)


@picture("help.gif")
def _(c):
    c.ring(16, 16, 14, B, D)
    c.ring(16, 12, 5.5, W, W)
    c.disc(16, 12, 2.8, B)
    c.fill(11, 10, 14, 13, B)
    c.fill(15, 17, 17, 21, W)
    c.fill(15, 24, 17, 26, W)


@picture("sale.gif")
def _(c):
    c.box(2, 14, 29, 29, LG)
    c.box(5, 17, 20, 22, GR, DG)
    for x in (6, 11, 16, 21, 25):
        c.fill(x, 25, x + 2, 27, D)
    c.box(8, 3, 23, 13, W)
    c.fill(11, 6, 20, 6, G)
    c.fill(11, 9, 17, 9, G)


@picture("returns.gif")
def _(c):
    c.box(10, 10, 29, 29, BE, BR)
    c.fill(10, 15, 29, 15, BR)
    arrow_left(c, 2, 20, 6, R)


@picture("repairinvoice.gif")
def _(c):
    tiles.document(c, 3, 2, 20, 29)
    c.line(28, 6, 14, 22, G, 4)
    c.ring(28, 6, 4, T, G)
    c.ring(13, 23, 4, T, G)


@picture("accountsales.gif")
def _(c):
    tiles.card(c)
    tiles.person(c, 22, 17, O)


@picture("changepassword.gif")
def _(c):
    c.box(3, 14, 22, 29, Y, BR)
    c.ring(12.5, 14, 7, T, G)
    c.fill(4, 14, 21, 14, BR)
    c.fill(11, 19, 14, 24, D)
    c.line(20, 6, 29, 6, R, 2)
    c.polygon([(25, 1), (31, 6.5), (25, 12)], R)


@picture("rebuild_database.gif")
def _(c):
    cylinder(c, 4, 20, 4, 28, LB)
    for y in (11, 18):
        c.fill(5, y, 19, y, B)
    c.line(26, 8, 18, 18, G, 4)
    c.fill(21, 18, 31, 29, O)
    c.fill(24, 21, 28, 26, W)


@picture("export_database.gif")
def _(c):
    cylinder(c, 2, 18, 4, 28, LB)
    for y in (11, 18):
        c.fill(3, y, 17, y, B)
    arrow_right(c, 14, 30, 16, GR)


@picture("color.gif")
def _(c):
    c.disc(16, 16, 14, BE)
    c.disc(9, 10, 3.5, R)
    c.disc(17, 7, 3.5, Y)
    c.disc(24, 12, 3.5, B)
    c.disc(23, 21, 3.5, GR)
    c.disc(12, 22, 4, T)


@picture("juxGas.gif")
def _(c):
    c.box(5, 3, 20, 29, R)
    c.box(8, 6, 17, 13, W)
    c.fill(3, 27, 22, 29, D)
    c.line(20, 10, 27, 10, D, 2)
    c.line(27, 10, 27, 24, D, 2)
    tiles.drop(c, 12, 21, 3, Y)


@picture("QuillmarLogo.gif")
def _(c):
    c.ring(16, 16, 14, LB, B)
    tiles.drop(c, 16, 20, 7, O)
    c.disc(13, 21, 2.5, Y)


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(root, "assets", "images")
    os.makedirs(folder, exist_ok=True)
    writer = tiles.ui_images()
    for name, draw in PICTURES.items():
        canvas = Canvas()
        draw(canvas)
        with open(os.path.join(folder, name), "wb") as file:
            file.write(writer.gif(canvas.p, tiles.PALETTE, tiles.SIZE))


if __name__ == "__main__":
    main()
