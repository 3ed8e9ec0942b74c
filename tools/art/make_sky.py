#!/usr/bin/python3
"""Generate resources/art/sky.png: a cumulus cloud against a blue sky.

The picture is built entirely from procedural noise:

* the sky is a vertical gradient (deep blue overhead, paler toward the
  horizon) with a faint, broad brightness variation and fine grain;
* the cloud is a height field made of sphere-like lobes joined with a
  smooth maximum, with its outline roughened by domain-warped fractal
  noise and its base flattened; it is shaded with a light from above,
  so tops are white and the underside falls into soft blue-grey;
* two thin wisps are made from horizontally stretched noise.

The top-left 450 x 330 region (the part the splash screen and About box
show) is kept mostly mid-to-deep blue so coloured labels stay readable.

Requires numpy and Pillow (Debian: python3-numpy, python3-pil).

Usage:  make_sky.py [output.png] [--seed N] [--rgb]
"""

import argparse
import os
import sys

import numpy as np
from PIL import Image

W, H = 768, 512


# --------------------------------------------------------------------------
# Noise
# --------------------------------------------------------------------------

def value_noise(rng, w, h, cell_x, cell_y):
    """Smoothly interpolated value noise in [0, 1] with the given cell size."""
    gx = int(np.ceil(w / cell_x)) + 2
    gy = int(np.ceil(h / cell_y)) + 2
    grid = rng.random((gy, gx))
    ox, oy = rng.random() * cell_x, rng.random() * cell_y
    xs = (np.arange(w) + ox) / cell_x
    ys = (np.arange(h) + oy) / cell_y
    x0 = np.floor(xs).astype(int)
    y0 = np.floor(ys).astype(int)
    fx = xs - x0
    fy = ys - y0
    # quintic fade for C2-smooth interpolation
    fx = fx * fx * fx * (fx * (fx * 6 - 15) + 10)
    fy = fy * fy * fy * (fy * (fy * 6 - 15) + 10)
    g00 = grid[np.ix_(y0, x0)]
    g10 = grid[np.ix_(y0, x0 + 1)]
    g01 = grid[np.ix_(y0 + 1, x0)]
    g11 = grid[np.ix_(y0 + 1, x0 + 1)]
    fx = fx[None, :]
    fy = fy[:, None]
    top = g00 + (g10 - g00) * fx
    bot = g01 + (g11 - g01) * fx
    return top + (bot - top) * fy


def fbm(rng, w, h, base_cell, octaves=6, gain=0.5, stretch=1.0):
    """Fractal sum of value noise, normalised to roughly [-1, 1]."""
    total = np.zeros((h, w))
    amp, norm = 1.0, 0.0
    cell = float(base_cell)
    for _ in range(octaves):
        if cell < 1.0:
            break
        total += amp * (value_noise(rng, w, h, cell * stretch, cell) - 0.5)
        norm += amp * 0.5
        amp *= gain
        cell /= 2.0
    return total / norm


def sample(field, x, y):
    """Bilinear sample of a 2-D field at float coordinates (clamped)."""
    h, w = field.shape
    x = np.clip(x, 0, w - 1.001)
    y = np.clip(y, 0, h - 1.001)
    x0 = np.floor(x).astype(int)
    y0 = np.floor(y).astype(int)
    fx = x - x0
    fy = y - y0
    a = field[y0, x0] * (1 - fx) + field[y0, x0 + 1] * fx
    b = field[y0 + 1, x0] * (1 - fx) + field[y0 + 1, x0 + 1] * fx
    return a * (1 - fy) + b * fy


def smoothstep(e0, e1, x):
    t = np.clip((x - e0) / (e1 - e0), 0.0, 1.0)
    return t * t * (3 - 2 * t)


def smax(a, b, k):
    """Polynomial smooth maximum: joins lobes without hard creases."""
    hh = np.maximum(k - np.abs(a - b), 0.0) / k
    return np.maximum(a, b) + hh * hh * k * 0.25


def blur(field, radius):
    """Cheap separable box blur (three passes approximate a Gaussian)."""
    out = field
    r = max(1, int(radius))
    kern = np.ones(2 * r + 1) / (2 * r + 1)
    for _ in range(3):
        out = np.apply_along_axis(lambda m: np.convolve(m, kern, mode="same"), 1,
                                  np.pad(out, ((0, 0), (r, r)), mode="edge"))[:, r:-r]
        out = np.apply_along_axis(lambda m: np.convolve(m, kern, mode="same"), 0,
                                  np.pad(out, ((r, r), (0, 0)), mode="edge"))[r:-r, :]
    return out


# --------------------------------------------------------------------------
# Sky
# --------------------------------------------------------------------------

def make_sky(rng):
    y = np.linspace(0.0, 1.0, H)[:, None]
    x = np.linspace(0.0, 1.0, W)[None, :]
    zenith = np.array([22, 64, 150], float)     # deep blue overhead
    middle = np.array([58, 116, 196], float)
    horizon = np.array([150, 190, 226], float)  # pale toward the horizon
    t = y ** 1.35
    lo = np.clip(t / 0.55, 0, 1)[..., None]
    hi = np.clip((t - 0.55) / 0.45, 0, 1)[..., None]
    sky = zenith + (middle - zenith) * lo
    sky = sky + (horizon - middle) * (hi ** 1.6)
    # the sun is somewhere up and to the right: the sky lightens a little there
    glow = np.exp(-(((x - 1.05) / 0.55) ** 2 + ((y + 0.1) / 0.7) ** 2))
    sky = sky + glow[..., None] * np.array([14, 18, 16], float)
    # slight darkening toward the top-left corner, like a real lens
    vign = ((x - 0.6) ** 2 + (y - 0.7) ** 2)
    sky = sky * (1.0 - 0.10 * vign)[..., None]
    # broad, gentle brightness variation so the blue is not a flat ramp
    var = fbm(rng, W, H, 260, octaves=3)
    sky = sky * (1.0 + 0.035 * var)[..., None]
    return sky


# --------------------------------------------------------------------------
# Cloud
# --------------------------------------------------------------------------

# Lobes (x, y, radius) of the main cloud, drawn on a 768 x 512 layout:
# a broad base, a low dome on the left and a tall tower right of centre
# crowned by a cauliflower head.  Image y grows downward.  The cloud is
# scaled and moved into place by MAIN_PLACE.
MAIN_LOBES = [
    # base row
    (318, 430, 44), (376, 420, 58), (452, 410, 72), (548, 402, 84),
    (646, 406, 80), (728, 414, 66), (790, 420, 60),
    # middle tier
    (404, 366, 52), (484, 336, 66), (586, 318, 82), (690, 340, 70),
    (762, 362, 54), (776, 300, 44), (812, 336, 40), (742, 262, 30),
    # left dome
    (446, 300, 46), (400, 330, 34),
    # tower
    (560, 252, 60), (632, 244, 64), (702, 284, 48),
    # cauliflower head
    (574, 190, 48), (640, 182, 50), (606, 146, 38), (684, 208, 38),
    (534, 210, 34), (660, 146, 28),
]
MAIN_BASE = 448.0            # flat condensation level in the layout
# (scale, anchor x, anchor y, move x, move y): the body sits in the lower
# right of the region the splash screen shows, leaving its top left blue.
MAIN_PLACE = (0.86, 540.0, 448.0, -168.0, -58.0)

# A small, more distant cumulus low on the right, already in place.
FAR_LOBES = [
    (640, 432, 20), (668, 424, 26), (700, 420, 28), (732, 426, 24),
    (760, 432, 20), (684, 404, 22), (714, 398, 20), (698, 386, 14),
    (742, 410, 14),
]
FAR_BASE = 444.0


def place(lobes, base, how):
    s, ax, ay, mx, my = how
    moved = [(ax + (x - ax) * s + mx, ay + (y - ay) * s + my, r * s)
             for (x, y, r) in lobes]
    return moved, ay + (base - ay) * s + my


def sphere_field(shape, wx, wy, lobes, k, floor=-40.0):
    """Height field of sphere-profiled discs joined by a smooth maximum."""
    height = np.full(shape, floor)
    h, w = shape
    for (cx, cy, r) in lobes:
        x0, x1 = int(max(cx - r - 20, 0)), int(min(cx + r + 20, w))
        y0, y1 = int(max(cy - r - 20, 0)), int(min(cy + r + 20, h))
        if x0 >= x1 or y0 >= y1:
            continue
        sx, sy = wx[y0:y1, x0:x1], wy[y0:y1, x0:x1]
        d2 = ((sx - cx) ** 2 + (sy - cy) ** 2) / (r * r)
        inside = np.sqrt(np.clip(1.0 - d2, 0.0, None))
        lobe = r * np.where(d2 < 1.0, inside, 1.0 - np.sqrt(d2))
        height[y0:y1, x0:x1] = smax(height[y0:y1, x0:x1], lobe, k)
    return height


def bumps(rng, body, count, rmin, rmax):
    """Random bumps placed where the body exists (and a little outside)."""
    ys, xs = np.nonzero(body > -6.0)
    top, bottom = ys.min(), ys.max()
    pick = rng.integers(0, len(xs), count)
    out = []
    for i in pick:
        x, y = xs[i] + rng.uniform(-1, 1), ys[i] + rng.uniform(-1, 1)
        # bigger billows high up, smaller ones lower and at the base
        r = rng.uniform(rmin, rmax) * (1.15 - 0.5 * (y - top) / (bottom - top))
        out.append((x, y, max(r, 2.0)))
    return out


def make_cloud(rng, lobes, base_y, scale=1.0):
    yy, xx = np.mgrid[0:H, 0:W].astype(float)

    # Domain warp keeps the lobes from looking like perfect circles.
    warp_a = fbm(rng, W, H, 110, octaves=4)
    warp_b = fbm(rng, W, H, 110, octaves=4)
    wx = xx + 10.0 * scale * warp_a
    wy = yy + 8.0 * scale * warp_b

    # The body: big lobes blended softly.
    body = sphere_field((H, W), wx, wy, lobes, 10.0 * scale)
    # Billows on its surface, at two scales, like a cauliflower.
    medium = sphere_field((H, W), wx, wy, bumps(rng, body, int(130 * scale * scale), 11 * scale, 40 * scale), 5.0 * scale, 0.0)
    small = sphere_field((H, W), wx, wy, bumps(rng, body, int(700 * scale * scale), 4 * scale, 9 * scale), 2.0, 0.0)
    billow = 0.45 * medium + 0.22 * small

    # fine surface texture, kept subtle
    detail = fbm(rng, W, H, 12, octaves=3, gain=0.5)
    fluff = fbm(rng, W, H, 6, octaves=3, gain=0.6)

    # flat, slightly ragged base: billows do not hang below it
    base = base_y + 5.0 * scale * fbm(rng, W, 1, 50, octaves=3)[0][None, :]
    below = smoothstep(base - 24.0 * scale, base + 10.0 * scale, yy)
    height = body + billow * (1.0 - smoothstep(base - 40.0 * scale, base, yy))
    height = height + 1.0 * detail - below * 60.0

    hpos = np.clip(height, 0, None)
    # edges are fairly crisp but fluffy on a fine scale
    alpha = smoothstep(-3.5, 3.5, height + 2.5 * fluff)
    # the underside fades out softly
    alpha = alpha * (1.0 - 0.55 * smoothstep(base - 14.0 * scale, base + 10.0 * scale, yy))

    # Surface normal: the broad form of the cloud dominates, the billows
    # add their own modelling on top.
    gy, gx = np.gradient(blur(hpos, 1))
    by, bx = np.gradient(blur(hpos, 7))
    gx, gy = 0.45 * gx + 0.9 * bx, 0.45 * gy + 0.9 * by
    nx, ny, nz = -gx, -gy, np.full_like(gx, 0.7)
    nl = np.sqrt(nx * nx + ny * ny + nz * nz)
    nx, ny, nz = nx / nl, ny / nl, nz / nl

    # light from above, a little from the right (where the sky glows)
    lx, ly, lz = 0.32, -0.82, 0.48
    ll = np.sqrt(lx * lx + ly * ly + lz * lz)
    ndl = (nx * lx + ny * ly + nz * lz) / ll
    diffuse = np.clip(ndl * 0.66 + 0.34, 0.0, 1.0)   # wrapped, soft light

    # Ambient occlusion: crevices between billows sit lower than their
    # surroundings.
    ao = np.clip((blur(hpos, 5) - hpos) / 22.0, 0.0, 1.0)

    # Self-shadowing: the lower part of the body sits in the shade of the
    # towers above it.  Depth is measured below the local cloud top.
    covered = alpha > 0.5
    top_y = np.full(W, float(H))
    any_col = covered.any(axis=0)
    top_y[any_col] = covered.argmax(axis=0)[any_col]
    top_y = blur(top_y[None, :], 16)[0]
    depth = np.clip((yy - top_y[None, :]) / (260.0 * scale), 0.0, 1.0)
    shade = 1.0 - 0.48 * depth ** 1.3
    under = smoothstep(base - 90.0 * scale, base, yy)
    shade = shade * (1.0 - 0.45 * under ** 1.4)

    light = diffuse * shade * (1.0 - 0.24 * ao) * (1.0 + 0.035 * fluff)
    light = np.clip(light, 0.0, 1.0)

    white = np.array([255, 254, 250], float)
    mid = np.array([204, 211, 224], float)
    shadow = np.array([110, 122, 150], float)   # blue-grey underside
    t = light[..., None]
    col = np.where(t > 0.6,
                   mid + (white - mid) * ((t - 0.6) / 0.4),
                   shadow + (mid - shadow) * (t / 0.6))
    # silver lining: thin, sunlit edges glow
    edge = (1.0 - smoothstep(0.0, 6.0, height)) * alpha
    rim = edge * smoothstep(0.3, 0.9, ndl) * (1.0 - under)
    col = col + rim[..., None] * np.array([14, 12, 8], float)
    col = np.clip(col, 0, 255)
    thin = 1.0 - smoothstep(0.0, 14.0, blur(hpos, 4))
    return col, alpha, thin


def make_wisps(rng):
    yy, xx = np.mgrid[0:H, 0:W].astype(float)
    wisps = np.zeros((H, W))
    # (x centre, y centre, half length, half height, slant, strength)
    for (cx, cy, rx, ry, slant, s) in [(600, 64, 200, 12, -0.05, 0.30),
                                       (160, 452, 150, 14, 0.03, 0.26)]:
        n = fbm(rng, W, H, 40, octaves=4, gain=0.45, stretch=6.0)
        # strands: shift the noise with x so the streaks run along the slant
        n = sample(n, xx, yy - slant * (xx - cx))
        u = (xx - cx) / rx
        v = (yy - cy - slant * (xx - cx)) / ry
        env = np.exp(-(u * u) * 1.6 - v * v) * (1.0 - 0.25 * u)
        wisps = np.maximum(wisps, s * env * smoothstep(-0.2, 0.7, n))
    return wisps


def render(seed):
    rng = np.random.default_rng(seed)
    sky = make_sky(rng)
    main_lobes, main_base = place(MAIN_LOBES, MAIN_BASE, MAIN_PLACE)
    wisps = make_wisps(rng)

    img = sky
    # the distant cloud first, then the main one in front of it
    for lobes, base, scale in [(FAR_LOBES, FAR_BASE, 0.4),
                               (main_lobes, main_base, MAIN_PLACE[0])]:
        col, alpha, thin = make_cloud(rng, lobes, base, scale)
        # translucent thin parts take on some of the sky behind them
        col = col * (1 - 0.35 * thin[..., None]) + sky * (0.35 * thin[..., None])
        img = img * (1 - alpha[..., None]) + col * alpha[..., None]
    wisp_col = np.array([236, 242, 250], float)
    img = img * (1 - wisps[..., None]) + wisp_col * wisps[..., None]

    # faint film grain
    grain = rng.normal(0.0, 1.2, (H, W))[..., None]
    img = np.clip(img + grain, 0, 255)
    return img.astype(np.uint8)


def main(argv):
    here = os.path.dirname(os.path.abspath(__file__))
    default_out = os.path.normpath(
        os.path.join(here, "..", "..", "resources", "art", "sky.png"))
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("output", nargs="?", default=default_out)
    ap.add_argument("--seed", type=int, default=1907)
    ap.add_argument("--rgb", action="store_true",
                    help="write a 24-bit PNG instead of a 256-colour one")
    args = ap.parse_args(argv)

    pixels = render(args.seed)
    img = Image.fromarray(pixels, "RGB")
    if not args.rgb:
        img = img.quantize(colors=256, method=Image.Quantize.MEDIANCUT,
                           dither=Image.Dither.FLOYDSTEINBERG)
    img.save(args.output, optimize=True)
    print("wrote %s (%d bytes)" % (args.output, os.path.getsize(args.output)))


if __name__ == "__main__":
    main(sys.argv[1:])
