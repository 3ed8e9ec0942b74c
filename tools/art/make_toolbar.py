#!/usr/bin/python3
"""Generate the 16 x 16 toolbar pictures in resources/art/.

Each picture is drawn on the pixel grid from a small bitmap below, so it
stays crisp at its natural size: every lit pixel run becomes a rectangle
in one <path>.  No fonts are involved.

    upper-case.svg   "UP" in dark blue on a grey tile
    lower-case.svg   "low" in dark blue on a grey tile
    align-left.svg   lines flush left
    align-center.svg lines centred
    align-right.svg  lines flush right

Usage:  make_toolbar.py [output-directory]
"""

import os
import sys

INK_BLUE = "#13287a"
INK_GREY = "#3a3d42"

# '#' = ink.  Rows are 16 characters wide, 16 rows tall.
UP = """
................
................
................
.##..##.#####...
.##..##.##..##..
.##..##.##..##..
.##..##.##..##..
.##..##.#####...
.##..##.##......
.##..##.##......
.##..##.##......
..####..##......
................
................
................
................
"""

LOW = """
................
................
..#.............
..#.............
..#.............
..#.............
..#..###..#.#.#.
..#.#...#.#.#.#.
..#.#...#.#.#.#.
..#.#...#.#.#.#.
..#.#...#.#.#.#.
..#.#...#.#.#.#.
..#..###...#.#..
................
................
................
"""

# Four lines, two pixels tall with two-pixel gaps: (top row, length).
# Even lengths keep the centred lines exactly on the pixel grid.
LINES = [(1, 14), (5, 8), (9, 12), (13, 6)]


def runs(bitmap):
    rows = [r for r in bitmap.strip("\n").split("\n")]
    assert len(rows) == 16 and all(len(r) == 16 for r in rows), bitmap
    out = []
    for y, row in enumerate(rows):
        x = 0
        while x < 16:
            if row[x] == "#":
                start = x
                while x < 16 and row[x] == "#":
                    x += 1
                out.append((start, y, x - start, 1))
            else:
                x += 1
    return out


def path_of(rects):
    return "".join("M%g %gh%gv%gh-%gz" % (x, y, w, h, w) for (x, y, w, h) in rects)


def tile():
    # grey tile with a lighter top-left edge and a darker bottom-right edge
    return (
        '<defs><linearGradient id="g" x1="0" y1="0" x2="0" y2="1">'
        '<stop offset="0" stop-color="#dadcdf"/>'
        '<stop offset="1" stop-color="#bfc2c6"/></linearGradient></defs>\n'
        '<rect x="0" y="0" width="16" height="16" rx="1.5" fill="#8c9096"/>'
        '<rect x="1" y="1" width="14" height="14" rx="0.5" fill="url(#g)"/>'
        '<path d="M1 1h14v1h-13v13h-1z" fill="#f2f3f5" opacity="0.7"/>'
    )


def svg(body, title):
    return (
        '<?xml version="1.0" encoding="UTF-8"?>\n'
        '<svg xmlns="http://www.w3.org/2000/svg" version="1.2" '
        'baseProfile="tiny" width="16" height="16" viewBox="0 0 16 16">\n'
        '<title>%s</title>\n%s\n</svg>\n' % (title, body)
    )


def letters(bitmap, title):
    body = tile() + '\n<path d="%s" fill="%s"/>' % (path_of(runs(bitmap)), INK_BLUE)
    return svg(body, title)


def lines(align, title):
    rects = []
    for y, n in LINES:
        if align == "left":
            x = 1
        elif align == "right":
            x = 15 - n
        else:
            x = (16 - n) // 2
        rects.append((x, y, n, 2))
    body = '<path d="%s" fill="%s"/>' % (path_of(rects), INK_GREY)
    return svg(body, title)


def main(argv):
    here = os.path.dirname(os.path.abspath(__file__))
    out = argv[0] if argv else os.path.join(here, "..", "..", "resources", "art")
    files = {
        "upper-case.svg": letters(UP, "Upper case"),
        "lower-case.svg": letters(LOW, "Lower case"),
        "align-left.svg": lines("left", "Align left"),
        "align-center.svg": lines("center", "Centre"),
        "align-right.svg": lines("right", "Align right"),
    }
    for name, text in files.items():
        with open(os.path.join(out, name), "w") as f:
            f.write(text)
        print("wrote", name)


if __name__ == "__main__":
    main(sys.argv[1:])
