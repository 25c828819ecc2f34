#!/usr/bin/env python3
"""Draws the game's pictures into data/materials/ as run-length TGA files (32 bits, alpha).

Usage: tools/make_pictures.py [output directory] [--png DIR]
       (default: data/materials beside tools/; --png also writes PNG copies for a look)

File names carry the texture options the texture maker reads from them: NMIP (no mipmaps)
and NCMP (no compression), so every picture keeps its exact pixels.
"""

import math
import os
import sys

# The helpers beside this file are imported without leaving compiled copies in the tree.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import raster  # noqa: E402
import shapes  # noqa: E402
from raster import Canvas, hexcol, mix  # noqa: E402

SUFFIX = ".NMIP.NCMP.tga"


def pal(material, alpha=1.0):
    return hexcol(shapes.PALETTE[material], alpha)


class View:
    """Maps model units (y up) to pixels (y down): scale, then turn, then move."""

    def __init__(self, cx, cy, scale, angle=0.0, flip=False):
        self.cx, self.cy, self.s = cx, cy, scale
        self.c, self.sn = math.cos(angle), math.sin(angle)
        self.flip = flip

    def __call__(self, pts):
        out = []
        for x, y in pts:
            if self.flip:
                x = -x
            xr = x * self.c - y * self.sn
            yr = x * self.sn + y * self.c
            out.append((self.cx + xr * self.s, self.cy - yr * self.s))
        return out


def draw_shape(cv, parts, view, outline=None, alpha=1.0):
    """Draws shape parts in their palette colours; with outline (colour, width in model
    units) the whole shape first gets a dark rim."""
    if outline:
        colour, width = outline
        for _, _, pts in parts:
            cv.polygon(view(grow(pts, width)), colour)
    for _, material, pts in parts:
        cv.polygon(view(pts), pal(material, alpha))


def grow(pts, d):
    """Pushes every vertex of a counter-clockwise or clockwise outline out by about d."""
    area = sum(pts[k][0] * pts[(k + 1) % len(pts)][1] - pts[(k + 1) % len(pts)][0] * pts[k][1]
               for k in range(len(pts)))
    sign = 1.0 if area > 0 else -1.0
    out = []
    n = len(pts)
    for k in range(n):
        px, py = pts[k - 1]
        cx, cy = pts[k]
        nx, ny = pts[(k + 1) % n]
        e1 = (cx - px, cy - py)
        e2 = (nx - cx, ny - cy)
        l1 = math.hypot(*e1) or 1.0
        l2 = math.hypot(*e2) or 1.0
        n1 = (e1[1] / l1 * sign, -e1[0] / l1 * sign)
        n2 = (e2[1] / l2 * sign, -e2[0] / l2 * sign)
        bx, by = n1[0] + n2[0], n1[1] + n2[1]
        bl = math.hypot(bx, by)
        if bl < 1e-9:
            out.append((cx + n1[0] * d, cy + n1[1] * d))
            continue
        bx, by = bx / bl, by / bl
        cos_half = max(0.35, bx * n1[0] + by * n1[1])
        out.append((cx + bx * d / cos_half, cy + by * d / cos_half))
    return out


# -- scenery -------------------------------------------------------------------------------

def sky(cv, stops):
    """Vertical gradient through (position 0..1 from the top, colour) stops."""
    def at(y):
        t = y / cv.h
        for (t0, c0), (t1, c1) in zip(stops, stops[1:]):
            if t <= t1:
                return mix(c0, c1, (t - t0) / (t1 - t0) if t1 > t0 else 0.0)
        return stops[-1][1]
    cv.fill_rows(at)


def hills(cv, base, amp, waves, colour, seed, shade=None):
    """A band of rolling hills whose tops run about the height `base` (0..1 from the top)."""
    pts = []
    steps = 64
    for k in range(steps + 1):
        x = cv.w * k / steps
        t = k / steps
        y = base
        for i, (freq, a) in enumerate(waves):
            y -= amp * a * math.sin(2 * math.pi * freq * t + seed * (i + 1) * 1.3)
        pts.append((x, y * cv.h))
    pts += [(cv.w + 1, cv.h + 1), (-1, cv.h + 1)]
    cv.polygon(pts, colour, shade=shade)


def cloud(cv, cx, cy, size, alpha=0.95):
    """A cloud of overlapping puffs with a greyer underside."""
    puffs = [(-1.0, 0.1, 0.55), (-0.45, -0.25, 0.7), (0.25, -0.3, 0.75), (0.9, 0.05, 0.55),
             (0.0, 0.15, 0.6)]
    for dx, dy, r in puffs:
        cv.ellipse(cx + dx * size, cy + dy * size + size * 0.12, r * size, r * size * 0.8,
                   (0.78, 0.82, 0.9, alpha * 0.9), 40)
    for dx, dy, r in puffs:
        cv.ellipse(cx + dx * size, cy + dy * size, r * size, r * size * 0.8,
                   (1.0, 1.0, 1.0, alpha), 40)


def sun(cv, cx, cy, r, colour=(1.0, 0.93, 0.55, 1.0), rays=True):
    if rays:
        for k in range(12):
            t = 2 * math.pi * k / 12
            tip = (cx + math.cos(t) * r * 1.9, cy + math.sin(t) * r * 1.9)
            a = (cx + math.cos(t + 0.12) * r * 1.15, cy + math.sin(t + 0.12) * r * 1.15)
            b = (cx + math.cos(t - 0.12) * r * 1.15, cy + math.sin(t - 0.12) * r * 1.15)
            cv.polygon([a, tip, b], (colour[0], colour[1], colour[2], 0.7))
    cv.ellipse(cx, cy, r * 1.12, r * 1.12, (colour[0], colour[1], colour[2], 0.35), 48)
    cv.ellipse(cx, cy, r, r, colour, 48)


def fence(cv, y, post_gap, height, colour):
    x = -post_gap / 2
    while x < cv.w + post_gap:
        cv.rect(x - 3, y - height, x + 3, y + 4, colour)
        x += post_gap
    cv.rect(0, y - height * 0.8, cv.w, y - height * 0.8 + 4, colour)
    cv.rect(0, y - height * 0.4, cv.w, y - height * 0.4 + 4, colour)


def barn(cv, x, y, w, colour, window=None):
    """A barn with a gambrel roof and a silo; (x, y) is the middle of its foot."""
    h = w * 0.55
    cv.polygon([(x - w / 2, y), (x + w / 2, y), (x + w / 2, y - h), (x + w * 0.36, y - h * 1.45),
                (x, y - h * 1.7), (x - w * 0.36, y - h * 1.45), (x - w / 2, y - h)], colour)
    sx = x + w * 0.62
    cv.rect(sx, y - h * 1.9, sx + w * 0.28, y, colour)
    cv.ellipse(sx + w * 0.14, y - h * 1.9, w * 0.14, w * 0.1, colour, 24)
    if window:
        cv.rect(x - w * 0.1, y - h * 1.25, x + w * 0.1, y - h * 1.05, window)


def wheel(cv, view, cx, cy, r, spokes=8, turn=0.0):
    """A spoked cart wheel in model units through view."""
    iron = (0.16, 0.16, 0.18, 1.0)
    wood = hexcol("8A5A2B")
    dark = hexcol("3B2412")
    cv.polygon(view(shapes.ellipse(cx, cy, r, r, 48)), iron)
    cv.polygon(view(shapes.ellipse(cx, cy, r * 0.88, r * 0.88, 48)), wood)
    cv.polygon(view(shapes.ellipse(cx, cy, r * 0.72, r * 0.72, 48)), dark)
    for k in range(spokes):
        t = turn + 2 * math.pi * k / spokes
        c, s = math.cos(t), math.sin(t)
        w = r * 0.06
        pts = [(cx - s * w, cy + c * w), (cx + c * r * 0.8 - s * w, cy + s * r * 0.8 + c * w),
               (cx + c * r * 0.8 + s * w, cy + s * r * 0.8 - c * w), (cx + s * w, cy - c * w)]
        cv.polygon(view(pts), wood)
    cv.polygon(view(shapes.ellipse(cx, cy, r * 0.2, r * 0.2, 24)), wood)
    cv.polygon(view(shapes.ellipse(cx, cy, r * 0.11, r * 0.11, 16)), iron)


# -- block letters -------------------------------------------------------------------------

def quad(x0, y0, x1, y1):
    return [(x0, y0), (x1, y0), (x1, y1), (x0, y1)]


# Letters on a grid 6 wide and 7 high, y down, as convex strokes.
LETTERS = {
    "T": [quad(0, 0, 6, 1.7), quad(2.1, 0, 3.9, 7)],
    "A": [[(0, 7), (2.1, 0), (3.0, 0), (1.9, 7)], [(4.1, 7), (3.0, 0), (3.9, 0), (6, 7)],
          quad(1.2, 4.0, 4.8, 5.4), quad(2.0, 0, 4.0, 1.4)],
    "R": [quad(0, 0, 1.9, 7), quad(0, 0, 4.8, 1.6), quad(0, 3.0, 4.8, 4.5),
          [(4.0, 0.2), (5.2, 0.6), (6, 1.6), (6, 2.9), (5.2, 3.9), (4.0, 4.3)],
          [(2.6, 4.5), (4.5, 4.5), (6, 7), (4.0, 7)]],
    "V": [[(0, 0), (1.9, 0), (3.6, 7), (2.4, 7)], [(4.1, 0), (6, 0), (3.6, 7), (2.4, 7)]],
    "E": [quad(0, 0, 1.9, 7), quad(0, 0, 5.8, 1.6), quad(0, 2.8, 4.8, 4.2),
          quad(0, 5.4, 5.8, 7)],
    "L": [quad(0, 0, 1.9, 7), quad(0, 5.4, 5.6, 7)],
}


def title(cv, text, cx, top, cell, fill_top, fill_bottom):
    """Chunky letters with a dark rim and a drop shadow; cell = pixels per grid unit."""
    gap = 1.1
    width = len(text) * 6 + (len(text) - 1) * gap
    x0 = cx - width * cell / 2

    def strokes(dx=0.0, dy=0.0, g=0.0):
        out = []
        for i, ch in enumerate(text):
            lx = x0 + i * (6 + gap) * cell
            for s in LETTERS[ch]:
                pts = grow(s, g) if g else s
                out.append([(lx + x * cell + dx, top + y * cell + dy) for x, y in pts])
        return out

    for s in strokes(cell * 0.45, cell * 0.55, 0.45):
        cv.polygon(s, (0.0, 0.0, 0.0, 0.35))
    for s in strokes(0, 0, 0.45):
        cv.polygon(s, hexcol("3A1F0B"))

    def shade(x, y):
        t = min(1.0, max(0.0, (y - top) / (7 * cell)))
        return mix(fill_top, fill_bottom, t)

    for s in strokes():
        cv.polygon(s, fill_top, shade=shade)
    # A light edge along the top of each stroke.
    for s in strokes(0, 0):
        ys = [p[1] for p in s]
        y0 = min(ys)
        band = [(x, y) for x, y in s]
        cv.polygon([(x, min(y, y0 + cell * 0.35)) for x, y in band], (1.0, 1.0, 0.9, 0.35))


# -- the pictures --------------------------------------------------------------------------

DAY_SKY = [(0.0, hexcol("2F6FD0")), (0.55, hexcol("8CC4F2")), (1.0, hexcol("D8EEFB"))]


def splash():
    cv = Canvas(1024, 512)
    sky(cv, DAY_SKY)
    sun(cv, 900, 80, 42)
    cloud(cv, 180, 90, 42)
    cloud(cv, 640, 150, 30)
    cloud(cv, 980, 250, 26)
    hills(cv, 0.70, 0.06, [(1.3, 1.0), (3.1, 0.4)], hexcol("6DB24A"), 1)
    hills(cv, 0.82, 0.05, [(0.9, 1.0), (2.3, 0.5)], hexcol("4E9A34"), 2)
    fence(cv, 470, 70, 26, hexcol("8A6239"))
    # The cannon on the right, aimed up at the cow, and a badger on its way.
    view = View(800, 380, 70, math.radians(125))
    cv.polygon(view(shapes.cannon_barrel()), hexcol("2E3138"))
    cv.polygon(view(shapes.ellipse(0.0, 1.95, 0.22, 0.22, 20)), hexcol("17181C"))
    wheel(cv, View(840, 420, 70), 0, 0, 0.75, turn=0.3)
    badger_view = View(560, 190, 38, math.radians(-30), flip=True)
    for k in range(3):
        r = 1.35 + k * 0.25
        arc = shapes.ellipse(0, 0, r, r, 10, math.radians(200), math.radians(260))
        inner = shapes.ellipse(0, 0, r - 0.06, r - 0.06, 10, math.radians(200),
                               math.radians(260))
        cv.polygon(badger_view(arc + list(reversed(inner))), (1, 1, 1, 0.8))
    draw_shape(cv, shapes.badger(), badger_view, (hexcol("1A1A1A", 0.6), 0.05))
    # The cow, tumbling down on the left.
    cow_view = View(250, 300, 95, math.radians(-20))
    for k, dy in enumerate((-0.55, -0.1, 0.35)):
        cv.polygon(View(250, 300, 95, math.radians(-20))(
            quad(-1.3 + k * 0.1, dy - 1.4, -1.22 + k * 0.1, dy - 0.7)), (1, 1, 1, 0.7))
    draw_shape(cv, shapes.cow(), cow_view, (hexcol("2A2222", 0.7), 0.04))
    title(cv, "TARVEL", 540, 60, 18, hexcol("FFE36B"), hexcol("F08A1C"))
    return cv


def menu_day():
    cv = Canvas(512, 512)
    sky(cv, DAY_SKY)
    sun(cv, 420, 70, 30)
    cloud(cv, 110, 100, 30)
    cloud(cv, 330, 170, 22)
    cloud(cv, 470, 260, 16, 0.85)
    hills(cv, 0.66, 0.05, [(1.1, 1.0), (2.7, 0.45)], hexcol("7DBE56"), 3)
    hills(cv, 0.76, 0.05, [(0.8, 1.0), (2.1, 0.5)], hexcol("5DA640"), 4)
    hills(cv, 0.88, 0.04, [(1.4, 1.0), (3.3, 0.3)], hexcol("468F30"), 5)
    return cv


def menu_sunset():
    cv = Canvas(512, 512)
    sky(cv, [(0.0, hexcol("3B2A6B")), (0.4, hexcol("C4507A")), (0.62, hexcol("F39A4A")),
             (0.75, hexcol("FFD27A")), (1.0, hexcol("FFE3A8"))])
    sun(cv, 300, 360, 46, (1.0, 0.85, 0.45, 1.0), rays=False)
    for k, (x, y, w) in enumerate([(90, 150, 120), (380, 110, 90), (250, 220, 70)]):
        cv.ellipse(x, y, w, w * 0.12, (1.0, 0.75, 0.6, 0.45), 40)
    hills(cv, 0.72, 0.05, [(1.0, 1.0), (2.6, 0.4)], hexcol("5A2F4F"), 6)
    barn(cv, 110, 0.76 * 512, 70, hexcol("3A1F36"))
    hills(cv, 0.84, 0.04, [(0.7, 1.0), (1.9, 0.5)], hexcol("3A1F36"), 7)
    fence(cv, 470, 60, 24, hexcol("2A1428"))
    return cv


def menu_night():
    cv = Canvas(512, 512)
    sky(cv, [(0.0, hexcol("070B24")), (0.6, hexcol("1C2F66")), (1.0, hexcol("35508F"))])
    for k in range(90):
        x = raster.value_noise(k * 7.31, 0.5, 11) * 512
        y = raster.value_noise(k * 3.17, 9.5, 12) * 330
        r = 0.6 + 1.2 * raster.value_noise(k * 5.1, 2.5, 13)
        cv.ellipse(x, y, r, r, (1.0, 1.0, 0.92, 0.85), 8)
    cv.ellipse(400, 90, 34, 34, (1.0, 0.98, 0.85, 1.0), 48)
    cv.ellipse(386, 84, 30, 30, hexcol("0F1638"), 48)
    hills(cv, 0.70, 0.05, [(1.2, 1.0), (2.9, 0.4)], hexcol("1B2A45"), 8)
    barn(cv, 330, 0.73 * 512, 80, hexcol("101A2E"), hexcol("FFD870"))
    hills(cv, 0.84, 0.04, [(0.8, 1.0), (2.2, 0.5)], hexcol("0E1626"), 9)
    return cv


def game_background():
    cv = Canvas(512, 512)
    sky(cv, [(0.0, hexcol("3C7FD8")), (0.5, hexcol("93C9F0")), (0.62, hexcol("D6ECF8")),
             (1.0, hexcol("D6ECF8"))])
    cloud(cv, 90, 80, 26, 0.8)
    cloud(cv, 300, 140, 20, 0.7)
    cloud(cv, 460, 60, 18, 0.75)
    hills(cv, 0.60, 0.035, [(1.3, 1.0), (3.7, 0.4)], hexcol("9DB8C6"), 10)
    hills(cv, 0.64, 0.03, [(0.9, 1.0), (2.5, 0.5)], hexcol("7FA58A"), 11)
    hills(cv, 0.69, 0.02, [(1.7, 1.0), (4.1, 0.3)], hexcol("5E9A4A"), 12)
    return cv


def icon_badger():
    cv = Canvas(64, 64)
    draw_shape(cv, shapes.badger(), View(32, 34, 25), (hexcol("000000", 0.55), 0.08))
    return cv


def icon_box():
    cv = Canvas(64, 64)
    # Three badger heads looking over the edge of a cardboard box.
    head = [p for p in shapes.badger() if p[0] in ("head", "stripe", "cheek", "ear", "nose",
                                                    "eyering", "eye")]
    for x, y, turn in ((18, 53, 100), (34, 50, 90), (50, 53, 80)):
        draw_shape(cv, head, View(x, y, 34, math.radians(turn)),
                   (hexcol("000000", 0.5), 0.04))
    cv.polygon([(4, 30), (60, 30), (56, 62), (8, 62)], hexcol("3B2412"))
    cv.polygon([(6, 32), (58, 32), (54, 60), (10, 60)], hexcol("C8914F"))
    cv.polygon([(6, 32), (58, 32), (57, 37), (7, 37)], hexcol("A8763D"))
    cv.rect(28, 32, 36, 60, (0.85, 0.75, 0.55, 0.8))
    return cv


def icon_crate():
    cv = Canvas(64, 64)
    dark = hexcol("3B2412")
    cv.rect(3, 3, 61, 61, dark)
    wood = hexcol("B27A3E")
    cv.rect(6, 6, 58, 58, wood)
    for k in range(4):
        y = 6 + k * 13
        cv.rect(6, y + 11.5, 58, y + 13, hexcol("7A4F24"))
    cv.line(9, 9, 55, 55, 7, dark)
    cv.line(9, 9, 55, 55, 4, hexcol("D29A58"))
    cv.line(55, 9, 9, 55, 7, dark)
    cv.line(55, 9, 9, 55, 4, hexcol("D29A58"))
    for x, y in ((9, 9), (55, 9), (9, 55), (55, 55)):
        cv.ellipse(x, y, 2.2, 2.2, hexcol("2A2A2A"), 10)
    return cv


def icon_life():
    """White, so the game can tint it: a farm's barn and silo."""
    cv = Canvas(64, 64)
    barn(cv, 22, 62, 42, (1.0, 1.0, 1.0, 1.0))
    # A grey door, so the barn still reads as one when tinted.
    grey = (0.55, 0.55, 0.55, 1.0)
    cv.rect(14, 45, 30, 62, grey)
    cv.line(15, 46, 29, 61, 2.5, (1.0, 1.0, 1.0, 1.0))
    cv.line(29, 46, 15, 61, 2.5, (1.0, 1.0, 1.0, 1.0))
    return cv


def font_texture():
    cv = Canvas(64, 64)
    cv.fill_rows(lambda y: mix((1.0, 1.0, 1.0, 1.0), (0.74, 0.76, 0.8, 1.0), y / 64.0))
    return cv


def explosion_texture():
    """Tiling fire: the cow explosion's program uses positions as texture coordinates."""
    size = 128
    cv = Canvas(size, size)

    def fire(x, y):
        n = raster.fbm(x / 32.0, y / 32.0, 4, 21, (4, 4))
        n = raster.clamp01((n - 0.3) * 2.2)
        if n < 0.5:
            return mix(hexcol("B3170C"), hexcol("F5761A"), n / 0.5)
        return mix(hexcol("F5761A"), hexcol("FFF1A0"), (n - 0.5) / 0.5)

    cv.fill_fn(fire)
    return cv


def cannon_base_texture():
    """Fits the base outline's bounding box: wheels, axle and carriage seen from behind."""
    outline = shapes.cannon_base()
    x0, y0, x1, y1 = shapes.bounds(outline)
    w, h = 256, 128
    cv = Canvas(w, h, hexcol("6B4120"))
    view = _box_view(x0, y0, x1, y1, w, h)
    wood = hexcol("8A5A2B")
    # Carriage planks with a dark rim and bolts.
    wb, wt, cb, ct = shapes.CARRIAGE
    cv.polygon(view([(-wb, cb), (wb, cb), (wt, ct), (-wt, ct)]), hexcol("3B2412"))
    cv.polygon(view([(-wb + 0.04, cb + 0.04), (wb - 0.04, cb + 0.04), (wt - 0.04, ct),
                     (-wt + 0.04, ct)]), wood)
    for k in range(1, 4):
        y = cb + (ct - cb) * k / 4
        cv.polygon(view(quad(-wb, y - 0.012, wb, y + 0.012)), hexcol("5A3518"))
    for x, y in ((-0.17, -0.2), (0.17, -0.2), (-0.2, -0.7), (0.2, -0.7)):
        cv.polygon(view(shapes.ellipse(x, y, 0.03, 0.03, 10)), hexcol("2A2A2A"))
    cv.polygon(view(quad(-shapes.WHEEL_X, shapes.WHEEL_Y - shapes.AXLE_H, shapes.WHEEL_X,
                         shapes.WHEEL_Y + shapes.AXLE_H)), hexcol("2B2B30"))
    for side in (-1, 1):
        wheel(cv, view, side * shapes.WHEEL_X, shapes.WHEEL_Y, shapes.WHEEL_R,
              turn=0.2 * side)
    return cv


def cannon_barrel_texture():
    """Fits the barrel outline's bounding box: a round iron tube seen from above."""
    outline = shapes.cannon_barrel()
    x0, y0, x1, y1 = shapes.bounds(outline)
    w, h = 64, 256
    cv = Canvas(w, h)
    view = _box_view(x0, y0, x1, y1, w, h)

    def iron(x, y):
        # Light falls from the upper left: brightest a little left of the middle.
        u = (x / w) * 2.0 - 1.0
        light = max(0.0, math.cos((u + 0.3) * 1.35))
        base = 0.13 + 0.32 * light ** 1.5
        return (base, base * 1.03, base * 1.12, 1.0)

    cv.fill_fn(iron)
    for y_band, half in ((-0.55, 0.05), (0.05, 0.04), (1.62, 0.035), (1.92, 0.06)):
        py0 = view([(0, y_band + half)])[0][1]
        py1 = view([(0, y_band - half)])[0][1]

        def band(x, y):
            r, g, b, a = iron(x, y)
            return (min(1.0, r * 1.35 + 0.05), min(1.0, g * 1.35 + 0.05),
                    min(1.0, b * 1.3 + 0.05), 1.0)
        cv.fill_fn(band, 0, int(py0), w, int(math.ceil(py1)))
    return cv


def model_texture(size, layout, views):
    """Views of a model, laid out as its texture coordinates expect; clear around them, with
    a thin dark rim so that the thing stands out against the sky."""
    cv = Canvas(*size)
    rim = (hexcol("2A2222", 0.8), 0.03)
    for key, parts in views:
        _, to_pixel = layout[key]
        draw_shape(cv, parts, lambda pts, f=to_pixel: [f(x, y) for x, y in pts], rim)
    return cv


def cow_texture():
    return model_texture(shapes.COW_PICTURE_SIZE, shapes.cow_picture_layout(),
                         [("side", shapes.cow()), ("back", shapes.cow_top())])


def badger_texture():
    return model_texture(shapes.BADGER_PICTURE_SIZE, shapes.badger_picture_layout(),
                         [("side", shapes.badger())])


def _box_view(x0, y0, x1, y1, w, h):
    def view(pts):
        return [((x - x0) / (x1 - x0) * w, (1.0 - (y - y0) / (y1 - y0)) * h) for x, y in pts]
    return view


PICTURES = [
    ("splash", splash, "the title picture: TARVEL over a cow, a badger and the cannon"),
    ("menu_day", menu_day, "menu background: day sky, clouds, green hills"),
    ("menu_sunset", menu_sunset, "menu background: sunset, barn and fence"),
    ("menu_night", menu_night, "menu background: night sky, moon, barn"),
    ("background", game_background, "game background: sky with distant hills"),
    ("ammo", icon_badger, "one badger shot"),
    ("ammobox", icon_box, "a box of shots"),
    ("ammocrate", icon_crate, "a crate of shots"),
    ("life", icon_life, "the world's life: a white farm to be tinted"),
    ("menufont", font_texture, "texture for menu text: white to grey"),
    ("explosion", explosion_texture, "tiling fire for the cow explosion"),
    ("cannon_base", cannon_base_texture, "texture of the cannon's base"),
    ("cannon_barrel", cannon_barrel_texture, "texture of the cannon's barrel"),
    ("cow", cow_texture, "the cow from the side and from above, for the cow model"),
    ("badger", badger_texture, "the badger from the side, for the badger model"),
]


def main():
    args = sys.argv[1:]
    png = None
    if "--png" in args:
        i = args.index("--png")
        png = args[i + 1]
        del args[i:i + 2]
    here = os.path.dirname(os.path.abspath(__file__))
    out = args[0] if args else os.path.join(here, "..", "data", "materials")
    os.makedirs(out, exist_ok=True)
    if png:
        os.makedirs(png, exist_ok=True)
    for name, make, _ in PICTURES:
        cv = make()
        cv.write_tga(os.path.join(out, name + SUFFIX))
        if png:
            cv.write_png(os.path.join(png, name + ".png"))


if __name__ == "__main__":
    main()
