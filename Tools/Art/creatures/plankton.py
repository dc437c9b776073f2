"""Specks, larvae and other drifters."""

from creatures.species import species
from geometry import around, line, oval, polar, spread, symmetric, tube, wave


@species("Wave", 184 + 16j)
def glimmer(c):
    for _ in c.both_sides():
        c.thread("30,-30 -50,-70 -116,-62 -170,-96", 4, 0.7)
        c.light(-172 - 98j, 5)
        c.fin("124,-72 84,-130 0,-146! 30,-104 34,-52", 5)
    c.fin("-166,-8 -214,-48 -262,-34 -246,4! -254,44 -206,42 -166,4", 6)
    c.body(oval(112, 90, 84), tube("96,0 -10,4 -100,12 -186,-4", (76, 36, 14, 5)))
    c.marks("196,22 174,42 144,34", width=3.6, opacity=1)
    c.lights("-130,8 -60,10 0,4", 5, 4.5)
    c.organ(oval(68 + 6j, 30), 0.42)
    c.light(68 + 6j, 15)
    c.eye(148 - 18j, 27)


@species("Drift", 200)
def diatom(c):
    c.body(symmetric("236,0 218,-18 150,-44 70,-80 0,-90 -70,-80 -150,-44 -218,-18 -236,0"))
    for _ in c.both_sides():
        c.marks(*([complex(x, -18), complex(x * 1.25, -100)] for x in spread(-168, 168, 19)), opacity=0.55)
    c.organ(symmetric("196,0! 100,-16 0,-22 -100,-16 -196,0!"), 0.3)
    c.organ(oval(0j, 36), 0.4)
    c.light(0j, 15)
    c.lights("66,0 156,0", 4, 4.5)
    c.lights("-66,0 -156,0", 4, 4.5)


@species("Drift", 110)
def radiolarian(c):
    for i, angle in enumerate(around(16)):
        reach = 160 if i % 2 else 222
        c.limb([polar(90, angle), polar(reach, angle)], (7, 3, 1) if i % 2 else (14, 5, 2), 0.5)
        if i % 2 == 0:
            c.light(polar(reach, angle), 6)
    c.body(oval(0j, 112))
    for radius, count, size in ((91, 16, 11), (62, 11, 12)):
        c.marks(*(oval(polar(radius, angle), size * 0.85, size, angle) for angle in around(count, 11)))
    c.organ(oval(0j, 44), 0.45)
    c.eye(0j, 33)


@species("Pulse", 160)
def copepod(c):
    for _ in c.both_sides():
        for y in (-8, -30, -56):
            c.thread([-140 - 6j, complex(-190, y * 0.5), complex(-244 - y / 3, y)], 3)
        antenna = line("140,-20 150,-90 104,-160 10,-190")
        for t in spread(0.3, 0.95, 8):
            c.thread([antenna.at(t), antenna.beside(t, -26) + antenna.heading(t) * 14], 2, 0.7)
        c.limb(antenna, (8, 6, 2), 0.5)
        for x in (20, 50, 80):
            c.thread([complex(x, -40), complex(x - 10, -76), complex(x - 44, -96)], 4, 0.7)
        c.organ(oval(-84 - 42j, 42, 21, 25), 0.2)
        c.spots(14, 6)
    c.armour("-146,0 -40,0", (10, 13, 18), 4)
    c.body(symmetric("176,0 152,-46 84,-64 0,-46 -50,0"))
    c.bands((-14, 14, 44, 76), 40)
    c.lights("-10,0 96,0", 4, 5)
    c.eye(136, 18)


@species("Wave", 190)
def sea_angel(c):
    for _ in c.both_sides():
        c.fin("104,-24 112,-100 50,-170 -26,-180! -12,-110 50,-26", 7)
        c.limb("180,-18 208,-32 228,-54", (10, 6, 2))
    c.body(symmetric("200,0 186,-32 150,-38 118,-26 60,-50 -30,-48 -130,-20 -230,0!"))
    c.spots(26, 3.5, 0.6, (-170 - 40j, -10 + 40j))
    c.organ(symmetric("92,0 66,-25 20,-20 -34,0!"), 0.5)
    c.light(54, 11)
    for _ in c.both_sides():
        c.eye(168 - 17j, 12)


@species("Pulse", 140 + 10j)
def crab_larva(c):
    c.limb("50,-60 10,-130 -70,-190", (22, 8, 1))
    c.limb("120,20 168,70 190,160", (18, 7, 1))
    for x in (10, 40, 70):
        knee = complex(x - 6, 110)
        c.limb([complex(x, 40), knee, knee - 34 + 26j], (7, 5, 2))
        for angle in (110, 145, 180):
            c.thread([knee - 32 + 24j, knee - 32 + 24j + polar(30, angle)], 1.8, 0.7)
    c.fin("-164,20 -200,12 -246,32! -204,46! -214,96! -178,70 -158,34", 4)
    c.armour("-170,30 -110,0 -20,0", (12, 17, 26), 6)
    c.body("146,-6 120,-60 50,-80 -20,-48 -34,14 20,58 100,52")
    c.marks("-20,20 30,30 66,10 70,-40 56,-80")
    c.lights("0,-14 20,-36 44,-46", 3, 5)
    c.eye(108 - 14j, 27)


@species("Pulse", 190)
def comb_jelly(c):
    for _ in c.both_sides():
        tentacle = line("10,-30 -60,-70 -140,-56 -200,-84 -250,-130")
        for t in spread(0.35, 0.95, 10):
            c.thread([tentacle.at(t), tentacle.beside(t, -16) - 12, tentacle.beside(t, -22) - 30], 1.7, 0.6)
        c.thread(tentacle, 4)
    c.body(symmetric("196,0! 206,-26 160,-80 70,-100 -16,-66 -46,0"), tone=0.16)
    c.organ(symmetric("170,0! 100,-13 40,-18 4,0"), 0.35)
    for _ in c.both_sides():
        for row, count in (("-28,-10 70,-40 184,-18", 12), ("-22,-26 20,-62 90,-78 180,-42", 13)):
            c.strokes(row, width=1.6, opacity=0.5)
            c.lights(row, count, 3.8)


@species("Tail", 150 + 10j)
def krill(c):
    c.thread("160,-22 226,-60 200,-120 80,-140 -20,-122", 3)
    c.thread("160,-8 216,6 240,60 214,112", 3)
    for x in spread(40, 130, 6):
        c.thread([complex(x, 10), complex(x + 14, 62), complex(x + 2, 100 - x / 9)], 4, 0.8)
    for x, y in ((0, 20), (-36, 20), (-70, 24), (-104, 30)):
        c.organ(oval(complex(x - 6, y + 18), 24, 7, 115), 0.25)
    for angle in (110, 170, 140):
        c.organ(oval(-176 + 44j + polar(34, angle), 38, 12, angle), 0.25)
    c.armour("-180,46 -110,2 -40,-12 40,-10", (12, 23, 33, 38), 6)
    c.body("204,-42! 150,-42 80,-52 26,-46! 16,-8 30,30! 100,28 152,6 168,-22")
    c.organ(oval(84 - 12j, 32, 13), 0.45)
    c.lights("-140,24 -70,6 6,6", 5, 4.5)
    c.eye(150 - 18j, 16)


@species("Wave", 206 + 10j)
def fry(c):
    c.fin("90,-40 0,-56 -110,-36 -180,-52 -232,-30 -236,20 -186,50 -110,34 -30,50 40,30", 0)
    c.strokes(*([-160, -160 + polar(66, angle)] for angle in spread(140, 220, 7)), width=1.8, opacity=0.55)
    c.body(oval(76 + 48j, 62, 48), tone=0.34)
    c.light(88 + 62j, 11)
    c.body("214,2 190,-46 130,-62 50,-38 -60,-16 -190,0! -60,14 50,26 130,44 190,36")
    c.marks(*([complex(x - 10, -30), complex(x, 0), complex(x - 10, 30)] for x in range(-110, 80, 20)), opacity=0.4)
    c.marks("-180,0 100,-6", "212,12 196,20 180,18", "118,-30 110,4 126,36")
    c.fin("104,0 70,-16 52,6 70,24 104,12", 4)
    c.eye(162 - 14j, 26)


@species("Pulse", 170)
def moon_jelly(c):
    for i, y in enumerate(spread(-140, 140, 13)):
        c.thread(wave(complex(30, y), complex(-90 - i % 3 * 22, y * 1.08), 7, 1.2, i * 0.3), 2.4, 0.7)
    for i, y in enumerate((-44, 44, -14, 16)):
        c.limb(wave(complex(60, y * 0.6), complex(-170 - i // 2 * 50, y * 1.5), 13, 2, i * 0.27), (14, 13, 8, 1), 0.2)
    c.body(symmetric("200,0 172,-88 100,-146 30,-154! 14,-80 10,0"), tone=0.17)
    c.marks(*([196, complex(130, y * 0.7), complex(10, y)] for y in spread(-140, 140, 8)), width=1.6, opacity=0.35)
    for angle in around(4):
        c.organ(oval(108 + polar(38, angle), 24, 19, angle), 0.45)
    c.light(108, 6)
    c.lights("36,-142 22,-70 18,0 22,70 36,142", 13, 4)


LADDER = [diatom, glimmer, radiolarian, copepod, sea_angel, crab_larva, comb_jelly, krill, fry, moon_jelly]
