#!/usr/bin/python3
"""Generate resources/art/wooden-cross.svg: a rough-hewn wooden cross
against a patch of evening-blue sky, 62 x 99 px.

The beams have slightly ragged outlines and their grain is a set of wavy
lines that swerve around a knot; a seeded random generator makes the
result the same on every run.  The SVG uses only paths and linear/radial
gradients, so Qt's SVG renderer shows it as drawn.

Usage:  make_wooden_cross.py [output.svg] [--seed N]
"""

import argparse
import math
import os
import random
import sys

W, H = 62, 99

# Beams: the upright runs off the bottom edge (planted in the ground
# below the picture); the crossbar sits a quarter of the way down.
UP_X0, UP_X1, UP_Y0, UP_Y1 = 23.5, 38.5, 4.0, 101.0
BAR_X0, BAR_X1, BAR_Y0, BAR_Y1 = 4.5, 57.5, 24.0, 36.5
KNOT_UP = (29.0, 66.0, 2.6, 4.2)       # x, y, half width, half height
KNOT_BAR = (15.5, 30.0, 3.2, 1.9)


def f(v):
    return ("%.2f" % v).rstrip("0").rstrip(".")


def ragged_rect(rng, x0, y0, x1, y1, step=2.6, rough=0.45, chip=1.2):
    """Outline of a hewn beam: wobbly sides and slightly uneven ends."""
    pts = []

    def side(ax, ay, bx, by, r):
        n = max(2, int(math.hypot(bx - ax, by - ay) / step))
        out = []
        for i in range(n):
            t = i / n
            x = ax + (bx - ax) * t
            y = ay + (by - ay) * t
            # perpendicular wobble
            nx, ny = -(by - ay), (bx - ax)
            ln = math.hypot(nx, ny)
            o = rng.uniform(-r, r) if i else 0.0
            out.append((x + nx / ln * o, y + ny / ln * o))
        return out

    # ends are cut with an axe: tilt them a little and nick a corner
    tl = (x0 + rng.uniform(0, chip * 0.5), y0 + rng.uniform(0, chip))
    tr = (x1 - rng.uniform(0, chip * 0.5), y0 + rng.uniform(0, chip))
    br = (x1 - rng.uniform(0, chip * 0.5), y1 - rng.uniform(0, chip))
    bl = (x0 + rng.uniform(0, chip * 0.5), y1 - rng.uniform(0, chip))
    pts += side(*tl, *tr, rough * 0.6)
    pts += side(*tr, *br, rough)
    pts += side(*br, *bl, rough * 0.6)
    pts += side(*bl, *tl, rough)
    return "M" + " L".join("%s,%s" % (f(x), f(y)) for x, y in pts) + " Z"


def swerve(u, v, knot, across):
    """Push a grain line away from a knot (u along the grain, v across)."""
    kx, ky, rw, rh = knot
    ku, kv = (ky, kx) if across == "x" else (kx, ky)
    ru, rv = (rh, rw) if across == "x" else (rw, rh)
    du = (u - ku) / (ru * 2.2)
    side = 1.0 if v >= kv else -1.0
    dist = abs(v - kv)
    push = max(0.0, (rv * 1.9 - dist)) * math.exp(-du * du)
    return v + side * push


def grain_lines(rng, along, a0, a1, c0, c1, knot, count, wave):
    """Wavy lines running along one axis ('y' for the upright, 'x' for the
    crossbar), spread across the other."""
    paths = []
    for i in range(count):
        base = c0 + (c1 - c0) * (i + rng.uniform(0.2, 0.8)) / count
        phase = rng.uniform(0, math.tau)
        freq = rng.uniform(0.06, 0.12)
        amp = wave * rng.uniform(0.4, 1.0)
        start = a0 + rng.uniform(2, 10) if rng.random() < 0.4 else a0 + 1.5
        end = a1 - rng.uniform(2, 12) if rng.random() < 0.4 else a1 - 1.5
        pts = []
        t = start
        while t <= end:
            c = base + amp * math.sin(freq * t + phase)
            c = swerve(t, c, knot, "x" if along == "y" else "y")
            c = min(max(c, c0), c1)      # stay inside the beam
            pts.append((c, t) if along == "y" else (t, c))
            t += 2.0
        if len(pts) < 2:
            continue
        d = "M" + " L".join("%s,%s" % (f(x), f(y)) for x, y in pts)
        paths.append((d, rng.uniform(0.35, 0.8), rng.uniform(0.3, 0.65)))
    return paths


def knot_svg(knot, grad):
    kx, ky, rw, rh = knot
    out = ['<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="url(#%s)"/>'
           % (f(kx), f(ky), f(rw), f(rh), grad)]
    for s, o in [(1.0, 0.55), (0.62, 0.5)]:
        out.append('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="none" '
                   'stroke="#3a200c" stroke-width="0.5" stroke-opacity="%s"/>'
                   % (f(kx), f(ky), f(rw * s), f(rh * s), f(o)))
    return "\n  ".join(out)


def crack(rng, x, y, dx, dy, n):
    pts = [(x, y)]
    for _ in range(n):
        x += dx + rng.uniform(-0.5, 0.5)
        y += dy + rng.uniform(-0.5, 0.5)
        pts.append((x, y))
    return "M" + " L".join("%s,%s" % (f(a), f(b)) for a, b in pts)


def build(seed):
    rng = random.Random(seed)
    up_outline = ragged_rect(rng, UP_X0, UP_Y0, UP_X1, UP_Y1)
    bar_outline = ragged_rect(rng, BAR_X0, BAR_Y0, BAR_X1, BAR_Y1)
    up_grain = grain_lines(rng, "y", UP_Y0, UP_Y1, UP_X0 + 0.8, UP_X1 - 0.8,
                           KNOT_UP, 9, 0.7)
    bar_grain = grain_lines(rng, "x", BAR_X0, BAR_X1, BAR_Y0 + 0.8, BAR_Y1 - 0.8,
                            KNOT_BAR, 7, 0.5)
    up_light = grain_lines(rng, "y", UP_Y0, UP_Y1, UP_X0 + 1.5, UP_X1 - 3,
                           KNOT_UP, 4, 0.6)
    bar_light = grain_lines(rng, "x", BAR_X0, BAR_X1, BAR_Y0 + 1.0, BAR_Y1 - 3,
                            KNOT_BAR, 3, 0.4)

    def strokes(lines, colour, scale=1.0):
        return "\n    ".join(
            '<path d="%s" stroke="%s" stroke-width="%s" stroke-opacity="%s"/>'
            % (d, colour, f(w * scale), f(o)) for d, w, o in lines)

    cracks = [
        crack(rng, 27.5, UP_Y0 + 1.5, 0.25, 2.2, 6),
        crack(rng, 34.5, 84.0, -0.2, 2.1, 7),
        crack(rng, BAR_X1 - 1.5, 29.0, -2.2, 0.2, 5),
        crack(rng, BAR_X0 + 1.5, 33.0, 2.0, -0.1, 4),
    ]

    sky = """
  <linearGradient id="sky" x1="0" y1="0" x2="0" y2="1">
    <stop offset="0" stop-color="#1c4390"/>
    <stop offset="0.55" stop-color="#3f78c4"/>
    <stop offset="1" stop-color="#a9c9e8"/>
  </linearGradient>
  <radialGradient id="puff" cx="0.5" cy="0.5" r="0.5">
    <stop offset="0" stop-color="#ffffff" stop-opacity="0.85"/>
    <stop offset="0.6" stop-color="#f2f6fb" stop-opacity="0.45"/>
    <stop offset="1" stop-color="#e8eff8" stop-opacity="0"/>
  </radialGradient>
  <radialGradient id="light" gradientUnits="userSpaceOnUse" cx="50" cy="4" r="40">
    <stop offset="0" stop-color="#fff3d0" stop-opacity="0.45"/>
    <stop offset="1" stop-color="#fff3d0" stop-opacity="0"/>
  </radialGradient>"""

    wood = """
  <linearGradient id="upWood" gradientUnits="userSpaceOnUse" x1="%s" y1="0" x2="%s" y2="0">
    <stop offset="0" stop-color="#b07a45"/>
    <stop offset="0.18" stop-color="#9a6534"/>
    <stop offset="0.55" stop-color="#7f5029"/>
    <stop offset="0.85" stop-color="#5f3a1c"/>
    <stop offset="1" stop-color="#4a2c14"/>
  </linearGradient>
  <linearGradient id="barWood" gradientUnits="userSpaceOnUse" x1="0" y1="%s" x2="0" y2="%s">
    <stop offset="0" stop-color="#b98550"/>
    <stop offset="0.25" stop-color="#9c6736"/>
    <stop offset="0.7" stop-color="#7a4b25"/>
    <stop offset="1" stop-color="#4e2f16"/>
  </linearGradient>
  <linearGradient id="barShade" gradientUnits="userSpaceOnUse" x1="0" y1="%s" x2="0" y2="%s">
    <stop offset="0" stop-color="#1e1006" stop-opacity="0.6"/>
    <stop offset="1" stop-color="#1e1006" stop-opacity="0"/>
  </linearGradient>
  <linearGradient id="lengthShade" x1="0" y1="0" x2="0" y2="1">
    <stop offset="0" stop-color="#2a1808" stop-opacity="0"/>
    <stop offset="0.7" stop-color="#2a1808" stop-opacity="0.1"/>
    <stop offset="1" stop-color="#2a1808" stop-opacity="0.35"/>
  </linearGradient>
  <radialGradient id="knot" cx="0.45" cy="0.45" r="0.55">
    <stop offset="0" stop-color="#2f1a0a"/>
    <stop offset="0.6" stop-color="#553116"/>
    <stop offset="1" stop-color="#6b4020" stop-opacity="0"/>
  </radialGradient>
  <radialGradient id="nail" cx="0.38" cy="0.35" r="0.65">
    <stop offset="0" stop-color="#b9b4ac"/>
    <stop offset="0.45" stop-color="#5e5850"/>
    <stop offset="1" stop-color="#2a2520"/>
  </radialGradient>""" % (f(UP_X0), f(UP_X1), f(BAR_Y0), f(BAR_Y1),
                          f(BAR_Y1 - 0.5), f(BAR_Y1 + 4.5))

    body = """<?xml version="1.0" encoding="UTF-8"?>
<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny"
     width="62" height="99" viewBox="0 0 62 99">
<title>Wooden cross</title>
<defs>{sky}{wood}
</defs>

<!-- sky -->
<rect x="0" y="0" width="62" height="99" fill="url(#sky)"/>
<rect x="0" y="0" width="62" height="99" fill="url(#light)"/>
<ellipse cx="50" cy="14" rx="14" ry="6" fill="url(#puff)"/>
<ellipse cx="56" cy="11" rx="9" ry="5" fill="url(#puff)"/>
<ellipse cx="8" cy="62" rx="13" ry="4.5" fill="url(#puff)" fill-opacity="0.8"/>
<ellipse cx="3" cy="59" rx="7" ry="3.5" fill="url(#puff)" fill-opacity="0.7"/>
<ellipse cx="55" cy="80" rx="10" ry="3" fill="url(#puff)" fill-opacity="0.55"/>

<!-- upright -->
<path d="{up}" fill="url(#upWood)"/>
<g fill="none" stroke-linecap="round">
    {up_grain}
    {up_light}
</g>
  {knot_up}
<path d="{up}" fill="url(#lengthShade)"/>
<path d="M{ulx},{uy0} L{ulx},{uy1}" stroke="#d9a46a" stroke-width="0.8" stroke-opacity="0.55"/>
<path d="{up}" fill="none" stroke="#2c180a" stroke-width="0.8" stroke-linejoin="round"/>

<!-- crossbar's shadow on the upright -->
<path d="M{ux0},{sy0} L{ux1},{sy0} L{ux1},{sy1} L{ux0},{sy1} Z" fill="url(#barShade)"/>

<!-- crossbar -->
<path d="{bar}" fill="url(#barWood)"/>
<g fill="none" stroke-linecap="round">
    {bar_grain}
    {bar_light}
</g>
  {knot_bar}
<path d="M{bx0},{bty} L{bx1},{bty}" stroke="#e2b075" stroke-width="0.8" stroke-opacity="0.6"/>

<!-- checks in the timber -->
<g fill="none" stroke="#26140a" stroke-width="0.6" stroke-opacity="0.75" stroke-linecap="round">
    {cracks}
</g>

<!-- outline of the crossbar -->
<path d="{bar}" fill="none" stroke="#2c180a" stroke-width="0.8" stroke-linejoin="round"/>

<!-- nails where the beams meet -->
<circle cx="28" cy="30" r="1.5" fill="url(#nail)"/>
<circle cx="34" cy="30.6" r="1.5" fill="url(#nail)"/>
<path d="M27.6,32.2 L27.4,36.6" stroke="#3b1f0c" stroke-width="0.6" stroke-opacity="0.6"/>
<path d="M34.2,32.8 L34.6,36.6" stroke="#3b1f0c" stroke-width="0.6" stroke-opacity="0.6"/>
</svg>
""".format(
        sky=sky, wood=wood,
        up=up_outline, bar=bar_outline,
        up_grain=strokes(up_grain, "#3b210d"),
        up_light=strokes(up_light, "#c8915a", 0.8),
        bar_grain=strokes(bar_grain, "#3b210d"),
        bar_light=strokes(bar_light, "#d09a60", 0.8),
        knot_up=knot_svg(KNOT_UP, "knot"),
        knot_bar=knot_svg(KNOT_BAR, "knot"),
        ulx=f(UP_X0 + 1.2), uy0=f(UP_Y0 + 1.5), uy1=f(H + 1),
        ux0=f(UP_X0 + 0.4), ux1=f(UP_X1 - 0.4),
        sy0=f(BAR_Y1 - 0.5), sy1=f(BAR_Y1 + 4.5),
        bx0=f(BAR_X0 + 1.5), bx1=f(BAR_X1 - 1.5), bty=f(BAR_Y0 + 1.1),
        cracks="\n    ".join('<path d="%s"/>' % c for c in cracks),
    )
    return body


def main(argv):
    here = os.path.dirname(os.path.abspath(__file__))
    default_out = os.path.normpath(
        os.path.join(here, "..", "..", "resources", "art", "wooden-cross.svg"))
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("output", nargs="?", default=default_out)
    ap.add_argument("--seed", type=int, default=33)
    args = ap.parse_args(argv)
    with open(args.output, "w") as fh:
        fh.write(build(args.seed))
    print("wrote", args.output)


if __name__ == "__main__":
    main(sys.argv[1:])
