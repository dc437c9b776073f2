"""The few letters and figures that pictures carry, drawn as strokes so that they need no font."""

from svg import group, path, place

HEIGHT = 100

# The width and the strokes of each sign. The baseline is y = 100, and small letters start at y = 34.
SIGNS = {
    "0": (56, "M28,0C66,0 66,100 28,100C-10,100 -10,0 28,0"),
    "1": (28, "M0,20L26,0V100"),
    "2": (56, "M2,22C8,-10 60,-6 53,30C48,52 14,76 0,100H56"),
    "3": (56, "M3,12C24,-12 62,4 50,32Q44,46 24,47C70,46 64,102 26,100Q8,99 0,86"),
    "4": (62, "M46,100V0L0,72H62"),
    "5": (56, "M50,0H10L5,44C62,22 72,98 26,100Q10,100 0,88"),
    "6": (58, "M46,1C14,0 0,36 0,68A29,31 0 1 0 58,68C58,34 10,30 1,62"),
    "7": (54, "M0,0H54L18,100"),
    "8": (58, "M29,46C-4,46 -4,0 29,0C62,0 62,46 29,46C-10,46 -10,100 29,100C68,100 68,46 29,46"),
    "9": (58, "M12,99C44,100 58,64 58,32A29,31 0 1 0 0,32C0,66 48,70 57,38"),
    "x": (48, "M0,46L48,100M48,46L0,100"),
    "h": (50, "M0,0V100M0,60C4,30 50,26 50,60V100"),
    "m": (84, "M0,38V100M0,58C2,30 42,28 42,58V100M42,58C44,30 84,28 84,58V100"),
    "T": (76, "M0,4Q16,-12 38,-3T76,-8M38,-3V100"),
    "i": (0, "M0,36V100"),
    "d": (66, "M66,-6V100M66,67A33,33 0 1 0 0,67A33,33 0 1 0 66,67"),
    "e": (62, "M2,72L62,58A32,33 0 1 0 54,92"),
    "l": (12, "M0,-6V82Q0,100 16,100"),
    "o": (66, "M66,67A33,33 0 1 0 0,67A33,33 0 1 0 66,67"),
    "r": (32, "M0,36V100M0,64Q4,32 36,35"),
    "n": (56, "M0,36V100M0,62C4,26 56,24 56,62V100"),
}


def letters(text, centre, height, colour, edge=None, weight=20):
    """`text` centred on a point. `edge` is the colour of an outline."""
    strokes, x = "", 0
    for sign in text:
        width, outline = SIGNS[sign]
        strokes += path(outline, transform=f"translate({x})")
        x += width + weight + 12
    layers = group(strokes, stroke=edge, stroke_width=weight + 18) if edge else ""
    layers += group(strokes, stroke=colour, stroke_width=weight)
    scale = height / HEIGHT
    return place(layers, centre - complex(x - weight - 12, HEIGHT) / 2 * scale, scale, fill="none")
