"""The plates, rims, buttons and marks that every screen is built from. White ones are tinted where they are shown.

A nine-slice's corners shrink together when its image is too small for them, so one pill serves every height.
"""

import cmath
import math

from geometry import xy
from svg import Picture, box, circle, stroke

WHITE = "#fff"
PANEL_RADIUS = 64
CARD_RADIUS = 40
BUTTON_RADIUS = 38
HALO = 24  # room around a lit face for its glow; the templates let the image overhang by as much

# Face top, face bottom, rim and glow. Where its label lies, every face carries white text at 4.5 to 1.
ACCENTS = {
    "Aqua": ("#07858f", "#075596", "#7dfbee", "#1fe3d8"),
    "Violet": ("#8448e4", "#4a30c0", "#dcc2ff", "#a678ff"),
    "Gold": ("#c85c00", "#ac3212", "#ffe39a", "#ffb03a"),
    "Coral": ("#d43458", "#921a5a", "#ffc0c8", "#ff6a88"),
}


def _sliced(radius, margin=0, middle=4):
    corner = radius + margin + 1
    return Picture(2 * corner + middle, border=(corner,) * 4)


def _plate(p, radius, margin=0, fill="none", line=None, width=0, **attributes):
    """A rounded square that fills the picture up to the margin, with its line drawn inside."""
    inset = margin + width / 2
    side = p.width - 2 * inset
    return box(-side / 2, -side / 2, side, side, radius - width / 2, fill, stroke=line, stroke_width=width or None,
               **attributes)


def _edge(p):
    return p.linear(("#d8fffb", 0.4), ("#bff4ff", 0.14), ("#bff4ff", 0.1))


def _sheen(p):
    return p.linear(("#6fd8ff", 0.13), ("#4fa8ff", 0.06))


def _plates():
    """Each plate is a white shape, and a rim that lies over it and makes it glass."""
    for name, radius in (("Panel", PANEL_RADIUS), ("Card", CARD_RADIUS), ("Pill", 64)):
        p = _sliced(radius, middle=0 if name == "Pill" else 4)
        yield name, p.add(_plate(p, radius + 1, fill=WHITE))
        p = _sliced(radius, middle=40 if name == "Card" else 0)
        yield f"{name}Rim", p.add(_plate(p, radius + 1, 0, "none" if name == "Panel" else _sheen(p), _edge(p), 2.5))

    corner = PANEL_RADIUS + 1
    side, border = 2 * corner + 4, (corner, corner, corner, 0)
    left, top = -side / 2, -(corner + 8) / 2
    p = Picture(side, corner + 8, border=border)
    yield "Sheet", p.add(box(left, top, side, 4 * side, PANEL_RADIUS, WHITE))
    p = Picture(side, corner + 8, border=border)
    line = p.linear(("#b8fff6", 0.7, 0), ("#bff4ff", 0.1, 0.11))
    yield "SheetRim", p.add(box(left + 1.5, top + 1.5, side - 3, 4 * side, PANEL_RADIUS - 1.5, "none", stroke=line,
                                stroke_width=3))
    p = _sliced(2)
    yield "Square", p.add(_plate(p, 0, fill=WHITE))

    p = _sliced(CARD_RADIUS + HALO, HALO)
    yield "Shadow", p.add(_plate(p, CARD_RADIUS, HALO, WHITE, filter=p.blur(9)))
    p = _sliced(CARD_RADIUS + HALO, HALO)
    yield "CardHalo", p.add(_plate(p, CARD_RADIUS, HALO - 2, line=WHITE, width=8, filter=p.blur(8), opacity=0.8),
                            _plate(p, CARD_RADIUS, HALO, line=WHITE, width=4))
    p = _sliced(32, middle=0)
    yield "BarFill", p.add(_plate(p, 33, fill=p.linear(WHITE, "#e4e4e4", "#b8b8b8")))


def _buttons():
    p = _sliced(BUTTON_RADIUS)
    yield "ButtonBase", p.add(_plate(p, BUTTON_RADIUS, 0, "#061622", _edge(p), 2, fill_opacity=0.6, stroke_opacity=0.7))
    p = _sliced(BUTTON_RADIUS, HALO, 42)
    yield "ButtonGhost", p.add(_plate(p, BUTTON_RADIUS, HALO, _sheen(p), p.linear(("#d8fffb", 0.8), ("#8fd8ff", 0.35)),
                                      3))
    for name, (top, bottom, rim, glow) in ACCENTS.items():
        p = _sliced(BUTTON_RADIUS, HALO, 42)
        yield f"Button{name}", p.add(
            _plate(p, BUTTON_RADIUS, HALO, glow, filter=p.blur(8), opacity=0.55),
            _plate(p, BUTTON_RADIUS, HALO, p.linear(glow, (top, 1, 0.17), bottom)),
            _plate(p, BUTTON_RADIUS, HALO, line=p.linear(rim, (rim, 0.45), (glow, 0.7)), width=3))


def _arcs(radius, spans):
    """Clockwise arcs about the middle, each from one angle to another in degrees from the top."""
    def at(degrees):
        return xy(cmath.rect(radius, math.radians(degrees - 90)))

    return "".join(f"M{at(start)}A{radius} {radius} 0 0 1 {at(end)}" for start, end in spans)


def _marks():
    yield "Circle", Picture(256).add(circle(0j, 127, WHITE))
    p = Picture(256)
    yield "CircleRim", p.add(circle(0j, 125, _sheen(p), stroke=_edge(p), stroke_width=4))
    p = Picture(64)
    yield "Badge", p.add(circle(0j, 19, "#ff5a7a", filter=p.blur(5)),
                         circle(0j, 15, p.linear("#ffb0a0", "#ff3d6e"), stroke=WHITE, stroke_width=3))
    for name, size, outline, width in (
        ("Ring", (256,), _arcs(106, ((0, 180), (180, 360))), 5),
        ("HintArrow", (160, 100), "M-54,22L0,-22L54,22", 14),
        ("EvolveArcs", (360,), _arcs(164, ((at + 12, at + 108) for at in (0, 120, 240))), 5),
        ("EvolveTicks", (360,), _arcs(150, ((at, at + 0.5) for at in range(0, 360, 15))), 5),
        ("EvolvePip", (100, 60), "M-30,2Q0,-6 30,2", 15),
    ):
        p = Picture(*size)
        yield name, p.add(stroke(outline, WHITE, width + 2, filter=p.blur(5), opacity=0.7),
                          stroke(outline, WHITE, width))


def pictures():
    for group in (_plates, _buttons, _marks):
        for name, picture in group():
            yield f"Interface/{name}", picture
