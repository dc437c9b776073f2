"""The reef."""

from creatures.species import species
from geometry import Curve, around, line, oval, polar, polygon, spiral, spread, symmetric, wave


def leaf(root, length, degrees):
    return Curve("0,0! 40,-19 72,-13 100,0! 72,13 40,19", closed=True).placed(root, length / 100, degrees)


@species("Drift", 130 - 112j)
def seahorse(c):
    c.fin("-30,-30 -92,-44 -112,6 -84,54 -26,40", 8)
    c.ribbon("-34,-40 -44,-110 -24,-164 26,-180", (-10, -22, -32, -26), 8, 0.6)
    spine = line([-4 - 140j, -16 - 90j, 8 - 20j, 2 + 50j, -26 + 110j, *spiral(22 + 172j, 56, 13, 190, -260).knots])
    c.trunk(spine, (24, 52, 31, 17, 13, 9, 6, 3))
    c.marks(*([spine.beside(t, -w), spine.beside(t, w)] for t, w in zip(spread(0.06, 0.8, 21), [60] * 10 + [18] * 11)),
            opacity=0.5)
    c.lights("-18,-84 2,-20 -4,46 -26,104", 8, 3.6)
    c.body("-34,-140 -6,-178 40,-172 70,-142 128,-134! 136,-120 126,-104! 62,-108 20,-96 -20,-106")
    c.marks("8,-150 -2,-128 10,-104")
    c.eye(36 - 142j, 13)


@species("Tail", 196 + 10j)
def clownfish(c):
    c.fin("-120,-22 -180,-66 -224,-40 -232,10 -212,58 -172,64 -120,24", 10)
    c.fin("110,-70 70,-122 10,-116 -16,-92! -60,-118 -104,-84 -104,-30", 12)
    c.fin("-20,70 -64,112 -104,84 -100,30", 6)
    c.fin("84,74 62,130 26,122 30,76", 4)
    c.body("204,6 176,-48 100,-88 10,-86 -80,-50 -142,-26! -148,0 -142,26! -80,48 10,82 104,82 176,48")
    c.patch("120,-100! 96,0 124,100! 88,100! 62,0 84,-100!", 0.55)
    c.patch("4,-100! 6,-40 24,4 2,44 0,100! -36,100! -28,0 -32,-100!", 0.55)
    c.patch("-104,-60! -100,0 -104,60! -126,60! -126,-60!", 0.55)
    c.marks("204,14 186,26 168,22", width=3.4, opacity=1)
    c.fin("72,14 30,0 4,30 30,58 72,34", 6, tone=0.25)
    c.eye(152 - 18j, 18)


@species("Wave", 190)
def sea_swallow(c):
    for _ in c.both_sides():
        for root, reach, count in ((-90 - 26j, 72, 3), (-6 - 46j, 104, 4), (108 - 66j, 140, 5)):
            for angle in spread(-160, -70, count):
                tip = root + polar(reach * (1 - abs(angle + 115) / 230), angle)
                c.limb([root, root + polar(reach * 0.5, angle + 7), tip], (4, 13, 9, 1), 0.18)
                c.light(tip, 3)
            c.limb([root.real + 14, root], (20, 14, 15))
        c.limb("186,-20 212,-40 218,-64", (7, 5, 1))
    c.body(symmetric("210,0 190,-36 120,-42 10,-30 -100,-14 -240,0!"))
    c.patch(symmetric("146,0 110,-12 0,-9 -170,0!"), 0.55)
    for _ in c.both_sides():
        c.eye(174 - 19j, 12)


@species("Tail", 166 + 16j)
def bannerfish(c):
    c.fin("-90,-12 -170,-58! -158,0 -170,58! -90,14", 8)
    c.fin("60,-90 20,-170 -70,-214 -200,-186! -90,-186 -46,-140 -60,-84 -96,-20", 9)
    c.fin("10,100 -40,160 -104,184! -84,110 -94,20", 8)
    c.fin("66,84 50,150 22,186! 26,96", 3)
    c.body("176,14 170,2 126,-22 86,-84 20,-120 -50,-84 -96,-18 -112,0! -96,20 -50,86 20,114 86,84 126,38 168,28")
    c.patch("56,-130! 62,0 50,130! 6,130! 20,0 14,-130!", 0.5)
    c.patch("-36,-130! -26,0 -40,130! -74,130! -62,0 -70,-130!", 0.5)
    c.marks("174,16 150,18", "100,-70 84,0 100,70")
    c.fin("66,14 20,10! 26,40 66,30", 4, tone=0.3)
    c.eye(108 - 12j, 14)


@species("Drift", 176 + 16j)
def pufferfish(c):
    c.fin("-110,-14 -170,-58 -210,-34 -214,24 -176,56 -110,18", 8)
    for angle in around(24, 7):
        if 22 < angle < 338 and abs(angle - 180) > 15:
            c.limb([20 + polar(128, angle), 20 + polar(178, angle + (4 if angle < 180 else -4))], (11, 5, 1), 0.5)
    c.body(oval(20, 152, 140))
    c.spots(26, 7, 0.6, (-130 - 130j, 70 - 4j))
    c.patch("-140,20! -20,52 100,50 180,24! 150,160! -120,160!", 0.22)
    c.marks(*([p, p - 13 + 9j] for y in (76, 104) for p in spread(complex(-50, y), complex(100, y), 6)), width=3)
    c.fin("30,0 -14,-26 -40,8 -18,44 30,24", 6, tone=0.3)
    c.organ(oval(170 + 18j, 13, 17), 0.5)
    c.strokes("166,18 182,18")
    c.eye(106 - 34j, 29)


@species("Tail", 130)
def lobster(c):
    for _ in c.both_sides():
        c.thread("128,-10 170,-26 130,-150 10,-180 -110,-150", 3, 0.75)
        for x in (-6, 16, 38, 60):
            c.limb([complex(x, -30), complex(x * 1.1 - 10, -80), complex(x * 1.3 - 50, -112)], (6, 5, 1.5))
        c.limb("76,-26 92,-74 132,-92", (10, 11, 14))
        c.limb("176,-72 214,-50 246,-56", (13, 10, 1))
        c.body("122,-94 152,-124 210,-120 256,-76! 210,-90 188,-80! 160,-66")
        c.spots(7, 3.5)
        for angle in (222, 200):
            c.organ(oval(-168 + polar(36, angle), 38, 16, angle), 0.25)
    c.organ(oval(-206 + 0j, 38, 16), 0.3)
    c.armour("-176,0 -10,0", (21, 33, 41), 6)
    c.body(symmetric("160,0! 124,-18 80,-42 20,-46 -16,-36! -22,0"))
    c.bands((52,), 90)
    c.lights("-150,0 30,0", 7, 3.6)
    for _ in c.both_sides():
        c.eye(122 - 22j, 9)


@species("Tail", 190 + 16j)
def lionfish(c):
    c.fin("-110,-12 -180,-58 -226,-22 -222,32 -176,56 -110,14", 8)
    c.spots(22, 3.5)
    c.fin("-30,-50 -84,-96 -126,-66 -104,-14", 6)
    c.fin("-20,50 -80,98 -118,66 -100,16", 6)
    for root, angle, reach in zip(spread(112 - 50j, -24 - 46j, 8), spread(-72, -132, 8),
                                  (80, 116, 140, 152, 150, 138, 120, 96)):
        c.limb([root, root + polar(reach * 0.55, angle + 5), root + polar(reach, angle - 3)], (4, 8, 1), 0.2)
        c.marks(*(oval(root, r) for r in range(36, reach, 30)), width=9)
    c.body("198,14 170,-28 110,-64 30,-68 -60,-40 -126,-16! -126,16! -50,44 40,68 130,60 180,38")
    c.bands(range(-100, 130, 32), 40, width=11, opacity=0.4)
    c.marks("198,18 176,26 158,24", opacity=1)
    for angle, reach in zip(spread(78, 172, 7), (120, 150, 170, 178, 176, 164, 140)):
        root = 84 + 22j
        c.limb([root, root + polar(reach * 0.55, angle - 7), root + polar(reach, angle + 2)], (3, 10, 9, 1), 0.2)
        c.marks(*(oval(root, r) for r in range(50, reach, 32)), width=9)
    c.thread("150,-36 162,-70 152,-94", 4)
    c.eye(148 - 12j, 15)


@species("Drift", 170 + 50j)
def nautilus(c):
    for i, y in enumerate(spread(14, 124, 7)):
        c.tentacle(wave(complex(80, 44 + i * 6), complex(226 - abs(i - 2.5) * 13, y), 7, 1.1, i * 0.2), 9)
    c.body("60,-10 130,6 146,44 120,88 50,100")
    whorl = spiral(-36 - 6j, 176, 7, 50, 50 + 360 * 3)
    outer = spiral(-36 - 6j, 176, 62, 50, 400)
    c.body(Curve([*outer.knots, 62 + 70j], True, (0, len(outer.knots) - 1)))
    c.marks(whorl, width=3.6, opacity=1)
    for angle in range(110, 790, 24):
        radius = 176 * (7 / 176) ** ((angle - 50) / 1080)
        c.marks([-36 - 6j + polar(radius * k, angle + turn) for k, turn in ((1, 0), (0.68, 12), (0.345, 2))],
                opacity=0.6)
    c.light(-36 - 6j, 7)
    c.organ("14,18! 50,-34 110,-36 166,10! 90,14", 0.35)
    c.spots(14, 4)
    c.eye(108 + 44j, 17)


@species("Wave", 226 + 2j)
def moray(c):
    spine = line("-250,14 -180,-26 -90,26 10,-18 100,-4 160,-6")
    c.ribbon(spine, (-8, -38, -50, -56, -56, -36), 34)
    c.ribbon("-250,14 -180,-26 -90,26 -20,-4", (6, 32, 40, 20), 18)
    c.limb("150,8 196,26 232,30", (15, 10, 4))
    c.teeth("180,14 230,26", 5, -12)
    c.trunk(spine, (2, 14, 22, 27, 29, 30),
            "130,-30 172,-42 212,-28 244,-14! 232,-4 184,2! 164,26 126,20")
    c.spots(110, 5, 0.6, (-250 - 60j, 170 + 60j))
    c.teeth("188,1 236,-6", 5, 12)
    c.eye(198 - 20j, 9)


@species("Drift", 236 + 6j)
def leafy_seadragon(c):
    spine = line("-236,34 -170,-4 -90,-16 -20,22 50,20 96,-34 140,-40")
    for t, side, size in ((0.06, -1, 46), (0.14, 1, 54), (0.24, -1, 70), (0.36, 1, 66), (0.44, -1, 84), (0.56, 1, 80),
                          (0.64, -1, 74), (0.72, 1, 66), (0.9, -1, 62)):
        root = spine.at(t)
        fork = root + complex(-size * 0.25, side * size * 0.8)
        c.thread([root, root + side * size * 0.45j, fork], 5)
        for angle, share in ((165, 0.7), (62, 0.62), (112, 1)):
            c.organ(leaf(fork, size * share, side * angle), 0.24)
            c.marks([fork, fork + polar(size * share * 0.8, side * angle)], width=1.6)
    c.trunk(spine, (2, 8, 13, 25, 30, 14, 15),
            "122,-44 148,-62 178,-44 196,-22 244,-2! 236,12! 184,-6 140,-14")
    c.rings(spine, 24, 34, opacity=0.45)
    c.organ(leaf(146 - 60j, 56, -98), 0.24)
    c.eye(160 - 38j, 10)


@species("Pulse", 180)
def cuttlefish(c):
    for _ in c.both_sides():
        edge = line("70,-62 0,-104 -100,-102 -190,-56 -232,0")
        c.fin([70 - 40j, *(edge.beside(t, 7 * (-1) ** i) for i, t in enumerate(spread(0.04, 1, 15))), -190], 20)
        for y, tip in ((-36, 206 - 50j), (-24, 232 - 30j), (-9, 246 - 8j)):
            c.tentacle([complex(120, y), complex(176, y * 0.8), tip], 13)
    c.body(oval(100, 52, 54))
    c.body(symmetric("88,0 70,-52! 10,-72 -90,-70 -170,-38 -204,0"))
    c.marks(*(wave(complex(x, -90), complex(x, 90), 6, 3, 0.25) for x in range(-170, 60, 26)), width=6, opacity=0.4)
    c.lights("-150,0 50,0", 5, 4)
    for _ in c.both_sides():
        c.eye(116 - 42j, 16)


@species("Drift", 206)
def sea_turtle(c):
    for _ in c.both_sides():
        c.body("96,-50 112,-120 60,-184 -50,-212! 14,-160 44,-112 36,-60")
        c.spots(22, 7, 0.5)
        c.body("-90,-66 -140,-104 -198,-96! -172,-58 -120,-30")
        c.spots(7, 5, 0.5)
    c.limb("-130,0 -196,0", (14, 2))
    c.body(symmetric("222,0 204,-28 164,-38 128,-28 90,-34! 86,0"))
    c.marks(oval(166, 17, 11), opacity=0.5)
    c.body(symmetric("118,0 96,-62 20,-102 -70,-88 -134,-40 -160,0!"), tone=0.26)
    c.marks(symmetric("100,0 82,-52 16,-84 -64,-72 -118,-34 -138,0!"))
    for x in (58, -2, -62):
        c.patch(polygon([x + p for p in (30 - 18j, -34j, -30 - 18j, -30 + 18j, 34j, 30 + 18j)]), 0.2)
    for _ in c.both_sides():
        c.marks("58,-34 72,-90", "-2,-34 -4,-110", "-62,-34 -82,-90", "-92,-18 -140,-40", "88,-18 112,-30")
        c.eye(192 - 21j, 9)


@species("Pulse", 170)
def octopus(c):
    for _ in c.both_sides():
        c.tentacle("50,-30 10,-100 -10,-164 -60,-186 -90,-156 -66,-134", 19, 9)
        c.tentacle("40,-24 -40,-76 -120,-84 -176,-124 -214,-106 -200,-80", 20, 11)
    c.tentacle("40,-10 -60,-34 -140,-20 -210,-44 -250,-28", 20, 11)
    c.tentacle("40,10 -50,30 -130,16 -190,40 -226,24 -214,2", 20, 11)
    c.body(symmetric("236,0 208,-66 136,-84 76,-54 40,-56 6,-36 -6,0"))
    c.spots(20, 7, 0.5, (110 - 80j, 230 + 80j))
    c.marks("96,-44 84,0 96,44", opacity=0.4)
    for _ in c.both_sides():
        c.eye(48 - 34j, 18)


LADDER = [seahorse, clownfish, sea_swallow, bannerfish, pufferfish, lobster, lionfish, nautilus, moray, leafy_seadragon,
          cuttlefish, sea_turtle, octopus]
