#!/usr/bin/python3
"""Check the pictures in resources/art/ for faults that would show up in
the program: wrong natural sizes, SVG features Qt's SVG Tiny 1.2 renderer
ignores (filters, masks, clipping, text), references to gradients that do
not exist, broken XML, and PNGs of the wrong size or too heavy.

Stdlib only.  Exit status 1 on any fault.

Usage:  check_art.py [art-directory]
"""

import os
import re
import struct
import sys
import xml.etree.ElementTree as ET

NS = "{http://www.w3.org/2000/svg}"

# name -> (width, height, viewBox)
SVGS = {
    "golden-cross.svg": ("78", "102", "0 0 78 102"),
    "wooden-cross.svg": ("62", "99", "0 0 62 99"),
    "vesperline.svg": (None, None, "0 0 64 64"),
    "upper-case.svg": ("16", "16", "0 0 16 16"),
    "lower-case.svg": ("16", "16", "0 0 16 16"),
    "align-left.svg": ("16", "16", "0 0 16 16"),
    "align-center.svg": ("16", "16", "0 0 16 16"),
    "align-right.svg": ("16", "16", "0 0 16 16"),
}

# name -> (width, height, max bytes)
PNGS = {
    "sky.png": (768, 512, 400 * 1024),
    "vesperline-48.png": (48, 48, 64 * 1024),
    "vesperline-128.png": (128, 128, 128 * 1024),
}

UNSUPPORTED = {"filter", "mask", "clipPath", "text", "tspan", "image",
               "foreignObject", "pattern", "symbol", "use", "style"}
UNSUPPORTED_ATTRS = {"filter", "mask", "clip-path"}


def check_svg(path, want):
    faults = []
    try:
        root = ET.parse(path).getroot()
    except ET.ParseError as e:
        return ["not well-formed XML: %s" % e]
    if root.tag != NS + "svg":
        return ["root element is %s, not svg" % root.tag]
    w, h, vb = want
    if vb and " ".join(root.get("viewBox", "").split()) != vb:
        faults.append("viewBox is %r, want %r" % (root.get("viewBox"), vb))
    if w and (root.get("width"), root.get("height")) != (w, h):
        faults.append("size is %sx%s, want %sx%s"
                      % (root.get("width"), root.get("height"), w, h))
    ids = {el.get("id") for el in root.iter() if el.get("id")}
    for el in root.iter():
        tag = el.tag.replace(NS, "")
        if tag in UNSUPPORTED:
            faults.append("uses <%s>, which Qt will not render" % tag)
        for attr in UNSUPPORTED_ATTRS & set(el.attrib):
            faults.append("uses %s= on <%s>" % (attr, tag))
        for attr in ("fill", "stroke"):
            m = re.match(r"url\(#([^)]+)\)", el.get(attr, ""))
            if m and m.group(1) not in ids:
                faults.append("%s refers to missing #%s" % (attr, m.group(1)))
    return faults


def png_size(path):
    with open(path, "rb") as fh:
        head = fh.read(24)
    if head[:8] != b"\x89PNG\r\n\x1a\n":
        return None
    return struct.unpack(">II", head[16:24])


def check_png(path, want):
    w, h, limit = want
    size = png_size(path)
    if size is None:
        return ["not a PNG"]
    faults = []
    if size != (w, h):
        faults.append("size is %dx%d, want %dx%d" % (size + (w, h)))
    if os.path.getsize(path) > limit:
        faults.append("%d bytes, over %d" % (os.path.getsize(path), limit))
    return faults


def main(argv):
    here = os.path.dirname(os.path.abspath(__file__))
    art = argv[0] if argv else os.path.join(here, "..", "..", "resources", "art")
    bad = 0
    for table, check in ((SVGS, check_svg), (PNGS, check_png)):
        for name, want in table.items():
            path = os.path.join(art, name)
            faults = ["missing"] if not os.path.exists(path) else check(path, want)
            for fault in faults:
                print("%s: %s" % (name, fault))
            bad += len(faults)
    print("ok" if not bad else "%d fault(s)" % bad)
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
