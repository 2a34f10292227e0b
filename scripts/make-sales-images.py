#!/usr/bin/env python3
"""Draws the button pictures of the point-of-sale screens (16 x 16, a few flat colours over a transparent
ground, as the other button pictures) and writes them as GIF files into assets/images/: the repair
invoice screen's Save, New Invoice, Edit Invoice and its three item buttons, the vehicle dialog's Show
Vehicle Info, and the sale screen's Void, Item Options, Posted Payments and Email. The canvas is
make-tile-images.py's and the GIF writer make-ui-images.py's (palette index 0 is the transparent colour). Run it again after changing a picture; the output is deterministic."""

import os
import runpy
import types

SIZE = 16
T = 0
PALETTE = [
    (255, 0, 255),    # 0 transparent
    (255, 255, 255),  # 1 white
    (214, 214, 210),  # 2 light grey
    (100, 100, 96),   # 3 dark grey
    (53, 102, 158),   # 4 blue
    (46, 139, 60),    # 5 green
    (196, 43, 43),    # 6 red
    (232, 184, 40),   # 7 yellow
]
W, LG, D, B, GR, R, Y = range(1, 8)


# The tile pictures' script, run as a module of its own (its file name is no module name).
tiles = types.SimpleNamespace(
    **runpy.run_path(os.path.join(os.path.dirname(os.path.abspath(__file__)), "make-tile-images.py")))


class Canvas(tiles.Canvas):
    """The tile pictures' canvas at the button pictures' size; its edges are drawn in this palette's dark
    grey."""

    def __init__(self):
        self.p = [T] * (SIZE * SIZE)

    def dot(self, x, y, c):
        if 0 <= x < SIZE and 0 <= y < SIZE:
            self.p[y * SIZE + x] = c

    def box(self, x0, y0, x1, y1, c, edge=None):
        super().box(x0, y0, x1, y1, c, D if edge is None else edge)


def sheet(c):
    """An invoice: a white sheet with three ruled lines, in the left part of the picture."""
    c.box(1, 1, 10, 14, W)
    for y in (4, 7, 10):
        c.fill(3, y, 8, y, LG)


def item_row(c):
    """One line of an invoice's grid: a framed row across the picture with a blue mark at its left."""
    c.box(1, 5, 14, 10, W)
    c.fill(2, 6, 4, 9, B)
    c.fill(6, 7, 12, 8, LG)


def plus(c, x, y, colour):
    c.fill(x - 3, y - 1, x + 3, y, colour)
    c.fill(x - 1, y - 3, x, y + 3, colour)


def pencil(c, x, y):
    """A yellow pencil from its point at (x, y) up to the right."""
    for i in range(6):
        c.dot(x + 1 + i, y - 1 - i, Y)
        c.dot(x + 2 + i, y - 1 - i, Y)
        c.dot(x + 1 + i, y - 2 - i, Y)
    c.dot(x, y, D)
    c.dot(x + 7, y - 7, R)
    c.dot(x + 8, y - 7, R)


def save(c):
    """A floppy disk: the blue body, its white label and the grey shutter."""
    c.box(1, 1, 14, 14, B)
    c.fill(4, 2, 11, 6, W)
    c.fill(9, 3, 10, 5, D)
    c.fill(4, 10, 11, 13, LG)


def invoice_new(c):
    sheet(c)
    plus(c, 11, 11, GR)


def invoice_edit(c):
    sheet(c)
    pencil(c, 6, 14)


def invoiceitem_add(c):
    item_row(c)
    plus(c, 11, 12, GR)


def invoiceitem_edit(c):
    item_row(c)
    pencil(c, 6, 14)


def invoiceitem_delete(c):
    item_row(c)
    for d in range(5):
        c.dot(10 + d, 11 + d - 1, R)
        c.dot(14 - d, 11 + d - 1, R)


def productinfo(c):
    """A blue disc with a white "i"."""
    c.disc(7.5, 7.5, 7.2, B)
    c.fill(7, 3, 8, 4, W)
    c.fill(7, 6, 8, 12, W)
    c.fill(6, 12, 9, 12, W)


def invoice_void(c):
    """An invoice crossed out in red."""
    sheet(c)
    c.line(2, 3, 13, 14, R, 2)
    c.line(13, 3, 2, 14, R, 2)


def itemoptions(c):
    """A line of an invoice with two ticked boxes under it: the choices of an item."""
    c.box(1, 1, 14, 5, W)
    c.fill(2, 2, 4, 4, B)
    for y in (8, 12):
        c.box(2, y, 5, y + 3, W)
        c.dot(3, y + 2, GR)
        c.dot(4, y + 1, GR)
        c.fill(7, y + 1, 13, y + 2, LG)


def payment(c):
    """A green bank note with a yellow coin."""
    c.box(0, 3, 12, 10, GR)
    c.disc(6, 6.5, 2.2, W)
    c.disc(11.5, 11.5, 3.8, Y)


def email(c):
    """A white envelope with its flap."""
    c.box(1, 3, 14, 12, W)
    c.line(1, 3, 7, 8, D)
    c.line(14, 3, 8, 8, D)


PICTURES = {
    "save.gif": save,
    "invoice_new.gif": invoice_new,
    "invoice_edit.gif": invoice_edit,
    "invoiceitem_add.gif": invoiceitem_add,
    "invoiceitem_edit.gif": invoiceitem_edit,
    "invoiceitem_delete.gif": invoiceitem_delete,
    "productinfo.gif": productinfo,
    "invoice_void.gif": invoice_void,
    "itemoptions.gif": itemoptions,
    "payment.gif": payment,
    "email.gif": email,
}


def main():
    tiles.write_pictures(PICTURES, Canvas, PALETTE, SIZE)


if __name__ == "__main__":
    main()
