"""The interface's line icons: white, so that they can be tinted, and all of one line weight."""

from geometry import arc, around, polar, polygon, star, xy
from svg import Picture, box, circle, group, path, place

SIZE = 128
WEIGHT = 9
MIDDLE = 64 + 64j


def _line(outline):
    return path(outline, "none")


def _dot(x, y, radius=6):
    return circle(complex(x, y), radius, stroke="none", fill_opacity=1)


def _solid(outline):
    return path(outline, fill_opacity=1)


def _sorted_by(first, last, name):
    arrow = _line("M32,20V108M16,92L32,108L48,92")
    return {f"Sort{name}{order}": arrow + place(_line(top), 72 + 16j) + place(_line(bottom), 72 + 74j)
            for order, top, bottom in (("Asc", first, last), ("Desc", last, first))}


def _gear():
    tooth = ((38, -19), (51, -11), (51, 11), (38, 19))
    rim = polygon(MIDDLE + polar(radius, angle + turn) for angle in around(6, 30) for radius, turn in tooth)
    return path(f"{rim}{arc(MIDDLE, 16, 0, 360)}Z", fill_rule="evenodd")


_DISC = circle(MIDDLE, 49)
_CLOUD = "M38,98A24,24 0 0 1 34,51A31,31 0 0 1 93,54A22,22 0 0 1 92,98Z"

GLYPHS = {
    "Close": _line("M32,32L96,96M96,32L32,96"),
    "Check": _line("M24,68L52,95L105,36"),
    "ChevronLeft": _line("M80,26L42,64L80,102"),
    "ChevronRight": _line("M48,26L86,64L48,102"),
    "ChevronDown": _line("M26,48L64,86L102,48"),
    **_sorted_by("M2,38L18,0L34,38M8,28H28", "M4,0H32L4,38H32", "Alpha"),
    **_sorted_by("M8,9L20,0V38", "M32,13A13,13 0 1 0 19,26Q30,26 32,13Q33,38 12,38", "Numeric"),
    "Back": _line("M46,24L20,50L46,76M22,50H78A28,28 0 0 1 78,106H54"),
    "Reset": _line("M20,72A45,45 0 1 0 30,35L20,47M18,20V48H46"),
    "Lock": box(26, 56, 76, 56, 14) + _line("M64,78V90") + _line("M42,56V39A22,22 0 0 1 86,39V56"),
    "Info": _DISC + _line("M64,60V90") + _dot(64, 41),
    "Help": _DISC + _line("M49,51A15,15 0 1 1 72,63Q64,67 64,74") + _dot(64, 91),
    "Warning": path("M55,23Q64,10 73,23L113,93Q119,108 103,108H25Q9,108 15,93Z") + _line("M64,48V72") + _dot(64, 90),
    "Settings": _gear(),
    "Advert": box(12, 26, 104, 76, 18) + _solid("M54,49L80,64L54,79Z"),
    "Sound": path("M16,50H36L62,26V102L36,78H16Z") + _line("M80,48Q92,64 80,80M96,32Q124,64 96,96"),
    "Music": path("M50,28L106,16V40L50,52Z") + _line("M50,50V96M106,38V84") + circle(35 + 96j, 15)
    + circle(91 + 84j, 15),
    "Language": _DISC + _line("M15,64H113M64,15C34,42 34,86 64,113C94,86 94,42 64,15"),
    "Hourglass": path("M37,16C35,46 48,52 58,64C48,76 35,82 37,112H91C93,82 80,76 70,64C80,52 93,46 91,16Z")
    + _line("M26,16H102M26,112H102") + _solid("M52,108Q54,96 64,91Q74,96 76,108Z"),
    "Gift": path("M25,64V100Q25,112 37,112H91Q103,112 103,100V64") + box(16, 42, 96, 22, 7)
    + _line("M64,42V112M64,42C54,4 22,18 38,36Q46,42 64,42C74,4 106,18 90,36Q82,42 64,42"),
    "Crown": path("M26,90L14,36L43,56L64,22L85,56L114,36L102,90Z") + _line("M28,107H100"),
    "Hand": path("M42,78V21A11,11 0 0 1 64,21V52Q76,43 82,56Q94,49 98,63Q112,58 112,74V88Q112,116 82,116H70"
                 "Q56,116 46,104L20,76Q18,58 34,68Z", fill_opacity=0.45) + _line("M64,52V68M82,56V71M98,63V74"),
    "Creature": path("M38,58C62,18 102,26 117,64C102,102 62,110 38,70L12,92Q22,64 12,36Z") + _dot(93, 58)
    + _line("M72,50Q64,64 72,78"),
    "Dex": path("M64,32Q42,16 13,24V98Q42,92 64,108Q86,92 115,98V24Q86,16 64,32Z")
    + _line("M64,32V106M30,47Q40,47 47,51M30,69Q40,69 47,73M98,47Q88,47 81,51M98,69Q88,69 81,73"),
    "Achievement": path("M36,17H92V50A28,28 0 0 1 36,50Z")
    + _line("M36,29H14Q13,60 39,63M92,29H114Q115,60 89,63M64,78V96") + path("M40,112Q42,96 64,96Q86,96 88,112Z"),
    "Prestige": path("M64,11Q69,42 100,47Q69,52 64,83Q59,52 28,47Q59,42 64,11Z")
    + _line("M14,106Q26,94 39,106T64,106T89,106T114,106") + _dot(102, 76, 5) + _dot(26, 76, 5),
    "Overview": path("M56,26A44,44 0 1 0 102,72H56Z") + path("M75,14A42,42 0 0 1 114,53H75Z"),
    "SeasonPass": path("M30,14H98V114L64,94L30,114Z") + path(star(64 + 52j, 19, 9), fill_opacity=1, stroke_width=4),
    "Shop": path("M26,44H102L108,100Q109,112 97,112H31Q19,112 20,100Z") + _line("M46,60V32A18,18 0 0 1 82,32V60"),
    "Chest": path("M14,104V52Q14,24 42,24H86Q114,24 114,52V104Z") + _line("M14,62H52M76,62H114")
    + box(53, 52, 22, 28, 7),
    "TimeSkip": path("M16,30L62,64L16,98ZM68,30L114,64L68,98Z"),
    "Boost": path("M74,12L24,72H58L52,116L104,54H69Z"),
    "Evolve": path("M64,13L106,58H82V78H46V58H22Z") + _line("M46,96H82M54,113H74"),
    "Speed": _line("M54,30L84,64L54,98M84,30L114,64L84,98M14,64H52M20,42H34M20,86H34"),
    "Size": _line("M76,18H110V52M110,18L82,46M52,110H18V76M18,110L46,82") + _dot(64, 64, 11),
    "Food": circle(46 + 80j, 28) + circle(92 + 42j, 18) + _dot(44, 26, 9) + _dot(100, 92, 9) + _dot(46, 80, 7),
    "Star": path(star(64 + 68j, 53, 26)),
    "Bell": path("M20,94Q33,80 33,52A31,33 0 0 1 95,52Q95,80 108,94Z") + _line("M53,109Q64,119 75,109"),
    "Battery": box(11, 36, 92, 56, 14) + _line("M117,56V72M32,55V73M50,55V73"),
    "Theme": path("M58,16A49,49 0 1 0 112,72A38,38 0 0 1 58,16Z") + _dot(94, 34),
    "Numbers": _line("M52,18L40,110M88,18L76,110M22,46H110M18,82H106"),
    "Bug": box(38, 42, 52, 70, 26)
    + _line("M48,44A16,18 0 1 1 80,44M64,68V110")
    + _line("M38,76H16M90,76H112M40,58L21,44M88,58L107,44M41,96L22,108M87,96L106,108"),
    "Mail": box(13, 27, 102, 74, 14) + _line("M18,36L64,70L110,36"),
    "Shield": path("M64,13Q84,27 106,27V62Q106,98 64,115Q22,98 22,62V27Q44,27 64,13Z") + _line("M46,64L59,77L83,51"),
    "Heart": path("M64,108C-18,56 30,-4 64,38C98,-4 146,56 64,108Z"),
    "User": circle(64 + 39j, 23) + path("M22,112Q24,78 64,78Q104,78 106,112Z"),
    "Cloud": path(_CLOUD),
    "Offline": path(_CLOUD) + _line("M22,18L108,114"),
}


def glyph(name, colour="#fff", weight=WEIGHT):
    """A line icon about the origin, for use inside a larger picture."""
    return group(GLYPHS[name], transform=f"translate({xy(-MIDDLE)})", stroke=colour, stroke_width=weight, fill=colour,
                 fill_opacity=0.22)


def pictures():
    for name in GLYPHS:
        yield f"Icons/{name}", Picture(SIZE).add(glyph(name))
