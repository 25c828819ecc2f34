"""A small software canvas for the picture tools: anti-aliased polygon fills, gradients,
value noise, and writers for TGA (run-length, 32 bits) and PNG (previews only).

Only the standard library is used, so the pictures can be made again on any machine with
Python 3. Everything is deterministic: noise comes from a hash of the lattice point.
"""

import math
import struct
import zlib


def clamp01(v):
    return 0.0 if v < 0.0 else (1.0 if v > 1.0 else v)


def mix(a, b, t):
    """Linear blend of two colour tuples (any length)."""
    return tuple(x + (y - x) * t for x, y in zip(a, b))


def hexcol(text, alpha=1.0):
    """'#RRGGBB' -> (r, g, b, a) in 0..1."""
    text = text.lstrip("#")
    return (int(text[0:2], 16) / 255.0, int(text[2:4], 16) / 255.0, int(text[4:6], 16) / 255.0,
            alpha)


class Canvas:
    """RGBA pixels kept premultiplied as floats; row 0 is the top row."""

    def __init__(self, width, height, fill=(0.0, 0.0, 0.0, 0.0)):
        self.w = width
        self.h = height
        r, g, b, a = fill
        n = width * height
        self.r = [r * a] * n
        self.g = [g * a] * n
        self.b = [b * a] * n
        self.a = [a] * n

    # -- compositing -------------------------------------------------------------------------

    def blend(self, i, colour, cover):
        """Puts colour (straight alpha) over pixel i with the given coverage."""
        sa = colour[3] * cover
        if sa <= 0.0:
            return
        keep = 1.0 - sa
        self.r[i] = colour[0] * sa + self.r[i] * keep
        self.g[i] = colour[1] * sa + self.g[i] * keep
        self.b[i] = colour[2] * sa + self.b[i] * keep
        self.a[i] = sa + self.a[i] * keep

    def fill_fn(self, fn, x0=0, y0=0, x1=None, y1=None):
        """Composites fn(x, y) -> (r, g, b, a) over every pixel of a rectangle."""
        x1 = self.w if x1 is None else x1
        y1 = self.h if y1 is None else y1
        for y in range(max(0, y0), min(self.h, y1)):
            base = y * self.w
            for x in range(max(0, x0), min(self.w, x1)):
                self.blend(base + x, fn(x + 0.5, y + 0.5), 1.0)

    def fill_rows(self, fn):
        """Composites one colour per row, fn(y) -> colour: cheap vertical gradients."""
        for y in range(self.h):
            c = fn(y + 0.5)
            base = y * self.w
            for x in range(self.w):
                self.blend(base + x, c, 1.0)

    def polygon(self, pts, colour, sub=5, shade=None):
        """Fills a polygon (pixel coordinates, y down) with even-odd coverage measured on
        `sub` scanlines per pixel row. With shade, the colour of each pixel is
        shade(x, y) instead of the flat colour (its alpha still scaled by coverage)."""
        if len(pts) < 3:
            return
        ys = [p[1] for p in pts]
        xs = [p[0] for p in pts]
        top = max(0, int(math.floor(min(ys))))
        bottom = min(self.h - 1, int(math.ceil(max(ys))))
        left = max(0, int(math.floor(min(xs))))
        right = min(self.w - 1, int(math.ceil(max(xs))))
        if top > bottom or left > right:
            return
        edges = []
        n = len(pts)
        for k in range(n):
            xa, ya = pts[k]
            xb, yb = pts[(k + 1) % n]
            if ya != yb:
                edges.append((xa, ya, xb, yb))
        width = right - left + 2
        weight = 1.0 / sub
        for py in range(top, bottom + 1):
            row = [0.0] * (width + 1)
            full = [0.0] * (width + 1)
            for s in range(sub):
                sy = py + (s + 0.5) / sub
                hits = []
                for xa, ya, xb, yb in edges:
                    if (ya <= sy < yb) or (yb <= sy < ya):
                        hits.append(xa + (sy - ya) * (xb - xa) / (yb - ya))
                hits.sort()
                for k in range(0, len(hits) - 1, 2):
                    xa = min(max(hits[k], left), right + 1) - left
                    xb = min(max(hits[k + 1], left), right + 1) - left
                    if xb <= xa:
                        continue
                    ia = int(xa)
                    ib = int(xb)
                    if ia == ib:
                        row[ia] += (xb - xa) * weight
                    else:
                        row[ia] += (ia + 1 - xa) * weight
                        if ib <= width:
                            row[ib] += (xb - ib) * weight
                        if ib > ia + 1:
                            full[ia + 1] += weight
                            full[ib] -= weight
            run = 0.0
            base = py * self.w + left
            for k in range(width):
                run += full[k]
                cover = row[k] + run
                if cover > 1e-4 and left + k <= right:
                    if cover > 1.0:
                        cover = 1.0
                    c = shade(left + k + 0.5, py + 0.5) if shade else colour
                    self.blend(base + k, c, cover)

    def ellipse(self, cx, cy, rx, ry, colour, n=48, shade=None):
        self.polygon(ellipse_pts(cx, cy, rx, ry, n), colour, shade=shade)

    def rect(self, x0, y0, x1, y1, colour, shade=None):
        self.polygon([(x0, y0), (x1, y0), (x1, y1), (x0, y1)], colour, shade=shade)

    def line(self, x0, y0, x1, y1, width, colour):
        """A thick straight stroke with square ends."""
        dx, dy = x1 - x0, y1 - y0
        length = math.hypot(dx, dy)
        if length == 0:
            return
        nx, ny = -dy / length * width * 0.5, dx / length * width * 0.5
        self.polygon([(x0 + nx, y0 + ny), (x1 + nx, y1 + ny), (x1 - nx, y1 - ny),
                      (x0 - nx, y0 - ny)], colour)

    # -- output ------------------------------------------------------------------------------

    def rgba_bytes(self, row_order_bottom_up=True):
        """Straight-alpha RGBA bytes, rows bottom-up by default (as TGA and GL want them)."""
        out = bytearray()
        rows = range(self.h - 1, -1, -1) if row_order_bottom_up else range(self.h)
        for y in rows:
            base = y * self.w
            for x in range(self.w):
                i = base + x
                a = self.a[i]
                if a > 1e-6:
                    r, g, b = self.r[i] / a, self.g[i] / a, self.b[i] / a
                else:
                    r = g = b = 0.0
                out += bytes((to_byte(r), to_byte(g), to_byte(b), to_byte(a)))
        return out

    def write_tga(self, path):
        write_tga(path, self.w, self.h, self.rgba_bytes(True))

    def write_png(self, path):
        write_png(path, self.w, self.h, self.rgba_bytes(False))


def to_byte(v):
    return int(round(clamp01(v) * 255.0))


def ellipse_pts(cx, cy, rx, ry, n=48, a0=0.0, a1=2.0 * math.pi):
    full = abs(a1 - a0 - 2.0 * math.pi) < 1e-9
    count = n if full else n + 1
    step = (a1 - a0) / n
    return [(cx + rx * math.cos(a0 + k * step), cy + ry * math.sin(a0 + k * step))
            for k in range(count)]


# -- noise ---------------------------------------------------------------------------------

def _hash(ix, iy, seed):
    h = (ix * 374761393 + iy * 668265263 + seed * 2147483647) & 0xFFFFFFFF
    h = ((h ^ (h >> 13)) * 1274126177) & 0xFFFFFFFF
    h ^= h >> 16
    return (h & 0xFFFFFF) / float(0xFFFFFF)


def value_noise(x, y, seed=0, period=None):
    """Smooth value noise in 0..1; with period (px, py) it tiles on that lattice."""
    ix, iy = math.floor(x), math.floor(y)
    fx, fy = x - ix, y - iy
    sx = fx * fx * (3 - 2 * fx)
    sy = fy * fy * (3 - 2 * fy)

    def at(i, j):
        if period:
            i %= period[0]
            j %= period[1]
        return _hash(i, j, seed)

    top = at(ix, iy) + (at(ix + 1, iy) - at(ix, iy)) * sx
    bottom = at(ix, iy + 1) + (at(ix + 1, iy + 1) - at(ix, iy + 1)) * sx
    return top + (bottom - top) * sy


def fbm(x, y, octaves=4, seed=0, period=None):
    """Fractal sum of value noise in about 0..1; tiles when period is given."""
    total = 0.0
    amp = 0.5
    norm = 0.0
    freq = 1
    for o in range(octaves):
        p = (period[0] * freq, period[1] * freq) if period else None
        total += amp * value_noise(x * freq, y * freq, seed + o * 101, p)
        norm += amp
        amp *= 0.5
        freq *= 2
    return total / norm


# -- file writers --------------------------------------------------------------------------

def write_tga(path, width, height, rgba_bottom_up):
    """Run-length true-colour TGA (type 10), 32 bits with 8 alpha bits, bottom-left origin.
    Packets stay within one row."""
    header = struct.pack("<BBBHHBHHHHBB", 0, 0, 10, 0, 0, 0, 0, 0, width, height, 32, 8)
    out = bytearray(header)
    for y in range(height):
        row = rgba_bottom_up[y * width * 4:(y + 1) * width * 4]
        pixels = [bytes((row[4 * x + 2], row[4 * x + 1], row[4 * x], row[4 * x + 3]))
                  for x in range(width)]
        x = 0
        while x < width:
            run = 1
            while x + run < width and run < 128 and pixels[x + run] == pixels[x]:
                run += 1
            if run > 1:
                out.append(0x80 | (run - 1))
                out += pixels[x]
                x += run
                continue
            start = x
            x += 1
            while x < width and x - start < 128:
                if x + 1 < width and pixels[x + 1] == pixels[x]:
                    break
                x += 1
            out.append(x - start - 1)
            for p in pixels[start:x]:
                out += p
    with open(path, "wb") as f:
        f.write(out)


def write_png(path, width, height, rgba_top_down):
    raw = bytearray()
    for y in range(height):
        raw.append(0)
        raw += rgba_top_down[y * width * 4:(y + 1) * width * 4]

    def chunk(kind, data):
        c = struct.pack(">I", len(data)) + kind + data
        return c + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    png = b"\x89PNG\r\n\x1a\n"
    png += chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(bytes(raw), 9))
    png += chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(png)
