#!/usr/bin/env python3
"""Writes the game's poly models (.pmf) into data/models/.

Usage: tools/make_models.py [output directory]   (default: data/models beside tools/)

The renderer culls back faces, and the loader's ear clipper only accepts outlines that run
counter-clockwise in the plane's coordinate pair ((x, y) for XY parts, (z, y) for ZY parts),
so an XY part can only face +z and a ZY part only -x. Points may carry all three
coordinates, though, and only their projection is triangulated. Each part here is therefore
laid out for the side from which the game's camera sees it:

- front: an XY part facing +z (cows and their explosions fly towards the camera);
- back:  a ZY part whose plane is turned a little about y, so that it faces -z (badgers and
         the cannon are seen from behind);
- top:   an XY part whose plane is tipped a little about x, so that it faces up (the ground,
         the barrel, the cow's back);
- tilted: an XY part tipped well up about x, facing +z and +y at once (the cow explosion,
         which keeps the orientation of a cow that may be diving).

Every outline is triangulated here exactly as the loader does (single precision, same ear
order) to check that each part comes out whole and facing the right way, and to give
textured parts one texture coordinate per triangle point, as the loader wants them.
"""

import math
import os
import struct
import sys

# The helpers beside this file are imported without leaving compiled copies in the tree.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import shapes  # noqa: E402

TILT = 0.1     # z per unit of x in back parts: the plane is turned about 5.7 degrees
TIP = 0.01     # y per unit of z in top parts
GROUND_TIP = 0.02   # the ground combs need it: their bars are only 0.02 deep
# Stripes of grass along z: scaled up to the field's size they should stay narrow enough to
# run towards the horizon across the view. An odd count puts a stripe, not a seam, under the
# cannon.
GROUND_BANDS = 41
LAYER = 0.03   # distance between overlapping layers
COW_BACK_Y = 0.42      # the cow's back lies this high, just under the top of its side view
COW_BACK_TIP = 0.1     # the back needs more tip than TIP to keep its small spots whole
COW_POLL_X = 0.85      # where the top of the head starts to fall towards the muzzle
COW_FACE_SLOPE = 0.65
# A cow explodes anywhere from level flight to its steepest dive (about 80 degrees nose
# down), seen from below early on and from a little above near the ground: a burst tipped up
# half way faces the camera well enough throughout, where an upright one goes edge-on.
COWEXP_TILT = 45.0
COWEXP_STRETCH = 1.15


def f32(v):
    return struct.unpack("<f", struct.pack("<f", v))[0]


def fmt(v):
    text = "%.4f" % v
    text = text.rstrip("0").rstrip(".")
    return "0" if text in ("-0", "") else text


# -- the loader's triangulation, step for step ---------------------------------------------

def _turn(p, c, n):
    a = f32(f32(c[0] - p[0]) * f32(n[1] - p[1]))
    b = f32(f32(c[1] - p[1]) * f32(n[0] - p[0]))
    return f32(a - b)


def _is_ear(i, pts, lst):
    p, c, n = lst[i - 1], lst[i], lst[i + 1]
    if not _turn(pts[p], pts[c], pts[n]) >= 0:
        return False
    for k in range(1, len(lst) - 1):
        x = lst[k]
        if x in (p, c, n):
            continue
        if (_turn(pts[p], pts[c], pts[x]) >= 0 and _turn(pts[c], pts[n], pts[x]) >= 0 and
                _turn(pts[n], pts[p], pts[x]) >= 0):
            return False
    return True


def triangulate(pts):
    """Index triangles of a counter-clockwise outline of (a1, a2) pairs, or None."""
    n = len(pts)
    if n < 3:
        return []
    lst = [n - 1] + list(range(n)) + [0]
    out = []
    while len(lst) - 2 >= 3:
        before = len(lst)
        i = 1
        while i <= len(lst) - 2 and len(lst) - 2 >= 3:
            if _is_ear(i, pts, lst):
                out.append((lst[i - 1], lst[i], lst[i + 1]))
                del lst[i]
                lst[0] = lst[-2]
                lst[-1] = lst[1]
            i += 1
        if len(lst) == before:
            return None
    return out


def signed_area(pts):
    return 0.5 * sum(pts[k][0] * pts[(k + 1) % len(pts)][1] -
                     pts[(k + 1) % len(pts)][0] * pts[k][1] for k in range(len(pts)))


def ccw(pts):
    return pts if signed_area(pts) > 0 else list(reversed(pts))


def sub(a, b):
    return (a[0] - b[0], a[1] - b[1], a[2] - b[2])


def cross(a, b):
    return (a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0])


def dot(a, b):
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]


# -- parts ---------------------------------------------------------------------------------

class Part:
    def __init__(self, name, material, plane, view, points, facing, defcoord=0.0,
                 short=False):
        self.name = name
        self.material = material
        self.plane = plane
        self.view = view          # the outline as its viewer sees it
        self.points = points      # the 3D points as written
        self.facing = facing      # which way the part must face
        self.defcoord = defcoord
        self.short = short        # written as two numbers with defcoord as the third
        self.uv = None            # maps a view point to (u, v)
        self.texcoords = None

    def written_points(self):
        """The points as the loader reads them back from the text written."""
        out = []
        for p in self.points:
            if self.short:
                out.append((float(fmt(p[0])), float(fmt(p[1])), float(fmt(self.defcoord))))
            else:
                out.append(tuple(float(fmt(c)) for c in p))
        return out

    def check(self):
        """Triangulates as the loader will; fails loudly when a part would be lost or would
        face away from its viewer. Returns the triangles."""
        pts = self.written_points()
        proj = [(f32(p[0]), f32(p[1])) if self.plane == "XY" else (f32(p[2]), f32(p[1]))
                for p in pts]
        tris = triangulate(proj)
        where = "part %s" % self.name
        if tris is None or len(tris) != len(pts) - 2:
            raise SystemExit("%s: the outline does not triangulate" % where)
        area = sum(abs(signed_area([proj[t[0]], proj[t[1]], proj[t[2]]])) for t in tris)
        if abs(area - signed_area(proj)) > 1e-4 * max(1.0, abs(signed_area(proj))):
            raise SystemExit("%s: triangles overlap" % where)
        for t in tris:
            normal = cross(sub(pts[t[1]], pts[t[0]]), sub(pts[t[2]], pts[t[0]]))
            if dot(normal, self.facing) < -1e-9:
                raise SystemExit("%s: a triangle faces away from its viewer" % where)
        if self.uv:
            self.texcoords = [self.uv(self.view[i]) for t in tris for i in t]
        return tris

    def text(self):
        key = self.name + "_PART_"
        if self.short:
            loop = " ".join("%s,%s" % (fmt(p[0]), fmt(p[1])) for p in self.points)
        else:
            loop = " ".join("%s,%s,%s" % (fmt(p[0]), fmt(p[1]), fmt(p[2])) for p in self.points)
        lines = [
            key + "DEFCOORD == " + fmt(self.defcoord),
            key + "PLANE == " + self.plane,
            key + "OFFSET == 0,0,0",
        ]
        if self.material:
            lines.append(key + "MATERIAL == " + self.material + ".matdef")
        lines += [key + "TYPE == LINE_LOOP", key + "LINE_LOOP == " + loop]
        if self.texcoords:
            lines.append(key + "TEXCOORDS == " +
                         " ".join("%s,%s,0" % (fmt(u), fmt(v)) for u, v in self.texcoords))
        return "\n".join(lines)


def front(name, material, view, z=0.0):
    """Faces +z: the viewer looks down -z, x to the right."""
    view = ccw(view)
    return Part(name, material, "XY", view, [(x, y, z) for x, y in view], (0, 0, 1), z, True)


def back(name, material, view, z=0.0):
    """Faces -z: the viewer looks down +z, so its right is -x."""
    view = ccw(view)
    pts = [(-x, y, z + TILT * x) for x, y in view]
    return Part(name, material, "ZY", view, pts, (0, 0, -1))


def top(name, material, view, y=0.0, forward=-1, tip=TIP):
    """Faces up: the viewer looks down, `forward` (+z or -z) up the page."""
    view = ccw(view)
    pts = []
    for sx, sy in view:
        x, z = (sx, -sy) if forward < 0 else (-sx, sy)
        pts.append((x, y - tip * z, z))
    return Part(name, material, "XY", view, pts, (0, 1, 0))


def tilted_front(name, material, view, z=0.0, tilt=COWEXP_TILT, stretch=COWEXP_STRETCH):
    """Faces +z tipped up by `tilt` degrees about x. The outline's y is stretched along the
    slope so that it looks round half way through. Layers move along z only, so that a point
    keeps its x and y in every layer: the cow explosion's texture runs on across them."""
    view = ccw(view)
    c, s = math.cos(math.radians(tilt)), math.sin(math.radians(tilt))
    pts = [(x, stretch * y * c, z - stretch * y * s) for x, y in view]
    return Part(name, material, "XY", view, pts, (0, s, c))


def overlap(a, b):
    ax0, ay0, ax1, ay1 = shapes.bounds(a)
    bx0, by0, bx1, by1 = shapes.bounds(b)
    return ax0 < bx1 and bx0 < ax1 and ay0 < by1 and by0 < ay1


def layered(make, parts, step=LAYER):
    """Gives each part (drawn in list order) the lowest layer above every earlier part it
    overlaps, so that the depth test and the drawing order agree."""
    out = []
    placed = []
    for name, material, view in parts:
        layer = 0
        for other_view, other_layer in placed:
            if overlap(view, other_view):
                layer = max(layer, other_layer + 1)
        placed.append((view, layer))
        out.append(make(name, material, view, layer * step))
    return out


def toward_viewer_back(name, material, view, depth):
    # Layers of a back part come nearer to its viewer, who stands at -z.
    return back(name, material, view, -depth)


def picture_uv(size, to_pixel):
    """Texture coordinates of view points in a picture of `size` (width, height) pixels,
    where `to_pixel` put them (row 0 on top; v runs up from the bottom row)."""
    width, height = float(size[0]), float(size[1])

    def uv(p):
        column, row = to_pixel(p[0], p[1])
        return (column / width, 1.0 - row / height)
    return uv


def box_uv(view, u0=0.0, v0=0.0, u1=1.0, v1=1.0):
    x0, y0, x1, y1 = shapes.bounds(view)
    return lambda p: (u0 + (u1 - u0) * (p[0] - x0) / (x1 - x0),
                      v0 + (v1 - v0) * (p[1] - y0) / (y1 - y0))


# -- the models ----------------------------------------------------------------------------

def cow_model():
    """Two textured quads with one material, painted by the picture tool from the same
    outlines: the side view facing +z, and the back lying on top of the body facing +y.

    Diving, a cow pitches nose-down about its x axis until the camera sees its side
    edge-on; its back then faces the camera, so the back is there to be seen too. From below,
    in level flight, the back is culled. The back follows the line of the head down to the
    muzzle, so it has a corner above the poll on each long edge."""
    layout = shapes.cow_picture_layout()
    (x0, y0, x1, y1), side_pixels = layout["side"]
    side = front("side", "COW", [(x0, y0), (x1, y0), (x1, y1), (x0, y1)])
    side.uv = picture_uv(shapes.COW_PICTURE_SIZE, side_pixels)

    (x0, y0, x1, y1), back_pixels = layout["back"]
    poll = COW_POLL_X
    back = top("back", "COW", [(x0, y0), (poll, y0), (x1, y0), (x1, y1), (poll, y1), (x0, y1)],
               0.0, forward=-1, tip=COW_BACK_TIP)
    back.points = [(x, y + cow_back_y(x), z) for x, y, z in back.points]
    back.uv = picture_uv(shapes.COW_PICTURE_SIZE, back_pixels)
    return [side, back]


def cow_back_y(x):
    """The height of the cow's back: level along the body, then down the face to the muzzle,
    as the side view's head does, so the two views of the head stay together half way
    through a dive."""
    return COW_BACK_Y - COW_FACE_SLOPE * max(0.0, x - COW_POLL_X)


def badger_model():
    """One textured quad facing -z, painted by the picture tool from the badger's outlines."""
    (x0, y0, x1, y1), pixels = shapes.badger_picture_layout()["side"]
    side = back("side", "BADGER", [(x0, y0), (x1, y0), (x1, y1), (x0, y1)], 0.0)
    side.uv = picture_uv(shapes.BADGER_PICTURE_SIZE, pixels)
    return [side]


def cannon_model():
    base = back("base", "CANNON_BASE", shapes.cannon_base(), 0.0)
    base.uv = box_uv(base.view)
    barrel = top("barrel", "CANNON_BARREL", shapes.cannon_barrel(), 0.04, forward=+1)
    barrel.uv = box_uv(barrel.view)
    return [base, barrel]


def comb(edges, teeth, bar_at_far_end, gap):
    """One outline for every other stripe: the teeth (stripes k, from x = edges[k] to
    edges[k + 1]) run from one end of the field to the other, joined by a thin bar across the
    whole field at one end, and stop short of the other end by the other comb's bar (`gap`
    wide). Two combs with their bars at opposite ends tile the field. The far end is +1 in
    the view (top() turns it to -z)."""
    out, inner, tip = (1.0, 1.0 - gap, -1.0 + gap) if bar_at_far_end else \
        (-1.0, -1.0 + gap, 1.0 - gap)
    pts = [(-1.0, out), (1.0, out)]

    def add(p):
        if pts[-1] != p:
            pts.append(p)

    # Along the bar's outer edge, then back along its inner edge, down and up every tooth.
    for k in reversed(list(teeth)):
        add((pts[-1][0], inner))
        add((edges[k + 1], inner))
        add((edges[k + 1], tip))
        add((edges[k], tip))
        add((edges[k], inner))
    add((-1.0, inner))
    # Points in the middle of a straight edge would make the loader's ear clipper cut
    # triangles of no area.
    def straight(a, b, c):
        return abs((b[0] - a[0]) * (c[1] - a[1]) - (b[1] - a[1]) * (c[0] - a[0])) < 1e-12
    n = len(pts)
    return [pts[i] for i in range(n) if not straight(pts[i - 1], pts[i], pts[(i + 1) % n])]


def ground_model(bands=GROUND_BANDS, gap=0.02):
    """Stripes of two greens along z, as two interlocking combs: two parts where a part per
    stripe took forty. The bars lie at the far and near ends of the field, out of sight."""
    edges = [-1.0 + 2.0 * k / bands for k in range(bands + 1)]
    dark = comb(edges, range(0, bands, 2), True, gap)
    light = comb(edges, range(1, bands, 2), False, gap)
    return [top("dark", "GROUND_GRASS", dark, 0.0, forward=-1, tip=GROUND_TIP),
            top("light", "GROUND_GRASS_LIGHT", light, 0.0, forward=-1, tip=GROUND_TIP)]


def cowexp_model():
    return layered(tilted_front, shapes.cow_explosion())


def badgerexp_model():
    return layered(toward_viewer_back, shapes.badger_explosion())


def screen_models():
    quad = front("face", "", [(-0.5, -0.5), (0.5, -0.5), (0.5, 0.5), (-0.5, 0.5)])
    quad.uv = box_uv(quad.view)
    box = front("box", "", [(-1, -1), (1, -1), (1, 1), (-1, 1)])
    box.uv = box_uv(box.view)
    # A frame a tenth of the box wide, cut open by a hair-thin slit so it is one outline.
    o, i, s = 1.0, 0.85, 0.001
    frame = front("frame", "", [(s, -o), (o, -o), (o, o), (-o, o), (-o, -o), (-s, -o),
                                (-s, -i), (-i, -i), (-i, i), (i, i), (i, -i), (s, -i)])
    return [("quad", [quad]), ("area", [box]), ("areaframe", [frame])]


FILES = [
    ("cow.pmf", "A cow seen from the side, head to the right, facing +z (the game flies cows "
     "towards the camera). About 2.6 units long and 2 high, centred near the origin; the "
     "hooves reach y = -1.05. Part 0, side, is a quad with the side view painted on it; "
     "part 1, back, is its back seen from above, facing +y, for when a dive turns the back "
     "towards the camera. Both use the COW material (cow.NMIP.NCMP.tga).", [("cow", cow_model)]),
    ("badger.pmf", "A badger seen from the side, head to the right, in a plane facing -z: the "
     "camera sees badgers from behind as they fly away, spinning about their flight. About 2 "
     "units long. One part, side: a quad with the badger painted on it (the BADGER material, "
     "badger.NMIP.NCMP.tga).", [("badger", badger_model)]),
    ("cannon.pmf", "The cannon. Part 0, the base, is two wheels and the carriage seen from "
     "behind (facing -z); part 1, the barrel, lies along +z from the pivot at the origin, "
     "seen from above, with its muzzle at z = %s. The wheels reach down to y = %s. Both "
     "parts are textured over their bounding boxes." % (
         fmt(shapes.BARREL_FRONT), fmt(shapes.WHEEL_Y - shapes.WHEEL_R)),
     [("cannon", cannon_model)]),
    ("ground.pmf", "The ground: a field from -1 to 1 in x and z at y = 0, facing up, in "
     "stripes of two greens running along z. Scale it with GROUND_SCALE_XYZ.",
     [("ground", ground_model)]),
    ("explosions.pmf", "Explosions of unit radius (the game scales them by the explosion "
     "radius): cowexp faces +z like a cow, tipped %s degrees up towards +y to face the camera "
     "from a diving cow too; badgerexp faces -z like a badger." % fmt(COWEXP_TILT),
     [("cowexp", cowexp_model), ("badgerexp", badgerexp_model)]),
]


def write(path, comment, models):
    lines = ["# Made by tools/make_models.py; do not edit by hand.",
             "# " + comment, "MODELS_LIST == " + " ".join(name for name, _ in models)]
    for name, parts in models:
        lines.append(name + "_MODEL_PART_LIST == " + " ".join(p.name for p in parts))
    for name, parts in models:
        for p in parts:
            p.check()
            lines += ["", p.text()]
    with open(path, "w") as f:
        f.write("\n".join(lines) + "\n")


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "data", "models")
    os.makedirs(out, exist_ok=True)
    for file_name, comment, makers in FILES:
        write(os.path.join(out, file_name), comment,
              [(name, make()) for name, make in makers])
    write(os.path.join(out, "screen.pmf"),
          "Flat quads for the 2D screen: quad (-0.5 to 0.5, the screen images scale it by "
          "their box), area and areaframe (-1 to 1, the input areas scale them by half their "
          "box). quad and area are textured corner to corner.", screen_models())


if __name__ == "__main__":
    main()
