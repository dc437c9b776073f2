"""The abyss."""

from creatures.species import species
from geometry import Curve, line, oval, polar, spiral, spread, symmetric


@species("Tail", 166 - 14j)
def hatchetfish(c):
    c.fin("-130,-34 -210,-88! -186,-26 -210,36! -130,-14", 8)
    c.fin("40,-86 6,-150 -36,-128 -40,-62", 6, 6)
    c.fin("-40,40 -92,50 -104,-6", 5)
    c.body("172,-36! 130,-84 60,-96 -40,-66 -146,-36! -146,-12! -70,2 -34,70 30,142 104,134 156,64")
    c.marks(*([complex(x, -70), complex(x - 12, -30), complex(x * 0.8 + 14, 110)] for x in range(-30, 90, 20)),
            opacity=0.35)
    c.marks("172,-34 150,4 146,36", "100,-50 84,10 112,76", "-140,-24 80,-50", opacity=0.9)
    c.lights("-26,52 34,122 98,116 136,66", 10, 6)
    c.lights("-126,-18 -70,-10", 4, 4)
    c.fin("76,30 20,20! 36,50 76,48", 4, tone=0.3)
    c.eye(126 - 44j, 26)


@species("Wave", 216 + 10j)
def viperfish(c):
    c.fin("-190,0 -256,-46! -236,4 -254,52! -190,14", 7)
    c.fin("-120,14 -160,52 -178,14", 4)
    c.fin("10,26 -34,76! -22,24", 3)
    c.fin("96,-34 70,-76! 44,-30", 3)
    c.thread("90,-36 96,-104 160,-138 226,-112", 3.4)
    c.light(228 - 110j, 8)
    spine = c.trunk("-204,8 -110,-8 0,4 150,-6", (7, 17, 27, 34, 36))
    c.scales(-170, 120, 20)
    c.lights([spine.beside(t, 5 + 20 * t) for t in spread(0.08, 0.88, 5)], 15, 3.4)
    c.limb("140,26 184,58 236,50", (14, 10, 5))
    c.teeth("176,50 240,46", 5, -66)
    c.body("116,-32 160,-52 206,-46 232,-24! 190,-10 156,16! 124,30")
    c.teeth("172,0 228,-24", 5, 44)
    c.eye(182 - 29j, 12, brow=True)


@species("Pulse", 170)
def umbrella_octopus(c):
    for _ in c.both_sides():
        c.fin("120,-60 158,-112 138,-160 98,-144 76,-80", 4, tone=0.24)
    arms = [line([40 + y * 0.3j, -40 + y * 0.8j, *spiral(complex(-128 + abs(y) / 3, y * 1.1), 20, 9, 70, 330).knots])
            for y in (-104, -62, -16)]
    for _ in c.both_sides():
        for arm in arms:
            c.tentacle(arm, 17, 9)
    c.body(symmetric("196,0 170,-66 100,-94 30,-84 -14,-104 -52,-104! -40,-70 -72,-48! -52,-24 -78,0!"))
    c.spots(14, 5, 0.45, (110 - 80j, 190 + 80j))
    c.marks("40,-14 30,0 40,14", width=3.4, opacity=1)
    for _ in c.both_sides():
        c.marks("10,-50 -70,-48", "16,-72 -50,-102", "4,0 -76,0", opacity=0.4)
        c.eye(68 - 44j, 20)


@species("Drift", 186)
def giant_isopod(c):
    for _ in c.both_sides():
        c.thread("176,-16 226,-56 220,-120 170,-164", 5)
        c.thread("180,-8 220,-14 248,-36", 3.4)
        for x in spread(-90, 110, 7):
            c.limb([complex(x, -60), complex(x * 1.1, -116), complex(x * 1.15 - 26, -140)], (8, 6, 1.5))
        c.organ(oval(-158 - 54j, 42, 15, 35), 0.25)
    c.fin("-130,-52 -200,-46 -230,0 -200,46 -130,52", 9, 9, 0.25)
    c.armour("-136,0 136,0", (60, 88, 98, 94, 72), 8)
    c.body(symmetric("194,0 180,-36 138,-62! 124,0"))
    c.lights("-128,0 100,0", 8, 4)
    for _ in c.both_sides():
        c.eye(160 - 30j, 13)


@species("Tail", 160 + 24j)
def anglerfish(c):
    c.fin("-130,-14 -190,-62 -228,-24 -224,30 -186,60 -130,20", 7, 9)
    c.fin("-30,-96 -80,-128 -118,-88 -108,-36", 5, 9)
    c.fin("-40,84 -96,108 -116,70 -104,36", 4, 8)
    c.thread("70,-110 104,-182 180,-190 222,-140", 6)
    c.light(224 - 124j, 18)
    c.organ("160,-50! 174,10 188,64! 60,50! 60,0", 0.05)
    c.body("170,-52! 120,-104 30,-122 -60,-86 -144,-18! -144,22! -60,84 40,128 140,118 196,62! 124,62 62,22! 110,-24")
    c.spots(36, 4.5, 0.5, (-130 - 110j, 30 + 110j))
    c.marks("20,-50 4,16 36,84", opacity=0.6)
    c.teeth("82,0 116,-28 168,-52", 6, 42)
    c.teeth("84,42 130,63 194,62", 7, -50)
    c.lights("-120,0 -70,-20 -10,-56", 6, 3.4)
    c.fin("-4,26 -50,4 -72,40 -46,72 -4,48", 5, 7, 0.3)
    c.eye(88 - 66j, 16, brow=True)


@species("Wave", 190 + 10j)
def gulper_eel(c):
    spine = line("-236,-60 -250,-10 -200,24 -120,-14 -40,-22 60,-30")
    c.ribbon(spine, (-2, -12, -24, -32, -36), 26)
    c.trunk(spine, (1.5, 3, 8, 16, 25))
    c.lights("-180,18 -120,-14 -40,-22 10,-26", 9, 2.8)
    c.light(-234 - 64j, 9)
    c.body("20,-30 40,50 110,124 196,120 246,62! 150,34 70,-22!", tone=0.16)
    c.marks(*([50 - 16j, complex(90 + i * 9, 100 - i * 20), 246 + 62j] for i in range(3)), opacity=0.4)
    c.organ("66,-22! 150,-56 238,-88! 224,-10 246,62! 150,34", 0.05)
    c.limb("56,-24 150,34 246,62", (9, 7, 4), 0.4)
    c.body("16,-50 100,-74 200,-104 244,-90! 150,-56 60,-14 20,-16")
    c.teeth("110,-36 236,-87", 11, 14)
    c.teeth("112,6 160,32 240,56", 11, -14)
    c.eye(206 - 92j, 8)


@species("Pulse", 180)
def vampire_squid(c):
    for _ in c.both_sides():
        c.fin("176,-24 196,-80 160,-116! 128,-90 124,-44", 4)
        c.thread("0,-20 -120,-40 -190,-14 -256,-40", 2.4, 0.7)
    tips = [polar(196, angle) + 10 for angle in spread(-112, -248, 6)]
    knots = [50 - 50j]
    for tip, following in zip(tips, tips[1:]):
        knots += [tip, (tip + following) * 0.38]
    c.body(Curve([*knots, tips[-1], 50 + 50j], True, range(1, 12, 2)), tone=0.14)
    for tip in tips:
        arm = line([30 + tip.imag * 0.15j, (30 + tip) / 2 + tip.imag * 0.06j, tip])
        c.teeth(arm, 9, 15)
        c.teeth(arm, 9, -15)
        c.limb(arm, (9, 6, 2))
        c.light(tip, 6)
    c.body(symmetric("226,0! 186,-40 110,-64 36,-56 6,0"))
    c.spots(20, 3.5, 0.6, (100 - 60j, 210 + 60j))
    for _ in c.both_sides():
        c.eye(58 - 34j, 19)


@species("Tail", 216 + 12j)
def coelacanth(c):
    c.fin("-196,-10 -246,-18 -258,0 -246,18 -196,10", 5)
    for _ in c.both_sides():
        c.fin("-110,-34 -164,-88 -212,-66 -214,-6", 9)
        c.fin("-52,-72 -72,-116 -112,-108 -110,-78 -72,-58", 6)
        c.limb("-36,-44 -76,-82", (17, 11))
    c.fin("80,-64 56,-132 6,-122 4,-66", 7, 8)
    c.fin("34,84 20,134 -22,132 -16,96 14,76", 5)
    c.limb("44,54 12,102", (15, 10))
    c.body("224,8 196,-32 120,-66 20,-72 -80,-48 -140,-34 -216,0! -140,34 -80,48 20,72 130,64 200,36")
    c.scales(-170, 120, 26)
    c.spots(13, 8, 0.7, (-150 - 50j, 100 + 50j))
    c.marks("138,-56 116,0 140,58", "224,12 190,22 164,16", opacity=0.95)
    c.fin("76,26 30,24 16,58 44,78 84,44", 6, tone=0.25)
    c.limb("108,20 66,44", (13, 11))
    c.eye(178 - 14j, 15)


@species("Wave", 236 + 4j)
def oarfish(c):
    spine = line("-260,-22 -180,22 -80,-20 30,20 130,-4 200,-4")
    for i, reach in enumerate((96, 122, 134, 128, 108)):
        root = complex(208 - i * 9, -24)
        tip = root + polar(reach, -88 - i * 15)
        c.thread([root, root + polar(reach * 0.6, -72 - i * 14), tip], 3.2)
        c.light(tip, 5)
    for tip in (70 + 112j, 116 + 128j):
        c.thread([186 + 20j, (186 + tip) / 2 + 22 + 26j, tip], 2.6)
        c.organ(oval(tip, 15, 6, 160), 0.6)
    c.ribbon(spine, (-8, -30, -40, -45, -48, -46), 44)
    c.trunk(spine, (2, 12, 19, 24, 27, 28))
    c.spots(70, 4, 0.6)
    c.marks(spine, opacity=0.5)
    c.body("178,-28 212,-34 232,-14 244,0 238,16 206,28 178,24 170,0")
    c.marks("242,4 226,12")
    c.eye(210 - 8j, 12)


LADDER = [hatchetfish, viperfish, umbrella_octopus, giant_isopod, anglerfish, gulper_eel, vampire_squid, coelacanth,
          oarfish]
