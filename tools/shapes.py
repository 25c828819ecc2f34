"""Outlines of the game's things, shared by the model tool and the picture tool so the cow on
the splash screen is the cow in the sky, and the cannon's textures fit its polygons.

Every outline is given as its viewer sees it: x to the right, y up, in model units. A shape
is a list of parts drawn back to front; each part is (name, material, points).
"""

import math


def ellipse(cx, cy, rx, ry, n=24, a0=0.0, a1=2.0 * math.pi):
    full = abs(a1 - a0 - 2.0 * math.pi) < 1e-9
    count = n if full else n + 1
    step = (a1 - a0) / n
    return [(cx + rx * math.cos(a0 + k * step), cy + ry * math.sin(a0 + k * step))
            for k in range(count)]


def superellipse(cx, cy, rx, ry, power, n=40):
    """A rounded box: power 2 is an ellipse, larger powers get squarer."""
    pts = []
    for k in range(n):
        t = 2.0 * math.pi * k / n
        c, s = math.cos(t), math.sin(t)
        x = math.copysign(abs(c) ** (2.0 / power), c)
        y = math.copysign(abs(s) ** (2.0 / power), s)
        pts.append((cx + rx * x, cy + ry * y))
    return pts


def blob(cx, cy, r, seed, n=18, bumps=0.22):
    """An irregular round patch: the radius wobbles with two fixed harmonics."""
    p1 = seed * 1.7
    p2 = seed * 2.9 + 1.0
    pts = []
    for k in range(n):
        t = 2.0 * math.pi * k / n
        rr = r * (1.0 + bumps * math.sin(3 * t + p1) + bumps * 0.6 * math.sin(5 * t + p2))
        pts.append((cx + rr * math.cos(t), cy + rr * 0.8 * math.sin(t)))
    return pts


def cloud(cx, cy, r, lobes, turn, n=42):
    """A puff: a circle with `lobes` round bulges."""
    return [(cx + r * (0.84 + 0.16 * abs(math.cos(lobes * t / 2.0 + turn))) * math.cos(t),
             cy + r * (0.84 + 0.16 * abs(math.cos(lobes * t / 2.0 + turn))) * math.sin(t))
            for t in (2.0 * math.pi * k / n for k in range(n))]


def star(cx, cy, r_out, r_in, points, seed=0, wobble=0.0, turn=0.0):
    """A burst: `points` tips at r_out with valleys at r_in; wobble varies the tips."""
    pts = []
    for k in range(2 * points):
        t = turn + math.pi * k / points
        if k % 2 == 0:
            r = r_out * (1.0 - wobble * (0.5 + 0.5 * math.sin(seed + k * 2.3)))
        else:
            r = r_in
        pts.append((cx + r * math.cos(t), cy + r * math.sin(t)))
    return pts


def mirror_x(pts):
    return [(-x, y) for x, y in pts]


def moved(pts, dx, dy):
    return [(x + dx, y + dy) for x, y in pts]


# -- the cow: side view, head to the right, about 2.6 units long --------------------------

COW_BODY = superellipse(-0.12, 0.02, 0.92, 0.42, 2.8, 44)


def cow_leg(x, top, bottom, w_top, w_bottom):
    return [(x - w_bottom / 2, bottom), (x + w_bottom / 2, bottom), (x + w_top / 2, top),
            (x - w_top / 2, top)]


def cow_hoof(x, bottom, w):
    return [(x - w / 2, bottom - 0.1), (x + w / 2 + 0.02, bottom - 0.1),
            (x + w / 2, bottom + 0.02), (x - w / 2, bottom + 0.02)]


def cow():
    legs_far = [(-0.66, "legfarback"), (0.42, "legfarfront")]
    legs_near = [(-0.84, "legback"), (0.26, "legfront")]
    parts = [
        ("tail", "COW_WHITE", [(-0.98, 0.36), (-1.07, 0.30), (-1.13, 0.10), (-1.15, -0.12),
                               (-1.15, -0.34), (-1.10, -0.34), (-1.09, -0.12),
                               (-1.07, 0.10), (-1.02, 0.25), (-0.95, 0.30)]),
        ("tuft", "COW_BLACK", blob(-1.125, -0.40, 0.075, 4, 14, 0.15)),
    ]
    for x, name in legs_far:
        parts.append((name, "COW_SHADE", cow_leg(x, -0.15, -0.92, 0.20, 0.14)))
        parts.append((name + "hoof", "COW_BLACK", cow_hoof(x, -0.92, 0.15)))
    parts += [
        ("hornfar", "COW_HORN_SHADE", [(0.80, 0.47), (0.87, 0.47), (0.88, 0.62), (0.84, 0.74),
                                       (0.82, 0.63)]),
        ("body", "COW_WHITE", COW_BODY),
        ("spot1", "COW_BLACK", blob(-0.52, 0.12, 0.24, 1)),
        ("spot2", "COW_BLACK", blob(0.16, -0.10, 0.19, 2)),
        ("spot3", "COW_BLACK", blob(0.42, 0.27, 0.11, 3, 14)),
        ("spot4", "COW_BLACK", blob(-0.88, -0.18, 0.09, 5, 12)),
        ("udder", "COW_PINK", [(-0.23, -0.30), (-0.26, -0.45), (-0.30, -0.51), (-0.31, -0.61),
                               (-0.35, -0.61), (-0.36, -0.53), (-0.41, -0.54), (-0.42, -0.63),
                               (-0.46, -0.63), (-0.47, -0.54), (-0.52, -0.52), (-0.53, -0.61),
                               (-0.57, -0.61), (-0.58, -0.50), (-0.61, -0.43),
                               (-0.62, -0.30)]),
    ]
    for x, name in legs_near:
        parts.append((name, "COW_WHITE", cow_leg(x, -0.20, -0.95, 0.22, 0.15)))
        parts.append((name + "hoof", "COW_BLACK", cow_hoof(x, -0.95, 0.16)))
    parts += [
        ("head", "COW_WHITE", [(0.50, 0.34), (0.70, 0.50), (0.92, 0.55), (1.04, 0.52),
                               (1.14, 0.40), (1.28, 0.20), (1.36, 0.04), (1.35, -0.08),
                               (1.22, -0.14), (1.02, -0.10), (0.80, -0.16), (0.56, -0.14)]),
        ("headspot", "COW_BLACK", [(0.74, 0.50), (0.92, 0.55), (1.00, 0.50), (0.98, 0.40),
                                   (0.90, 0.32), (0.80, 0.30), (0.70, 0.38)]),
        ("ear", "COW_BLACK", [(0.84, 0.42), (0.72, 0.50), (0.58, 0.52), (0.62, 0.44),
                              (0.76, 0.38)]),
        ("horn", "COW_HORN", [(0.90, 0.49), (0.98, 0.50), (1.00, 0.64), (0.96, 0.78),
                              (0.93, 0.66)]),
        ("muzzle", "COW_PINK", ellipse(1.25, -0.01, 0.14, 0.13, 20)),
        ("nostril", "COW_BLACK", ellipse(1.31, 0.02, 0.028, 0.022, 10)),
        ("eye", "COW_BLACK", ellipse(1.08, 0.30, 0.04, 0.05, 12)),
        ("eyeshine", "COW_WHITE", ellipse(1.09, 0.32, 0.014, 0.016, 8)),
    ]
    return parts


def cow_top():
    """The same cow seen from above (its back), head to the right like the side view, so
    its x positions match; the second coordinate runs across the back."""
    def both_sides(pts):
        return [pts, [(x, -y) for x, y in reversed(pts)]]

    ear = [(0.76, 0.15), (0.86, 0.16), (0.85, 0.33), (0.77, 0.36), (0.73, 0.27)]
    horn = [(0.89, 0.12), (0.96, 0.12), (0.99, 0.22), (1.04, 0.31), (1.00, 0.32),
            (0.93, 0.24)]
    head = [(0.56, -0.21), (0.80, -0.18), (0.92, -0.17), (1.10, -0.14), (1.22, -0.12),
            (1.22, 0.12), (1.10, 0.14), (0.92, 0.17), (0.80, 0.18), (0.56, 0.21)]
    parts = [
        ("toptail", "COW_WHITE", [(-0.96, -0.03), (-1.13, -0.022), (-1.13, 0.022),
                                  (-0.96, 0.03)]),
        ("toptuft", "COW_BLACK", blob(-1.165, 0.0, 0.05, 4, 12, 0.15)),
    ]
    for k, pts in enumerate(both_sides(ear)):
        parts.append(("topear%d" % k, "COW_BLACK", pts))
    for k, pts in enumerate(both_sides(horn)):
        parts.append(("tophorn%d" % k, "COW_HORN", pts))
    parts += [
        ("topbody", "COW_WHITE", superellipse(-0.12, 0.0, 0.90, 0.32, 2.6, 44)),
        ("topspot1", "COW_BLACK", blob(-0.50, 0.06, 0.22, 1)),
        ("topspot2", "COW_BLACK", blob(0.22, -0.15, 0.14, 2, 16)),
        ("topspot3", "COW_BLACK", blob(-0.86, -0.10, 0.09, 5, 12)),
        ("topspot4", "COW_BLACK", blob(0.48, 0.12, 0.09, 3, 14)),
        ("tophead", "COW_WHITE", head),
        ("topheadspot", "COW_BLACK", [(0.74, -0.05), (0.84, -0.15), (0.96, -0.12),
                                      (1.00, 0.02), (0.92, 0.10), (0.80, 0.08)]),
        ("topmuzzle", "COW_PINK", ellipse(1.25, 0.0, 0.11, 0.125, 20)),
    ]
    for k, y in enumerate((-0.05, 0.05)):
        parts.append(("topnostril%d" % k, "COW_BLACK", ellipse(1.32, y, 0.022, 0.028, 10)))
    for k, y in enumerate((-0.15, 0.15)):
        parts.append(("topeye%d" % k, "COW_BLACK", ellipse(1.06, y, 0.035, 0.025, 10)))
    return parts


# -- the badger: side view, head to the right, about 2 units long ------------------------

def badger():
    return [
        ("legfar", "BADGER_BLACK", [(-0.46, -0.42), (-0.30, -0.42), (-0.28, -0.10),
                                    (-0.48, -0.10)]),
        ("legfar2", "BADGER_BLACK", [(0.36, -0.42), (0.52, -0.42), (0.50, -0.10),
                                     (0.34, -0.10)]),
        ("tail", "BADGER_GREY", [(-0.78, 0.14), (-1.02, 0.04), (-0.80, -0.02)]),
        ("body", "BADGER_GREY", superellipse(-0.06, 0.0, 0.80, 0.32, 2.4, 40)),
        ("back", "BADGER_DARK", [(-0.72, 0.20), (-0.40, 0.30), (0.10, 0.33), (0.46, 0.27),
                                 (0.32, 0.20), (-0.05, 0.22), (-0.45, 0.18)]),
        ("legback", "BADGER_BLACK", [(-0.66, -0.46), (-0.44, -0.46), (-0.42, -0.12),
                                     (-0.70, -0.12)]),
        ("legfront", "BADGER_BLACK", [(0.20, -0.46), (0.42, -0.46), (0.44, -0.12),
                                      (0.16, -0.12)]),
        ("head", "BADGER_BLACK", [(0.42, 0.30), (0.64, 0.34), (1.12, -0.02), (1.06, -0.10),
                                  (0.80, -0.18), (0.48, -0.20)]),
        ("stripe", "BADGER_WHITE", [(0.44, 0.24), (0.64, 0.27), (1.06, -0.02), (1.10, 0.0),
                                    (0.64, 0.34), (0.42, 0.30)]),
        ("cheek", "BADGER_WHITE", [(0.52, -0.06), (0.70, 0.02), (0.96, -0.05), (0.98, -0.09),
                                   (0.78, -0.13), (0.56, -0.14)]),
        ("ear", "BADGER_WHITE", ellipse(0.48, 0.31, 0.07, 0.055, 10)),
        ("nose", "BADGER_NOSE", ellipse(1.10, -0.04, 0.05, 0.045, 10)),
        ("eyering", "BADGER_WHITE", ellipse(0.82, 0.12, 0.045, 0.045, 10)),
        ("eye", "BADGER_EYE", ellipse(0.825, 0.12, 0.028, 0.03, 10)),
    ]


# -- the cannon ---------------------------------------------------------------------------

WHEEL_X = 0.95        # wheel centres at +-WHEEL_X
WHEEL_Y = -0.60       # and at this height (the pivot is the origin)
WHEEL_R = 0.60
AXLE_H = 0.07         # half height of the axle
CARRIAGE = (0.30, 0.24, -0.82, 0.0)   # half width at the bottom, at the top; bottom, top


def cannon_base():
    """Seen from behind: two wheels on an axle, the carriage between them with a cradle for
    the barrel at the pivot. One simple outline."""
    xc, yc, r, h = WHEEL_X, WHEEL_Y, WHEEL_R, AXLE_H
    wb, wt, cb, ct = CARRIAGE
    a = math.asin(h / r)

    def carriage_x(y):
        return wb + (wt - wb) * (y - cb) / (ct - cb)

    pts = []
    # Right wheel, counter-clockwise from where the axle's bottom meets it to its top.
    n = 36
    for k in range(n + 1):
        t = math.pi + a + (2.0 * math.pi - 2.0 * a) * k / n
        pts.append((xc + r * math.cos(t), yc + r * math.sin(t)))
    # Axle top to the carriage, up its side, the cradle, down the other side.
    pts.append((carriage_x(yc + h), yc + h))
    pts += [(wt, ct), (0.13, ct), (0.10, -0.07), (-0.10, -0.07), (-0.13, ct), (-wt, ct)]
    pts.append((-carriage_x(yc + h), yc + h))
    # Left wheel, counter-clockwise from the axle's top round to its bottom.
    for k in range(n + 1):
        t = a + (2.0 * math.pi - 2.0 * a) * k / n
        pts.append((-xc + r * math.cos(t), yc + r * math.sin(t)))
    pts.append((-carriage_x(yc - h), yc - h))
    pts += [(-wb, cb), (wb, cb)]
    pts.append((carriage_x(yc - h), yc - h))
    return pts


BARREL_BACK = -0.78   # the knob at the breech
BARREL_FRONT = 2.0    # the muzzle: badgers start here


def cannon_barrel():
    """Seen from above, the muzzle up the page: a tapering tube with a knob at the breech and
    a flared muzzle."""
    right = [(0.06, BARREL_BACK + 0.04), (0.09, -0.66), (0.24, -0.62), (0.25, -0.50),
             (0.22, -0.42), (0.20, 0.20), (0.17, 1.70), (0.19, 1.78), (0.21, 1.90),
             (0.21, BARREL_FRONT)]
    knob = ellipse(0.0, BARREL_BACK + 0.09, 0.09, 0.09, 12, -math.pi, 0.0)
    left = [(-x, y) for x, y in reversed(right)]
    # counter-clockwise: knob bottom (left to right), up the right side, down the left side.
    return knob[1:-1] + right + left


def bounds(pts):
    xs = [p[0] for p in pts]
    ys = [p[1] for p in pts]
    return min(xs), min(ys), max(xs), max(ys)


# -- pictures for models -------------------------------------------------------------------

# A model made of a part per colour costs a draw per part; the cow and the badger are instead
# painted into pictures, from these outlines, and drawn as textured quads: a draw per view.
# Views share a picture one above the other, at one scale.
PICTURE_MARGIN = 0.04   # clear model units around each view (the outline fits in it)
PICTURE_GAP = 2         # pixels between the views and from the picture's edges


def shape_bounds(parts, margin=0.0):
    x0, y0, x1, y1 = bounds([p for _, _, pts in parts for p in pts])
    return x0 - margin, y0 - margin, x1 + margin, y1 + margin


def picture_layout(width, height, views):
    """For each (key, parts) of `views`, top to bottom: the view's rectangle in model units
    (x0, y0, x1, y1) and a map from a model point (x, y) to picture pixels (column, row;
    row 0 on top)."""
    rects = [(key, shape_bounds(parts, PICTURE_MARGIN)) for key, parts in views]
    gap = PICTURE_GAP
    most_wide = max(r[2] - r[0] for _, r in rects)
    all_high = sum(r[3] - r[1] for _, r in rects)
    scale = min((width - 2 * gap) / most_wide, (height - (len(rects) + 1) * gap) / all_high)

    def placed(rect, top):
        x0, _, _, y1 = rect
        return rect, lambda x, y: (gap + (x - x0) * scale, top + (y1 - y) * scale)

    layout = {}
    top = gap
    for key, rect in rects:
        layout[key] = placed(rect, top)
        top += (rect[3] - rect[1]) * scale + gap
    return layout


COW_PICTURE_SIZE = (256, 256)
BADGER_PICTURE_SIZE = (256, 128)


def cow_picture_layout():
    """The cow's picture: "side" above, "back" below."""
    return picture_layout(*COW_PICTURE_SIZE, [("side", cow()), ("back", cow_top())])


def badger_picture_layout():
    """The badger's picture: its "side" alone."""
    return picture_layout(*BADGER_PICTURE_SIZE, [("side", badger())])


# -- explosions: unit radius -------------------------------------------------------------

def cow_explosion():
    return [
        ("outer", "COWEXP_RED", star(0, 0, 1.0, 0.62, 13, 1, 0.18, 0.1)),
        ("middle", "COWEXP_ORANGE", star(0, 0, 0.78, 0.45, 11, 2, 0.2, 0.35)),
        ("inner", "COWEXP_YELLOW", star(0, 0, 0.52, 0.3, 9, 3, 0.2, 0.2)),
        ("core", "COWEXP_WHITE", ellipse(0, 0, 0.22, 0.22, 16)),
    ]


def badger_explosion():
    return [
        ("spikes", "BADGEREXP_YELLOW", star(0, 0, 1.0, 0.45, 8, 5, 0.12, 0.2)),
        ("puff", "BADGEREXP_WHITE", cloud(0, 0, 0.58, 7, 0.0)),
        ("dust", "BADGEREXP_GREY", cloud(0.04, -0.04, 0.3, 5, 0.5)),
    ]


# -- colours ------------------------------------------------------------------------------

# The colour each material of the models is meant to have (RRGGBB); the pictures use the
# same ones, and the material definitions should too.
PALETTE = {
    "COW_WHITE": "F4F1EA", "COW_SHADE": "C9C4BA", "COW_BLACK": "1C1A1A", "COW_PINK": "F2A3A8",
    "COW_HORN": "EFE3C0", "COW_HORN_SHADE": "C9BC98",
    "BADGER_GREY": "8D8D8F", "BADGER_DARK": "5E5E62", "BADGER_BLACK": "161616",
    "BADGER_WHITE": "F5F5F5", "BADGER_NOSE": "2B2020", "BADGER_EYE": "3A1A10",
    "CANNON_BASE": "7A4A22", "CANNON_BARREL": "3A3D44",
    "GROUND_GRASS": "3F8F2F", "GROUND_GRASS_LIGHT": "52A83C",
    "COWEXP_RED": "D8261A", "COWEXP_ORANGE": "F58A1F", "COWEXP_YELLOW": "FFD93A",
    "COWEXP_WHITE": "FFFBE6",
    "BADGEREXP_YELLOW": "FFE04A", "BADGEREXP_WHITE": "F4F4F0", "BADGEREXP_GREY": "B0B0A8",
}
