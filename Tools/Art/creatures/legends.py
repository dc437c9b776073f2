"""Legends of the sea, and the creature made of stars."""

from creatures.species import species
from geometry import arc, line, loop, oval, polar, spiral, spread, symmetric, wave


def dragon_head(c, at, scale=1, degrees=0):
    """A horned head with open jaws, whose neck joins at `at`."""

    def placed(curve):
        return curve.placed(at, scale, degrees)

    c.limb(placed(line("16,-22 -10,-54 -52,-68")), (8 * scale, 6 * scale, 1), 0.55)
    c.limb(placed(line("14,14 48,30 82,32")), (13 * scale, 8 * scale, 4 * scale))
    c.teeth(placed(line("42,20 82,28")), 4, -11 * scale)
    c.body(placed(loop("-14,-8 8,-30 42,-28 62,-16 88,-16 98,-2! 86,6 40,8! 18,26 -8,20")))
    c.teeth(placed(line("46,8 90,5")), 4, 12 * scale)
    c.limb(placed(line("4,-14 -28,-32 -66,-34")), (7 * scale, 5 * scale, 1), 0.55)
    c.eye(at + (36 - 11j) * polar(scale, degrees), 8 * scale, brow=True)


@species("Wave", 246 - 56j)
def plesiosaur(c):
    c.organ("30,40 60,96 44,150! 10,104 -6,50", 0.14)
    c.organ("-90,40 -76,90 -100,130! -118,86 -116,40", 0.14)
    spine = c.trunk("-262,-8 -190,20 -100,20 -10,18 70,0 120,-50 200,-72", (2, 13, 42, 56, 34, 17, 13, 13),
                    "184,-78 210,-94 240,-82 264,-64 252,-52 212,-50 188,-58")
    c.patch("-260,0! -120,38 0,42 80,14 130,-40 210,-62! 160,120! -200,120!", 0.22)
    c.spots(40, 5, 0.5, (-160 - 40j, 60 + 14j))
    c.lights([spine.beside(t, -3) for t in spread(0.66, 0.95, 4)], 6, 2.6)
    c.flipper("20,26 -4,100 -70,150! -52,90 -30,28")
    c.flipper("-100,26 -132,88 -192,118! -168,68 -138,20")
    c.marks("260,-60 232,-62 216,-66", opacity=1)
    c.eye(220 - 78j, 7)


@species("Tail", 216 - 62j)
def hippocamp(c):
    c.fin("-176,-2 -196,-70 -250,-104! -232,-44 -216,-16! -262,16! -220,24 -180,16", 9)
    c.fin("30,-20 -20,-66 -90,-40 -128,36", 6, 9)
    c.fin("134,-134 84,-164 30,-120 14,-66 60,-30", 8, 12)
    for leg, hoof in (("100,30 166,14 190,60", 190 + 60j), ("84,50 140,70 136,124", 136 + 124j)):
        c.fin([hoof - 6j, hoof + 16 + 26j, hoof - 12 + 44j, hoof - 34 + 20j, hoof - 8 - 14j], 4, 6)
        c.limb(leg, (22, 11, 7))
    c.organ("126,-130! 124,-182! 156,-132!", 0.35)
    spine = c.trunk("-188,4 -140,52 -70,56 0,24 70,10 104,-50 134,-110", (7, 17, 29, 43, 52, 33, 24),
                    "110,-112 136,-142 172,-130 202,-96 226,-72 214,-50 190,-56 160,-74 128,-80")
    c.scales(-170, 50, 20)
    c.lights([spine.beside(t, 0) for t in spread(0.6, 0.92, 4)], 5, 3.4)
    c.marks("216,-56 196,-68", "150,-104 144,-88 158,-76", oval(212 - 74j, 2), opacity=0.9)
    c.eye(166 - 110j, 8)


@species("Drift", 236 + 36j)
def island_turtle(c):
    c.organ("100,60 140,110 130,166! 90,126 60,70", 0.14)
    c.body("-100,50 -150,104 -220,110! -186,66 -140,36")
    c.limb("-140,36 -210,40", (14, 2))
    c.organ("-104,-50! -64,-126! -44,-106! -10,-178! 30,-112! 46,-124! 84,-56!", 0.22)
    c.marks("-34,-132 -20,-122 -8,-136 4,-122 16,-134", "-10,-178 -4,-70", "-64,-126 -56,-70", opacity=0.6)
    for root, crown in ((76 - 56j, 106 - 132j), (-108 - 36j, -140 - 102j)):
        c.thread([root, (root + crown) / 2 - 5, crown], 5)
        for angle in (-200, -150, -100, -50, 0):
            c.limb([crown, crown + polar(20, angle) - 5j, crown + polar(38, angle) + 6j], (1, 5, 1), 0.6)
    c.body("110,14 160,8 196,-6 234,8 250,34! 232,54 180,60 110,62")
    c.marks("248,36 220,40 200,34", opacity=1)
    c.marks("150,14 144,36 152,58", "134,16 128,36 136,58", opacity=0.4)
    c.body("142,30! 96,-46 -10,-80 -116,-42 -164,34! -90,68 -10,76 80,64", tone=0.26)
    c.marks("-160,22 -10,46 138,18", "-100,-46! -76,-8! -30,-2! -10,-40! -34,-76!", "-10,-40! 44,-34! 58,-62!",
            "44,-34! 62,6! 112,-10!", "-30,-2! -16,44!", "62,6! 50,38!", "-76,-8! -100,32!")
    c.lights("-136,38 -10,61 116,36", 11, 3.4)
    c.body("92,52 60,122 -30,170! 6,112 30,58")
    c.spots(12, 5, 0.5)
    c.eye(212 + 18j, 9)


@species("Wave", 240 - 30j)
def sea_serpent(c):
    spine = line("-236,-10 -196,50 -140,20 -104,-54 -44,-44 -14,46 50,62 96,-10 166,-48")
    c.fin("-232,0 -276,-30 -262,-84! -240,-56! -206,-76! -206,-34 -226,4", 6)
    c.ribbon(spine, (-16, -44, -52, -54, -58, -60), 27, 0.4)
    c.trunk(spine, (4, 14, 21, 25, 25, 21))
    c.rings(spine, 36, 26, opacity=0.35)
    c.lights(spine, 19, 3.2)
    c.fin("168,-40 120,-6 136,26 170,24 184,-30", 5, 9)
    dragon_head(c, 166 - 48j, 0.95, 6)


@species("Pulse", 170)
def kraken(c):
    for _ in c.both_sides():
        c.fin("250,0 216,-64 160,-112! 156,-74 120,-50", 5)
        c.tentacle([40 - 40j, 30 - 110j, 56 - 170j, *spiral(108 - 174j, 42, 12, 230, 560).knots], 19, 12)
        c.tentacle([30 - 30j, -30 - 96j, -46 - 170j, *spiral(-96 - 184j, 44, 12, -40, -380).knots], 22, 14)
        c.tentacle([20 - 20j, -70 - 58j, -150 - 66j, *spiral(-196 - 118j, 48, 12, 100, 440).knots], 23, 15)
        c.tentacle("20,-10 -70,-20 -150,-14 -214,-36 -266,-22", 21, 12)
    c.body(symmetric("254,0! 200,-48 126,-74 70,-56! 36,-66 -6,-44 -22,0"))
    for _ in c.both_sides():
        c.marks("240,-4 170,-26 84,-24", "190,-46 130,-52 84,-44", opacity=0.5)
        c.hollow("62,-52! 28,-44 16,-14! 50,-22")
        c.light(39 - 33j, 8)
    c.lights("90,0 210,0", 5, 5)


@species("Tail", 216 + 20j)
def leviathan(c):
    spine = line("-196,-12 -120,16 -20,0 110,-8")
    c.fin("-186,-20 -200,-90 -246,-130! -238,-64 -272,-34! -240,-4 -262,70! -210,44 -180,4", 9)
    c.fin("110,-50 50,-160 -50,-150 -130,-80 -176,-16", 7, 18)
    c.fin("-70,36 -100,104 -156,96 -134,24", 4, 14)
    c.trunk(spine, (10, 28, 50, 64, 60))
    c.scales(-170, 110, 28)
    c.lights([spine.beside(t, 4 + 38 * t) for t in spread(0.1, 0.85, 4)], 10, 4)
    c.organ("240,-6! 226,30 236,66! 130,24!", 0.05)
    c.body("100,30 150,42 200,62 244,58! 220,88 150,88 100,62")
    c.teeth("150,42 200,61 240,58", 7, -26)
    c.limb("140,-54 108,-110 44,-144", (18, 11, 1), 0.5)
    c.limb("212,-36 226,-64 222,-92", (11, 6, 1), 0.5)
    c.body("84,-30 120,-68 180,-56 230,-38 258,-8! 200,-2 140,24! 100,40")
    c.marks("110,-40 104,0 118,26", "200,-28 236,-20", opacity=0.6)
    c.teeth("156,14 200,-2 252,-8", 7, 28)
    c.fin("70,30 50,120 -14,156 -50,108 20,34", 5, 18, 0.22)
    c.eye(168 - 28j, 12, brow=True)


@species("Wave", 236 - 10j)
def tide_dragon(c):
    spine = line("-232,30 -176,-8 -110,44 -36,36 20,-4 90,12 160,-22")
    c.fin("50,0 70,-110 20,-196 -20,-150 0,-10", 4, 14, 0.1)
    for i, angle in enumerate(spread(120, 215, 5)):
        c.limb(wave(-226 + 26j, -226 + 26j + polar(62, angle), 6, 1, i * 0.1), (3, 8, 1), 0.3)
    c.ribbon(spine, (-10, -26, -34, -46, -50, -46), 22, 0.4)
    for hip, foot in ((-80 + 50j, -100 + 116j), (70 + 20j, 112 + 88j)):
        for angle in (-10, 40, 90):
            c.limb([foot, foot + polar(16, angle - 14), foot + polar(28, angle + 8)], (5, 4, 1), 0.7)
        c.limb([hip, (hip + foot) / 2 - 22 + 6j, foot], (17, 10, 6))
    c.trunk(spine, (4, 14, 22, 27, 26, 21))
    c.scales(-200, 150, 15)
    c.fin("36,-8 10,-120 -70,-190 -160,-160 -150,-84 -16,14", 6, 24)
    c.limb("36,-8 14,-100 -46,-174", (9, 6, 2), 0.5)
    c.thread("236,-30 262,-66 236,-104 196,-112", 2.6)
    c.thread("226,-16 216,40 176,56 160,44", 2.6)
    dragon_head(c, 158 - 24j)
    c.organ(oval(150 + 108j, 19), 0.4)
    c.light(150 + 108j, 10)


@species("Tail", 226 + 10j)
def star_whale(c):
    def orbit(first, last):
        return arc(0j, 1, first, last).mapped(lambda p: 40 + complex(p.real * 176, p.imag * 56) * polar(1, -62))

    c.strokes(orbit(180, 360), width=2, opacity=0.5)
    for i, tip in enumerate((-300 - 90j, -240 + 104j)):
        c.thread(wave(-200 - 20j, tip, 9, 1.2, i * 0.3), 3, 0.6)
        c.star(tip, 15)
    c.fin("40,-66 -20,-134 -130,-150! -70,-100 -76,-30", 8)
    c.body("240,4 214,-46 130,-80 20,-72 -80,-36 -140,-24 -180,-34! -186,-8! -130,20 -40,62 70,82 180,56",
           "-140,-20 -176,-50 -196,-110 -244,-152! -244,-84 -214,-30! -256,-8 -286,44! -224,34 -178,2 -140,8", tone=0.1)
    c.spots(260, 1.9, 0.9)
    for angle in (0, 180):
        arm = spiral(0j, 6, 62, angle, angle + 380).mapped(lambda p: 60 + complex(p.real, p.imag * 0.6) * polar(1, -18))
        c.marks(arm, width=9, opacity=0.2)
        c.lights(arm, 14, 1.8)
    c.marks("240,12 200,24 160,18", opacity=1)
    chart = (-218 - 84j, -186 - 18j, -120 - 4j, -66 - 14j, -36 + 30j, -6 - 44j, 130 - 54j, 196 - 32j)
    c.strokes(*zip(chart, chart[1:]), width=1.6, opacity=0.7)
    for i, point in enumerate(chart):
        c.star(point, 12 + i % 3 * 4)
    c.star(60, 28)
    c.flipper("130,40 80,130 -10,176 -96,178! -6,130 56,48", 0.14)
    c.spots(50, 1.9, 0.9, (-90 + 80j, 110 + 180j))
    c.strokes(orbit(0, 180), width=2.4, opacity=0.8)
    for point, size in ((123 - 155j, 30), (-96 + 178j, 20), (-130 - 150j, 20), (-244 - 152j, 18), (-286 + 44j, 14),
                        (196 + 110j, 15), (226 - 100j, 11)):
        c.star(point, size)
    c.eye(172 - 2j, 10)


LADDER = [plesiosaur, hippocamp, island_turtle, sea_serpent, kraken, leviathan, tide_dragon, star_whale]
