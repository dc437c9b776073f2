"""The ladders of creatures: their sprites, their icons, and the table of their measures."""

from creatures import abyss, giants, halloween, legends, ocean, plankton, reef
from creatures.anatomy import Figure, bounds
from geometry import polar
from svg import Picture, place

LENGTH = 512
MARGIN = 18
ICON = 192

MAIN = plankton.LADDER + reef.LADDER + ocean.LADDER + abyss.LADDER + giants.LADDER + legends.LADDER
SPECIES = dict(enumerate(MAIN)) | dict(enumerate(halloween.LADDER, 100))


def _drawn(kind, picture, weight=1):
    figure = Figure(picture, weight)
    kind.draw(figure)
    return figure


def _sprite(kind):
    """The sprite with its spine on the middle line, and its measures from the centre with y up."""
    figure = _drawn(kind, Picture(LENGTH))
    low, high = bounds(figure.extent)
    width, height, middle = (high - low).real, 2 * max(-low.imag, high.imag), (low + high).real / 2
    scale = (LENGTH - 2 * MARGIN) / max(width, height)
    picture = figure.picture
    picture.resize(*(2 * round(side * scale / 2 + MARGIN) for side in (width, height)))
    picture.add(place(figure.finish(), -middle * scale, scale))

    def measured(point):
        return [round((point.real - middle) * scale), round(-point.imag * scale)]

    low, high = bounds(figure.flesh)
    size = (high - low) * scale
    return picture, {
        "size": [picture.width, picture.height],
        "mouth": measured(kind.mouth),
        "mouth_radius": round(min(max(size.imag * 0.4, 56), 84)),
        "hitbox_centre": measured((low + high) / 2),
        "hitbox_size": [round(size.real), round(size.imag)],
        "swim": kind.swim,
        "is_side_view": abs(sum(point.imag for point in figure.extent)) > 0.002 * height * len(figure.extent),
    }


def portrait(picture, identifier, size, at=0j, colour="#fff", tilt=None, weight=1.45):
    """A creature fitted into a square. Unless told how to lie, a long one is tilted to use the diagonal."""
    figure = _drawn(SPECIES[identifier], picture, weight)
    if tilt is None:
        low, high = bounds(figure.extent)
        tilt = -30 if (high - low).real > 1.55 * (high - low).imag else 0
    low, high = bounds([point * polar(1, tilt) for point in figure.extent])
    scale = size / max((high - low).real, (high - low).imag)
    return place(figure.finish(colour), at - (low + high) / 2 * scale, scale, tilt)


def pictures():
    for identifier, kind in SPECIES.items():
        yield f"Creatures/{identifier}", _sprite(kind)[0]
        icon = Picture(ICON)
        yield f"CreatureIcons/{identifier}", icon.add(portrait(icon, identifier, ICON - 16))


def measures():
    for identifier, kind in SPECIES.items():
        yield identifier, _sprite(kind)[1]
