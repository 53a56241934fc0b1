#!/usr/bin/env python3
"""Renders a diagram and a figurine file written by zenthor with the shipped
chess font, and checks that the position and the figurines show.

    render_check.py ZENTHOR SAMPLE_FOLDER FIXTURE_FOLDER [PNG_FOLDER]

The program is run on the game of FIXTURE_FOLDER/game.pgn: it shows the game,
writes a diagram of its final position ("d") and translates the game file
("t"), both through SAMPLE_FOLDER/Font.map; in a second run it writes a sheet
of two diagrams side by side ("d*"). The board lines of the diagram
are then drawn with SAMPLE_FOLDER/ZenthorChess.ttf (ImageMagick, FreeType),
one square glyph every 40 pixels, and each of the 64 squares is compared
with drawings of the 26 square glyphs one by one: each square must look
like the glyph of the piece that stands there in the final position written
down below, and unlike every other glyph; so must the squares of both boards
of the sheet, whose blanks move the second board. The figurines of the translated
move text are compared, at a common scale, with the pieces of the diagram
squares: each must look most like the piece whose letter it replaced.
With PNG_FOLDER the drawings are kept there (diagram.png, sheet.png, figurines.png,
and figurine-text.png, the translated move text as a word processor shows
it) for a look.
"""
import os
import shutil
import subprocess
import sys
import tempfile

CELL = 40          # pixels per square: the font is drawn at 40 pixels to the em
ASCENT = 32        # the font's ascent (800 of 1000 units) at that size
PIECES = "PNBRQK"

# The final position of game.pgn, rank 8 first; upper case white, lower
# case black, "." empty.
FINAL_POSITION = [
    ".k.r.bnr",
    ".pp..ppp",
    "p.pq....",
    "....p...",
    "....P.b.",
    "..N..N..",
    "PPPP.PPP",
    "R.BQR..K",
]


# The position after 1.e4, the first board of the sheet.
AFTER_FIRST_MOVE = [
    "rnbqkbnr",
    "pppppppp",
    "........",
    "........",
    "....P...",
    "........",
    "PPPP.PPP",
    "RNBQKBNR",
]
SHEET_SPACES = 2   # sb=2: blanks after each board of the sheet
BLANK = 12         # pixels of the font's blank (300 of 1000 units)


def fail(message):
    print("FAILED: " + message)
    sys.exit(1)


def square_code(symbol, file, rank):
    square = "b" if (file + rank) % 2 == 0 else "w"
    if symbol == ".":
        return "xX" + square
    return ("w" if symbol.isupper() else "b") + symbol.upper() + square


def read_map(path):
    """The glyph bytes of the map's square codes and characters."""
    glyphs = {}
    with open(path, "rb") as f:
        for raw in f.read().decode("latin-1").splitlines():
            fields = raw.split()
            if not fields or fields[0].startswith(";") or len(fields) < 3 or fields[2] != "1":
                continue
            glyphs.setdefault(fields[0], int(fields[1]))
    return glyphs


def render(font, lines, width, height):
    """Gray pixels (0 black .. 255 white), row by row, of the lines drawn
    with the font inside a margin of one square: line i starts at x = CELL
    on the baseline CELL + ASCENT + i * CELL. (Drawn away from the edges,
    a glyph comes out the same wherever it stands.)"""
    command = ["convert", "-size", "%dx%d" % (width + 2 * CELL, height + 2 * CELL), "xc:white", "-font", font,
               "-pointsize", str(CELL), "-fill", "black"]
    for i, line in enumerate(lines):
        command += ["-annotate", "+%d+%d" % (CELL, CELL + ASCENT + i * CELL), line]
    command += ["-depth", "8", "pgm:-"]
    data = subprocess.run(command, check=True, stdout=subprocess.PIPE).stdout
    # Binary PGM: "P5", width, height, maximum, then one byte a pixel.
    fields = data.split(maxsplit=4)
    w, h = int(fields[1]), int(fields[2])
    pixels = fields[4]
    return [pixels[r * w:(r + 1) * w] for r in range(h)]


def save_png(font, lines, width, height, path):
    command = ["convert", "-size", "%dx%d" % (width, height), "xc:white", "-font", font,
               "-pointsize", str(CELL), "-fill", "black"]
    for i, line in enumerate(lines):
        command += ["-annotate", "+0+%d" % (ASCENT + i * CELL), line]
    subprocess.run(command + [path], check=True)


def crop(image, left, top, size=CELL):
    """The square at (left, top) of the drawing inside the margin."""
    return [row[CELL + left:CELL + left + size] for row in image[CELL + top:CELL + top + size]]


def difference(a, b):
    return sum(abs(p - q) for ra, rb in zip(a, b) for p, q in zip(ra, rb))


def ink(cell):
    return sum(255 - p for row in cell for p in row) / (255.0 * len(cell) * len(cell[0]))


def thumbnail(image, size=16):
    """The ink's bounding box scaled to size x size, as ink fractions."""
    rows = [r for r, row in enumerate(image) if any(p < 128 for p in row)]
    cols = [c for c in range(len(image[0])) if any(row[c] < 128 for row in image)]
    if not rows or not cols:
        return None
    top, bottom, left, right = rows[0], rows[-1] + 1, cols[0], cols[-1] + 1
    thumb = []
    for ty in range(size):
        for tx in range(size):
            y0 = top + (bottom - top) * ty // size
            y1 = max(y0 + 1, top + (bottom - top) * (ty + 1) // size)
            x0 = left + (right - left) * tx // size
            x1 = max(x0 + 1, left + (right - left) * (tx + 1) // size)
            block = [image[y][x] for y in range(y0, y1) for x in range(x0, x1)]
            thumb.append(sum(255 - p for p in block) / (255.0 * len(block)))
    return thumb


def run_program(zenthor, folder, typed_lines):
    typed = "\n".join(typed_lines + ["q", ""])
    env = {"PATH": os.environ.get("PATH", "/usr/bin:/bin"), "HOME": folder, "ZENTHOR_VIEWER": "none",
           "ZENTHOR_EDITOR": "true"}
    result = subprocess.run([zenthor, "game.pgn"], cwd=folder, input=typed.encode(), env=env,
                            stdout=subprocess.PIPE, stderr=subprocess.STDOUT, timeout=60)
    return result.stdout.decode("latin-1")


def check_board(image, left, position, references, what):
    """Each square of the board drawn at left in image must look like the
    glyph of what stands there in position, and unlike every other one."""
    for row, rank in enumerate(range(8, 0, -1)):
        for file in range(1, 9):
            cell = crop(image, left + (file - 1) * CELL, row * CELL)
            want = square_code(position[row][file - 1], file, rank)
            scores = sorted((difference(cell, ref), code) for code, ref in references.items())
            best = scores[0][1]
            square_name = "abcdefgh"[file - 1] + str(rank)
            if best != want:
                fail("%s: square %s shows %s, expected %s" % (what, square_name, best, want))
            if scores[0][0] > 0.01 * 255 * CELL * CELL:
                fail("%s: square %s differs from the %s glyph by %d" % (what, square_name, want, scores[0][0]))


def check_sheet(font, sheet, references, png_folder):
    """The sheet of two boards side by side (after the first and the last
    move), SHEET_SPACES blanks after each: the blanks of the font keep the
    second board on whole squares, and both boards show their positions."""
    lines = sheet.split("\r\n")
    width = 2 * (8 * CELL + SHEET_SPACES * BLANK)
    board = lines[0:8]
    if len(lines) < 9 or any(len(line) != 2 * (8 + SHEET_SPACES) for line in board):
        fail("the sheet is not eight lines of two boards: %r" % sheet)
    image = render(font, board, width, 8 * CELL)
    check_board(image, 0, AFTER_FIRST_MOVE, references, "the sheet's first board")
    check_board(image, 8 * CELL + SHEET_SPACES * BLANK, FINAL_POSITION, references, "the sheet's second board")
    if png_folder:
        save_png(font, board, width, 8 * CELL, os.path.join(png_folder, "sheet.png"))


def check_diagram(font, glyphs, diagram, png_folder):
    lines = diagram.split("\r\n")
    if len(lines) < 10 or lines[0] != "":
        fail("diagram.doc is not an empty line and eight board lines: %r" % diagram)
    board = lines[1:9]
    if any(len(line) != 8 for line in board):
        fail("board lines of other than eight characters: %r" % board)

    codes = [c for c in glyphs if len(c) == 3]
    if len(codes) != 26:
        fail("the map defines %d square codes" % len(codes))
    references = {}
    for code in codes:
        references[code] = crop(render(font, [chr(glyphs[code])], CELL, CELL), 0, 0)
    # The 26 squares must all look different.
    for i, a in enumerate(codes):
        for b in codes[i + 1:]:
            if difference(references[a], references[b]) < 0.02 * 255 * CELL * CELL:
                fail("the glyphs of %s and %s look alike" % (a, b))
    # Plain looks: light empty squares blank, dark ones hatched, black pieces
    # darker than white ones.
    if ink(references["xXw"]) > 0.01 or not 0.2 < ink(references["xXb"]) < 0.6:
        fail("empty squares: ink %.2f light, %.2f dark" % (ink(references["xXw"]), ink(references["xXb"])))
    for piece in PIECES:
        for square in "wb":
            white, black = ink(references["w" + piece + square]), ink(references["b" + piece + square])
            if not black > white + 0.05:
                fail("%s on %s: black ink %.2f, white ink %.2f" % (piece, square, black, white))

    image = render(font, board, 8 * CELL, 8 * CELL)
    check_board(image, 0, FINAL_POSITION, references, "the diagram")
    if png_folder:
        save_png(font, board, 8 * CELL, 8 * CELL, os.path.join(png_folder, "diagram.png"))
    return references


def check_figurines(font, glyphs, original, translated, references, png_folder):
    source_lines = original.split("\r\n")
    lines = translated.split("\r\n")
    figurines = {chr(glyphs[p]): p for p in "KQRBN" if p in glyphs}
    pieces = {p: thumbnail(references["b" + p + "w"]) for p in PIECES}
    checked = set()
    shown = []
    for source, line in zip(source_lines, lines):
        if len(source) != len(line):
            fail("the translated line %r is not as long as %r" % (line, source))
        for s, t in zip(source, line):
            if t not in figurines:
                continue
            if figurines[t] != s:
                fail("figurine of %s stands where %r was" % (figurines[t], s))
            if s in checked:
                continue
            checked.add(s)
            glyph = render(font, [t], 2 * CELL, CELL)
            thumb = thumbnail(glyph)
            if thumb is None:
                fail("the figurine of %s draws nothing" % s)
            nearest = min(PIECES, key=lambda p: sum(abs(a - b) for a, b in zip(thumb, pieces[p])))
            if nearest != s:
                fail("the figurine of %s looks most like the %s of the diagram" % (s, nearest))
            shown.append(t)
    if checked != set("KQRBN"):
        fail("the game's move text gave figurines for %s only" % "".join(sorted(checked)))
    if png_folder:
        save_png(font, [" ".join(shown)], 6 * CELL, CELL, os.path.join(png_folder, "figurines.png"))
        save_text_view(font, [line for line in lines if line and line[0].isdigit()], png_folder)


def save_text_view(font, lines, png_folder):
    """The move text as a word processor shows it: the chess font for the
    figurines, letters and digits from a fallback font (Pango through
    fontconfig, which is told where the font lies). For a look only;
    nothing happens where ImageMagick lacks Pango."""
    config = os.path.join(png_folder, "fonts.conf")
    with open(config, "w") as f:
        f.write('<?xml version="1.0"?>\n<!DOCTYPE fontconfig SYSTEM "fonts.dtd">\n<fontconfig>\n'
                '  <include ignore_missing="yes">/etc/fonts/fonts.conf</include>\n'
                '  <dir>%s</dir>\n  <cachedir>%s</cachedir>\n</fontconfig>\n'
                % (os.path.dirname(font), os.path.join(png_folder, "fontcache")))
    text = "\n".join(line.replace("&", "&amp;").replace("<", "&lt;") for line in lines)
    env = dict(os.environ, FONTCONFIG_FILE=config)
    subprocess.run(["convert", "-background", "white", "pango:<span font='Zenthor Chess 20'>%s</span>" % text,
                    os.path.join(png_folder, "figurine-text.png")], env=env, check=False,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def main():
    if len(sys.argv) < 4:
        fail(__doc__)
    zenthor, sample, fixtures = (os.path.abspath(a) for a in sys.argv[1:4])
    png_folder = os.path.abspath(sys.argv[4]) if len(sys.argv) > 4 else None
    if shutil.which("convert") is None:
        fail("ImageMagick's convert is not installed (tools/install-deps.sh installs it)")
    font = os.path.join(sample, "ZenthorChess.ttf")
    glyphs = read_map(os.path.join(sample, "Font.map"))
    with tempfile.TemporaryDirectory(prefix="zenthor-render-") as folder:
        shutil.copy(os.path.join(fixtures, "game.pgn"), folder)
        shutil.copy(os.path.join(sample, "Font.map"), folder)
        console = run_program(zenthor, folder, [
            "1",                  # show the game
            "d", "", "", "",      # diagram: the last move, the map Font.map, the file diagram.doc
            "t", "game.pgn", ""])  # figurine translation into Figurine.doc
        for name in ("diagram.doc", "Figurine.doc"):
            if not os.path.exists(os.path.join(folder, name)):
                fail("%s was not written; the program said:\n%s" % (name, console))
        if "Warning" in console or "Bad map line" in console:
            fail("the shipped map is not read cleanly:\n" + console)
        with open(os.path.join(folder, "diagram.doc"), "rb") as f:
            diagram = f.read().decode("latin-1")
        with open(os.path.join(folder, "Figurine.doc"), "rb") as f:
            translated = f.read().decode("latin-1")
        with open(os.path.join(folder, "game.pgn"), "rb") as f:
            original = f.read().decode("latin-1")
        # A sheet of two boards, the first and the last move, in a new run.
        os.remove(os.path.join(folder, "diagram.doc"))
        console = run_program(zenthor, folder, [
            "1", "d*", "hb=2", "vb=1", "sb=%d" % SHEET_SPACES, "",  # the options, then Enter
            "n", ""])                                           # no change; the map Font.map
        if not os.path.exists(os.path.join(folder, "diagram.doc")):
            fail("the sheet was not written; the program said:\n" + console)
        with open(os.path.join(folder, "diagram.doc"), "rb") as f:
            sheet = f.read().decode("latin-1")
    if png_folder:
        os.makedirs(png_folder, exist_ok=True)
    references = check_diagram(font, glyphs, diagram, png_folder)
    check_figurines(font, glyphs, original, translated, references, png_folder)
    check_sheet(font, sheet, references, png_folder)
    print("The diagram and the sheet show their positions on every square; the figurines K Q R B N show their pieces.")


if __name__ == "__main__":
    main()
