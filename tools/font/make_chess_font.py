#!/usr/bin/python3
"""Builds the chess font shipped with Zenthor and its translation map.

    /usr/bin/python3 tools/font/make_chess_font.py [output-folder]

(Debian packages fontforge, python3-fontforge and python3-shapely.) Writes ZenthorChess.ttf and
Font.map into the output folder (default: sample/ beside this script's
repository root). The pieces are simple geometric drawings made here, on a
unit box; nothing is taken from another font. Running the script again gives
the same bytes (the font's dates are fixed).

The font holds, at code points U+00A1 to U+00DA (the bytes 161 to 218 of
ISO-8859-1 and Windows-1252, so that a diagram or figurine file read in
either character set shows the same glyphs):
  - six figurines for move text, at 161 to 166: K Q R B N P;
  - the 26 board squares of the diagrams, at 192 to 217: each square is one
    glyph as wide as the font is high, so eight of them in a line and eight
    lines with single spacing make a square board. Light squares are blank,
    dark squares hatched; white pieces are drawn in outline, black pieces
    filled;
  - a blank (U+0020) three tenths of a square wide, so that the blanks
    between the boards of a diagram sheet keep the lines of the board
    in this font (and their height).
Every other character comes from the word processor's fallback font.
"""
import math
import os
import sys

os.environ.setdefault("SOURCE_DATE_EPOCH", "1767225600")  # fixed dates in the font's tables

import fontforge  # noqa: E402
from shapely import affinity  # noqa: E402
from shapely.geometry import Point, Polygon, box  # noqa: E402
from shapely.ops import unary_union  # noqa: E402

EM = 1000
ASCENT = 800
DESCENT = 200

FAMILY = "Zenthor Chess"
FONT_NAME = "ZenthorChess"
VERSION = "1.0"
COPYRIGHT = ("Copyright the Zenthor developers. Drawn for Zenthor; free to use, copy, "
             "change and pass on, with or without changes.")

PIECES = "PNBRQK"  # in the order of the piece kinds 1..6
PIECE_NAMES = {"P": "pawn", "N": "knight", "B": "bishop", "R": "rook", "Q": "queen", "K": "king"}

# Bytes (and Latin-1 code points) of the glyphs.
FIGURINE_BYTES = {"K": 161, "Q": 162, "R": 163, "B": 164, "N": 165, "P": 166}


def square_byte(piece_colour, piece, square_colour):
    """Byte of a board square: 192 light empty, 193 dark empty, then
    white pieces on light squares (P N B R Q K), white on dark, black on
    light, black on dark."""
    if piece is None:
        return 192 if square_colour == "w" else 193
    block = {("w", "w"): 0, ("w", "b"): 1, ("b", "w"): 2, ("b", "b"): 3}[(piece_colour, square_colour)]
    return 194 + 6 * block + PIECES.index(piece)


# ---- Piece drawings on a unit box (x to the right, y up, both 0..1) --------

def poly(*points):
    return ("poly", points)


def circle(cx, cy, r):
    return ("ellipse", cx, cy, r, r)


def ellipse(cx, cy, rx, ry):
    return ("ellipse", cx, cy, rx, ry)


def rect(x0, y0, x1, y1):
    return poly((x0, y0), (x1, y0), (x1, y1), (x0, y1))


def slanted_bar(x0, y0, x1, y1, width):
    """A bar of the given width from (x0, y0) to (x1, y1)."""
    dx, dy = x1 - x0, y1 - y0
    length = math.hypot(dx, dy)
    nx, ny = -dy / length * width / 2, dx / length * width / 2
    return poly((x0 + nx, y0 + ny), (x1 + nx, y1 + ny), (x1 - nx, y1 - ny), (x0 - nx, y0 - ny))


BASE = rect(0.16, 0.02, 0.84, 0.13)

# Each piece: the shapes whose union is its silhouette, and the shapes cut out
# of it (details that show on both colours).
DRAWINGS = {
    "P": ([BASE,
           poly((0.27, 0.13), (0.73, 0.13), (0.60, 0.47), (0.40, 0.47)),
           rect(0.33, 0.45, 0.67, 0.52),
           circle(0.5, 0.66, 0.15)],
          []),
    "R": ([BASE,
           poly((0.26, 0.13), (0.74, 0.13), (0.70, 0.68), (0.30, 0.68)),
           rect(0.21, 0.66, 0.79, 0.80),
           rect(0.21, 0.80, 0.33, 0.94),
           rect(0.44, 0.80, 0.56, 0.94),
           rect(0.67, 0.80, 0.79, 0.94)],
          [rect(0.26, 0.63, 0.74, 0.66)]),
    "B": ([BASE,
           poly((0.33, 0.13), (0.67, 0.13), (0.59, 0.30), (0.41, 0.30)),
           rect(0.30, 0.28, 0.70, 0.34),
           ellipse(0.5, 0.55, 0.20, 0.25),
           poly((0.36, 0.66), (0.64, 0.66), (0.5, 0.86)),
           circle(0.5, 0.90, 0.06)],
          [slanted_bar(0.46, 0.50, 0.62, 0.68, 0.05)]),
    "N": ([BASE,
           poly((0.22, 0.13), (0.80, 0.13), (0.80, 0.50), (0.74, 0.72), (0.62, 0.86),
                (0.54, 0.96), (0.49, 0.87), (0.40, 0.84), (0.18, 0.62), (0.14, 0.53),
                (0.22, 0.45), (0.33, 0.50), (0.47, 0.55), (0.44, 0.40), (0.24, 0.20))],
          [circle(0.47, 0.73, 0.035),
           slanted_bar(0.66, 0.20, 0.70, 0.55, 0.03)]),
    "Q": ([BASE,
           poly((0.25, 0.13), (0.75, 0.13), (0.86, 0.76), (0.71, 0.55), (0.66, 0.82),
                (0.5, 0.56), (0.34, 0.82), (0.29, 0.55), (0.14, 0.76)),
           circle(0.14, 0.80, 0.055), circle(0.34, 0.86, 0.055),
           circle(0.66, 0.86, 0.055), circle(0.86, 0.80, 0.055),
           poly((0.42, 0.56), (0.58, 0.56), (0.5, 0.88)), circle(0.5, 0.91, 0.055)],
          [rect(0.27, 0.26, 0.73, 0.29)]),
    "K": ([BASE,
           poly((0.24, 0.13), (0.76, 0.13), (0.84, 0.60), (0.16, 0.60)),
           ellipse(0.5, 0.60, 0.34, 0.12),
           rect(0.455, 0.66, 0.545, 0.97),
           rect(0.37, 0.82, 0.63, 0.90)],
          [rect(0.25, 0.26, 0.75, 0.29)]),
}


def geometry_of(shape, box):
    """The shape in font units; box = (scale, x offset, y offset)."""
    scale, dx, dy = box
    if shape[0] == "poly":
        g = Polygon(shape[1])
    else:
        _, cx, cy, rx, ry = shape
        g = affinity.scale(Point(cx, cy).buffer(1.0, resolution=24), rx, ry)
    return affinity.translate(affinity.scale(g, scale, scale, origin=(0, 0)), dx, dy)


def union(shapes, box):
    return unary_union([geometry_of(shape, box) for shape in shapes])


def piece_drawings(piece, box, line_width):
    """(white, black, halo): the outline drawing, the filled drawing, and the
    area kept clear of hatching around the piece."""
    parts, holes = DRAWINGS[piece]
    body = union(parts, box)
    cut = union(holes, box) if holes else Polygon()
    half = line_width / 2
    grown = body.buffer(half, resolution=12)
    black = grown.difference(cut)
    ring = grown.difference(body.buffer(-half, resolution=12))
    white = ring.union(cut.buffer(half * 0.8, resolution=12).intersection(body))
    halo = body.buffer(line_width * 2.2, resolution=12)
    return white, black, halo


# ---- Board squares ---------------------------------------------------------

SQUARE_BOTTOM = -DESCENT
SQUARE_TOP = ASCENT
HATCH_PERIOD = 90
HATCH_WIDTH = 30


def hatching():
    """Diagonal stripes (rising to the right) filling the square cell, placed
    so that they run on into the stripes of the dark squares diagonally
    next to it."""
    size = SQUARE_TOP - SQUARE_BOTTOM
    cell = box(0, SQUARE_BOTTOM, EM, SQUARE_TOP)
    step = HATCH_PERIOD * math.sqrt(2)
    width = HATCH_WIDTH * math.sqrt(2)
    stripes = []
    offset = -size - step
    while offset < EM + step:
        stripes.append(Polygon([(offset, SQUARE_BOTTOM), (offset + width, SQUARE_BOTTOM),
                                (offset + width + size, SQUARE_TOP), (offset + size, SQUARE_TOP)]))
        offset += step
    return unary_union(stripes).intersection(cell)


def polygons_of(geometry):
    if geometry.is_empty:
        return []
    if isinstance(geometry, Polygon):
        return [geometry]
    result = []
    for part in getattr(geometry, "geoms", []):
        result += polygons_of(part)
    return result


def set_outline(glyph, geometry):
    """Puts the geometry into the glyph as straight-sided contours on whole
    font units."""
    layer = fontforge.layer()
    for polygon in polygons_of(geometry.simplify(0.8)):
        for ring in [polygon.exterior] + list(polygon.interiors):
            points = []
            for x, y in list(ring.coords)[:-1]:
                p = (int(round(x)), int(round(y)))
                if not points or points[-1] != p:
                    points.append(p)
            if len(points) > 1 and points[0] == points[-1]:
                points.pop()
            if len(points) < 3:
                continue
            c = fontforge.contour()
            c.moveTo(*points[0])
            for p in points[1:]:
                c.lineTo(*p)
            c.closed = True
            layer += c
    glyph.foreground = layer
    glyph.correctDirection()


def square_glyph(font, code, byte, drawing, halo, dark):
    glyph = font.createChar(byte, "sq_" + code)
    geometry = Polygon()
    if dark:
        geometry = hatching()
        if halo is not None:
            geometry = geometry.difference(halo)
    if drawing is not None:
        geometry = geometry.union(drawing)
    set_outline(glyph, geometry)
    glyph.width = EM


def build(out_dir):
    font = fontforge.font()
    font.encoding = "UnicodeBmp"
    font.em = EM
    font.ascent = ASCENT
    font.descent = DESCENT
    font.fontname = FONT_NAME
    font.familyname = FAMILY
    font.fullname = FAMILY
    font.version = VERSION
    font.copyright = COPYRIGHT
    font.appendSFNTName("English (US)", "License", COPYRIGHT.split(". ", 1)[1])
    for attr, value in (("os2_typoascent", ASCENT), ("os2_typodescent", -DESCENT), ("os2_typolinegap", 0),
                        ("os2_winascent", ASCENT), ("os2_windescent", DESCENT),
                        ("hhea_ascent", ASCENT), ("hhea_descent", -DESCENT), ("hhea_linegap", 0)):
        setattr(font, attr, value)
    for attr in ("os2_typoascent_add", "os2_typodescent_add", "os2_winascent_add", "os2_windescent_add",
                 "hhea_ascent_add", "hhea_descent_add"):
        setattr(font, attr, False)
    font.os2_use_typo_metrics = True

    space = font.createChar(32, "space")
    space.width = EM * 3 // 10

    # Board squares: the piece box fills the square but for a margin.
    margin = 65
    square_box = (EM - 2 * margin, margin, SQUARE_BOTTOM + margin * 0.6)
    lines = ["; Zenthor's font translation map for the font " + FAMILY + " (ZenthorChess.ttf).",
             "; Lines: symbol, glyph byte (129..255), switch (1 use, 0 ignore). See ReadMeZ7.txt, diagrammed_game*.",
             "; Open the files written with it in the character set ISO-8859-1 or Windows-1252.",
             "",
             "; Figurines for move text (\"t\", and \"d*\" with ef=F)."]
    for piece in "KQRBN":
        lines.append("%s %d 1     %s" % (piece, FIGURINE_BYTES[piece], PIECE_NAMES[piece]))
    lines.append("; P %d 1     pawn (a pawn figurine; move text writes no letter for pawns)" % FIGURINE_BYTES["P"])
    lines += ["", "; Board squares: piece colour (w, b, x none), piece (P N B R Q K, X none),",
              "; square colour (w light, b dark)."]

    empty = [("xXw", 192, False), ("xXb", 193, True)]
    for code, byte, dark in empty:
        square_glyph(font, code, byte, None, None, dark)
        lines.append("%s %d 1" % (code, byte))
    for piece_colour in "wb":
        for square_colour in "wb":
            for piece in PIECES:
                code = piece_colour + piece + square_colour
                byte = square_byte(piece_colour, piece, square_colour)
                white, black, halo = piece_drawings(piece, square_box, 34)
                drawing = white if piece_colour == "w" else black
                square_glyph(font, code, byte, drawing, halo, square_colour == "b")
                lines.append("%s %d 1" % (code, byte))

    # Figurines: filled drawings on the baseline, about as high as capitals.
    size = 760
    figure_box = (size, 30, -10)
    for piece, byte in FIGURINE_BYTES.items():
        _, black, _ = piece_drawings(piece, figure_box, 40)
        glyph = font.createChar(byte, "fig_" + PIECE_NAMES[piece])
        set_outline(glyph, black)
        glyph.width = size + 60

    os.makedirs(out_dir, exist_ok=True)
    font.generate(os.path.join(out_dir, "ZenthorChess.ttf"), flags=("opentype", "no-FFTM-table"))
    with open(os.path.join(out_dir, "Font.map"), "w", newline="\r\n") as f:
        f.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    root = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    build(sys.argv[1] if len(sys.argv) > 1 else os.path.join(root, "sample"))
