#!/usr/bin/env python3
"""Draws the game's desktop icon into packaging/icons/ as tarvel-<N>.png, one per size of the
hicolor theme: a cow in a meadow under the arc of a badger fired from the cannon, on a disc
of sky.

Usage: tools/make_icons.py [output directory]   (default: packaging/icons beside tools/)

Each size is drawn from the outlines, not scaled from a bigger picture, so the small ones stay
sharp; below 48 pixels the details that would only smudge (the badger, the dashes of the arc,
the clouds) are left out.
"""

import math
import os
import sys

# The helpers beside this file are imported without leaving compiled copies in the tree.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import shapes  # noqa: E402
from make_pictures import View, cloud, draw_shape, grow, wheel  # noqa: E402
from raster import Canvas, ellipse_pts, hexcol, mix  # noqa: E402

SIZES = (16, 32, 48, 64, 128, 256)

SKY_TOP = hexcol("2F6FD0")
SKY_BOTTOM = hexcol("BFE2FA")
RIM = hexcol("1E3C6E")
GRASS = hexcol(shapes.PALETTE["GROUND_GRASS_LIGHT"])
GRASS_DARK = hexcol(shapes.PALETTE["GROUND_GRASS"])
TRAIL = (1.0, 1.0, 1.0, 0.9)


def clip(subject, window):
    """The part of a polygon inside a convex window (both as point lists, same winding)."""
    def side(a, b, p):
        return (b[0] - a[0]) * (p[1] - a[1]) - (b[1] - a[1]) * (p[0] - a[0])

    sign = 1.0 if side(window[0], window[1], window[2]) > 0 else -1.0
    out = list(subject)
    for k in range(len(window)):
        a, b = window[k], window[(k + 1) % len(window)]
        points, out = out, []
        for i in range(len(points)):
            p, q = points[i - 1], points[i]
            sp, sq = side(a, b, p) * sign, side(a, b, q) * sign
            if sq >= 0:
                if sp < 0:
                    out.append(_cross(p, q, sp, sq))
                out.append(q)
            elif sp >= 0:
                out.append(_cross(p, q, sp, sq))
        if not out:
            break
    return out


def _cross(p, q, sp, sq):
    t = sp / (sp - sq)
    return (p[0] + (q[0] - p[0]) * t, p[1] + (q[1] - p[1]) * t)


def trajectory(start, apex, end, steps):
    """A parabola through start and end, highest at apex's height (pixels, y down)."""
    (x0, y0), (_, ya), (x1, y1) = start, apex, end
    # y(t) = y0 + b t + c t^2 over t in 0..1 with x linear in t; the peak height sets b.
    rise0, rise1 = y0 - ya, y1 - ya
    b = -2.0 * (rise0 + math.sqrt(rise0 * rise1))
    c = (y1 - y0) - b
    return [(x0 + (x1 - x0) * k / steps, y0 + b * (k / steps) + c * (k / steps) ** 2)
            for k in range(steps + 1)]


def stroke(cv, pts, width, colour, dash=None):
    """A polyline of round-jointed segments; with dash (on, off) in pixels it is broken."""
    walked = 0.0
    for (xa, ya), (xb, yb) in zip(pts, pts[1:]):
        length = math.hypot(xb - xa, yb - ya)
        if dash:
            on, off = dash
            period = on + off
            s = 0.0
            while s < length:
                phase = (walked + s) % period
                if phase < on:
                    e = min(length, s + on - phase)
                    ta, tb = s / length, e / length
                    cv.line(xa + (xb - xa) * ta, ya + (yb - ya) * ta, xa + (xb - xa) * tb,
                            ya + (yb - ya) * tb, width, colour)
                    s = e
                else:
                    s += period - phase
        else:
            cv.line(xa, ya, xb, yb, width, colour)
            cv.ellipse(xb, yb, width / 2, width / 2, colour, 12)
        walked += length


def icon(n):
    cv = Canvas(n, n)
    c = n / 2.0
    detailed = n >= 48
    rim = max(1.0, n * 0.03)
    radius = n * 0.47
    inner = ellipse_pts(c, c, radius - rim, radius - rim, 96)

    cv.ellipse(c, c, radius, radius, RIM, 96)
    cv.polygon(inner, SKY_TOP, shade=lambda x, y: mix(SKY_TOP, SKY_BOTTOM, y / n))
    if detailed:
        cloud(cv, n * 0.24, n * 0.30, n * 0.06, 0.9)

    # Two bands of meadow, cut to the disc.
    for top, wave, colour in ((0.70, 0.03, GRASS), (0.80, 0.02, GRASS_DARK)):
        hill = [(n * k / 32, n * (top - wave * math.sin(math.pi * k / 16 + top * 9)))
                for k in range(33)]
        cv.polygon(clip(hill + [(n, n), (0, n)], inner), colour)

    # The cannon on the left, aimed up to the right, on its wheel. The barrel is drawn
    # stouter than the model's, so that it still reads as a cannon at small sizes.
    unit = n * 0.09
    pivot = (n * 0.25, n * 0.68)
    aim = math.radians(-40)
    barrel = View(pivot[0], pivot[1], unit, aim)
    stout = [(x * 1.7, y) for x, y in shapes.cannon_barrel()]
    cv.polygon(barrel(grow(stout, 0.08)), hexcol("17181C"))
    cv.polygon(barrel(stout), hexcol(shapes.PALETTE["CANNON_BARREL"]))
    cv.polygon(barrel(shapes.ellipse(0.0, shapes.BARREL_FRONT - 0.05, 0.28, 0.2, 20)),
               hexcol("17181C"))
    wheel(cv, View(pivot[0], pivot[1], unit), 0, 0.05, 0.85, spokes=6 if detailed else 4,
          turn=0.3)

    # The shot's path from the muzzle over the cow, and the cow in the meadow below it.
    along = -math.sin(aim), math.cos(aim)
    muzzle = (pivot[0] + along[0] * unit * 2.2, pivot[1] - along[1] * unit * 2.2)
    path = trajectory(muzzle, (0, n * 0.2), (n * 0.86, n * 0.5), 40)
    width = max(1.0, n * 0.025)
    if detailed:
        stroke(cv, path, width, TRAIL, (n * 0.06, n * 0.04))
        # The badger where the path starts to fall, nose first.
        k = 26
        (xa, ya), (xb, yb) = path[k - 1], path[k + 1]
        heading = math.atan2(-(yb - ya), xb - xa)
        px, py = path[k]
        draw_shape(cv, shapes.badger(), View(px, py, n * 0.09, heading),
                   (hexcol("1A1A1A", 0.7), 0.08))
    else:
        stroke(cv, path[:-6], width, TRAIL)
    cow_scale = n * 0.15
    draw_shape(cv, shapes.cow(), View(n * 0.66, n * 0.78 - 1.0 * cow_scale, cow_scale),
               (hexcol("2A2222", 0.85), 0.06 if detailed else 0.1))
    return cv


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "packaging", "icons")
    os.makedirs(out, exist_ok=True)
    for n in SIZES:
        icon(n).write_png(os.path.join(out, "tarvel-%d.png" % n))


if __name__ == "__main__":
    main()
