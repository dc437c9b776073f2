"""What the game knows of a creature besides its looks."""

from collections import namedtuple

Species = namedtuple("Species", "draw swim mouth")


def species(swim, mouth):
    """Marks a function as the drawing of a creature.

    `swim` is Wave (the whole body undulates), Tail (a stiff body and a beating tail), Pulse (it contracts and glides)
    or Drift (it hardly bends). `mouth` is a point of the drawing.
    """
    return lambda draw: Species(draw, swim, mouth)
