"""The Halloween ladder."""

from creatures.giants import flukes
from creatures.legends import dragon_head
from creatures.species import species
from geometry import Curve, around, line, oval, polar, ramp, spiral, spread, symmetric, tube, wave


def skeleton(c, spine, reaches, count):
    """Vertebrae and ribs."""
    spine = line(spine)
    for t in spread(0.03, 0.97, count):
        reach, back = ramp(reaches, t), -spine.heading(t)
        for side in (-1, 1):
            c.limb([spine.at(t), spine.beside(t, side * reach * 0.6) + back * reach * 0.06,
                    spine.beside(t, side * reach) + back * reach * 0.36], (5, 5, 1), 0.6)
    for t in spread(0, 1, int(spine.length / 22)):
        c.limb([spine.at(t) - spine.heading(t) * 3, spine.at(t) + spine.heading(t) * 3], (9, 9), 0.55)


def flame(c, foot, height):
    c.organ(Curve("0,0 -24,-26 -12,-64 4,-100! 12,-62 25,-28", closed=True).placed(foot, height / 100), 0.6)
    c.light(foot - height * 0.28j, height * 0.14)


@species("Wave", 170)
def wisp(c):
    c.body(oval(110, 86), tube(wave(100, -250, 24, 1.2), (80, 50, 22, 1)),
           tube("100,-40 10,-66 -40,-104 -100,-108", (44, 20, 1)),
           tube("100,40 0,62 -60,96 -130,90", (44, 20, 1)))
    c.patch(tube(wave(116, -110, 20, 0.8), (56, 36, 12, 1)), 0.3)
    c.hollow(oval(112 - 14j, 11, 19))
    c.hollow(oval(156 - 14j, 9, 17))
    c.hollow(oval(138 + 30j, 9, 8))
    for point, radius in ((-130 - 84j, 7), (-170 + 66j, 6), (-200 - 60j, 4)):
        c.light(point, radius)


@species("Tail", 150 + 10j)
def toffee_fish(c):
    c.fin("-80,-12 -190,-100 -216,0 -190,100 -80,12", 8, 12)
    c.fin("80,-80 30,-140 -24,-124 -20,-70", 5, 9)
    c.organ(oval(-88 + 0j, 13, 26), 0.5)
    c.body(oval(44, 126, 96))
    for angle in around(6):
        c.marks(spiral(10, 8, 104, angle, angle + 150), width=12, opacity=0.45)
    c.marks("168,22 148,36 128,30", width=3.4, opacity=1)
    c.eye(122 - 20j, 21)


@species("Pulse", 190)
def peeper(c):
    for i, y in enumerate((-80, 80, -40, 40, 0)):
        nerve = wave(complex(20, y * 0.5), complex(-170 - i * 18, y * 1.3), 15, 1.5, i * 0.22)
        c.tentacle(nerve, 12)
        c.light(nerve.at(1), 6)
    c.body(oval(96, 112), tone=0.36)
    c.marks(*(wave(96 + polar(114, angle), 110 + polar(62, angle + 8), 5, 1.5) for angle in spread(80, 280, 7)))
    c.organ(oval(132, 60, 68), 0.15)
    c.marks(*([134 + polar(30, angle), 134 + polar(70, angle)] for angle in around(22)))
    c.eye(134, 36)


@species("Pulse", 170)
def sheet_ghost(c):
    for i, y in enumerate((-70, -24, 24, 70)):
        c.thread(wave(complex(-60, y), complex(-240, y * 1.2), 11, 1.5, i * 0.3), 4, 0.7)
    for _ in c.both_sides():
        c.limb("60,-80 64,-130 34,-166", (28, 20, 6))
    c.body(symmetric("204,0 176,-70 96,-102 -10,-104 -130,-136! -100,-84 -158,-56! -112,-24 -170,0!"), tone=0.3)
    c.marks("40,-66 -30,-70 -100,-84", "20,-20 -112,-24", "20,20 -112,24", "40,66 -30,70 -100,84", opacity=0.4)
    c.hollow(oval(104 - 26j, 16, 25))
    c.hollow(oval(160 - 24j, 13, 22))
    c.hollow(oval(136 + 38j, 14, 20))


@species("Tail", 206 + 16j)
def bonefish(c):
    c.fin("-150,-6 -236,-84! -206,0 -236,84! -150,6", 8)
    skeleton(c, "-160,0 90,0", (26, 62, 96, 104), 7)
    c.body("100,40 160,44 212,36! 180,74 116,78")
    c.teeth("136,44 208,37", 5, -16)
    c.body("92,-88! 170,-62 228,4! 170,16 120,36 84,50! 72,-16", tone=0.34)
    c.teeth("150,22 222,6", 5, 16)
    c.marks("108,-80 116,-60 104,-48")
    c.hollow(oval(148 - 26j, 23))
    c.light(152 - 26j, 7)


@species("Drift", 150 + 36j)
def pumpkin_puffer(c):
    c.fin("-120,-12 -170,-70 -226,-66! -204,-26 -240,6! -200,26 -212,70! -164,60 -120,20", 7)
    c.limb("20,-100 22,-144 50,-174", (20, 12, 10), 0.4)
    c.thread([10 - 120j, *spiral(-56 - 156j, 34, 8, 30, 480).knots], 3.4)
    for x, width, height in ((-66, 76, 104), (106, 72, 104), (-22, 76, 120), (66, 76, 120), (22, 62, 124)):
        c.body(oval(complex(x, 4), width, height), tone=0.25)
    for outline in ("20,-14! 50,-66! 74,-12!", "108,-12! 134,-62! 154,-12!",
                    "4,26! 40,42! 54,28! 72,48! 104,48! 118,28! 132,42! 164,24! 140,76! 116,88! 104,72! 86,94! 44,82!"):
        c.organ(outline, 0.76)
        c.patch(outline, 0.8)
    c.fin("-40,20 -86,0 -108,36 -80,66 -40,42", 5, 7, 0.3)


@species("Pulse", 140)
def bat_ray(c):
    c.thread("-60,0 -140,14 -210,-4", 6)
    c.organ("-200,-4! -196,-26! -250,-12! -204,20!", 0.5)
    for _ in c.both_sides():
        c.body("70,-24! 96,-90 120,-136! 60,-200 -30,-236! -14,-190 -70,-158! -34,-122 -84,-80! -42,-56 -60,-14!",
               tone=0.14)
        c.marks("118,-136 -28,-232", "118,-136 20,-160 -68,-158", "118,-136 10,-120 -82,-80", width=3, opacity=0.85)
        c.organ("126,-14 190,-56! 110,-46", 0.35)
    c.body(symmetric("156,0 140,-34 96,-42 60,-34 0,-36 -76,0!"))
    c.lights("-40,0 60,0", 5, 3.6)
    for _ in c.both_sides():
        c.eye(122 - 18j, 11)


@species("Drift", 120)
def spider_crab(c):
    for _ in c.both_sides():
        for hip, knee, foot in ((60, 130 - 120j, 236 - 104j), (44, 66 - 156j, 140 - 222j),
                                (26, -24 - 160j, -104 - 220j),
                                (10, -100 - 120j, -226 - 130j)):
            c.limb([knee, (knee + foot) / 2 - 10j, foot], (8, 6, 1))
            c.limb([hip - 20j, knee], (9, 7, 7))
            c.light(knee, 5)
        c.limb("100,-16 142,-32 168,-12", (9, 10, 1), 0.45)
    c.body(oval(-66 + 0j, 88, 74))
    c.marks(*([-66, -66 + polar(90, angle)] for angle in around(10)), opacity=0.6)
    for radius in (24, 46, 68):
        c.marks(Curve([-66 + polar(radius * (0.86 if i % 2 else 1), angle) for i, angle in enumerate(around(20))], True,
                      range(0, 20, 2)), opacity=0.6)
    c.body(oval(60, 56, 46))
    for _ in c.both_sides():
        c.eye(90 - 16j, 12)
        c.light(62 - 28j, 4)


@species("Wave", 226)
def mummy_eel(c):
    spine = line("-230,10 -170,26 -90,-28 10,20 100,-6 160,-8")
    c.ribbon(spine, (-26, -44, -54, -60, -64, -44), 17, 0.6)
    c.fin("-214,6 -250,-40 -280,0 -256,44 -214,24", 5, 10)
    for root, tip in ((120 + 16j, -110 + 120j), (-60 + 0j, -250 + 96j), (130 - 30j, -50 - 130j)):
        bandage = wave(root, tip, 13, 1.8)
        c.limb(bandage, (7, 8, 4, 8, 2), 0.2)
    c.limb("150,16 196,40 236,46", (20, 13, 6))
    c.teeth("184,24 234,40", 5, -14)
    c.trunk(spine, (8, 20, 29, 35, 38, 38), "130,-42 176,-56 222,-40 254,-16! 238,-2 186,6! 160,30 126,24")
    c.marks(*([spine.beside(t - slant, -50), spine.beside(t + slant, 50)]
              for t, slant in zip(spread(0.05, 0.95, 21), (0.03, 0.02, -0.025) * 7)), width=3, opacity=0.8)
    c.marks("164,-58 240,-28", "170,-6 250,-18")
    c.teeth("192,5 242,-4", 5, 14)
    c.hollow(oval(198 - 26j, 15, 12))
    c.light(200 - 26j, 6)


@species("Pulse", 130)
def witch_squid(c):
    for _ in c.both_sides():
        c.tentacle([-30 - 36j, -90 - 80j, *spiral(-160 - 122j, 34, 10, 80, 400).knots], 14, 8)
        c.tentacle("-30,-22 -110,-44 -180,-40 -240,-70", 15, 9)
        c.tentacle("-30,-8 -110,-6 -180,-16 -250,-6", 14, 9)
    c.body(oval(-8 + 0j, 62, 62))
    c.body(oval(46, 22, 146), tone=0.18)
    c.body("52,-72! 130,-42 190,-34 226,-62 232,-108! 256,-50 222,2 140,36 52,72! 44,0", tone=0.18)
    c.patch("62,-90! 56,0 62,90! 92,90! 86,0 92,-90!", 0.45)
    c.star(140 - 4j, 20)
    c.star(196 - 14j, 11)
    c.star(232 - 112j, 16)
    c.strokes("56,-20! 94,-20! 94,20! 56,20! 56,-20!", width=5)
    for _ in c.both_sides():
        c.eye(-16 - 28j, 17)


@species("Tail", 176 + 24j)
def catfish(c):
    c.fin("-170,-56 -216,-60 -254,-110! -206,-112 -176,-156! -156,-106 -160,-62", 6)
    c.fin("50,-50 0,-106 -60,-84 -70,-10", 7, 12)
    c.fin("0,60 -40,110 -84,92 -70,46", 5, 7)
    c.trunk("-168,-70 -150,0 -70,28 20,8 100,0", (7, 18, 42, 62, 64))
    c.bands((-90, -56, -22, 12), 30, width=10, opacity=0.3)
    c.body(oval(126, 84, 76), "54,-30! 58,-126! 122,-70!", "134,-70! 196,-122! 200,-26!", tone=0.14)
    c.marks("70,-62! 72,-98! 98,-74!", "158,-72! 184,-94! 186,-58!")
    c.marks("116,36 130,44 142,32! 154,44 168,36", opacity=1)
    c.organ("134,16! 150,16! 142,28!", 0.75)
    for y in (-14, 8, 30):
        c.thread([176 + 24j, complex(220, 18 + y / 2), complex(262, 24 + y * 1.3)], 2.4)
        c.thread([104 + 26j, complex(60, 24 + y / 2), complex(16, 34 + y * 1.3)], 2.4)
    for x in (104, 170):
        c.organ(oval(complex(x, -14), 20, 17), 0.76)
        c.hollow(oval(complex(x + 2, -14), 6, 16))


@species("Tail", 166 + 30j)
def candle_angler(c):
    c.fin("-130,0 -200,-64 -236,6 -200,78 -130,36", 6, 16)
    c.fin("-30,90 -80,136 -116,96 -100,50", 4, 12)
    for foot, height in ((-56 - 40j, 62), (84 - 56j, 70), (14 - 66j, 96)):
        top = foot - height * 1j
        c.organ(Curve([foot - 17, top - 17, top + 4j, top + 17, foot + 17], True, (0, 1, 3, 4)), 0.36)
        c.marks([top - 6 + 6j, top - 6 + 30j], [top + 8 + 6j, top + 8 + 18j], width=6)
        flame(c, top - 4j, 52)
    c.body("186,16 150,-44 50,-80 -60,-52 -144,4! -144,34! -60,88 50,120 150,90")
    c.patch("-70,-60! -50,-26 -30,-44 -8,-8 14,-44 40,-24 62,-52 92,-36 110,-70! 20,-110!", 0.5)
    c.hollow("182,30! 120,44 50,28! 84,80 146,76")
    c.teeth("58,31 120,44 178,32", 8, 22)
    c.teeth("82,78 114,85 148,75", 4, -18)
    c.fin("0,36 -46,16 -66,52 -40,80 0,58", 5, 8, 0.3)
    c.eye(126 - 8j, 17, brow=True)


@species("Pulse", 160 + 20j)
def skull_octopus(c):
    for i, tip in enumerate((-150 - 130j, -226 - 60j, -246 + 20j, -200 + 104j, -100 + 166j, 10 + 190j)):
        arm = wave(complex(50 + i * 8, 10 + i * 8), tip, 18, 1.3, i * 0.35)
        c.tentacle(arm, 20)
        c.rings(arm, 11, 22, opacity=0.8)
    c.body("206,-40 170,-116 84,-140 6,-104 -14,-30 22,36 70,56! 78,104! 176,104! 182,56! 208,28", tone=0.36)
    c.marks("70,-138 80,-108 62,-92 72,-74", *([complex(x, 70), complex(x, 104)] for x in (98, 118, 138, 158)),
            "76,72 180,72", width=3, opacity=0.95)
    for eye, width in ((88 - 14j, 33), (170 - 14j, 25)):
        c.hollow(oval(eye, width, 33))
        c.light(eye + 4, 8)
    c.hollow("134,20! 148,52! 120,52!")


@species("Tail", 206 + 20j)
def reaper_shark(c):
    c.body("-176,-150! -90,-190 10,-168 70,-112! -10,-140 -100,-144 -170,-120!", tone=0.45)
    c.limb("-196,70 -180,-30 -172,-168", (4, 7, 6), 0.45)
    c.body("236,-4! 180,-40 80,-56 -40,-36 -184,-8! -184,10! -50,40 70,60 180,42")
    c.marks(*([complex(x + 8, -40), complex(x, 0), complex(x + 10, 46)] for x in range(-140, 0, 24)), width=6)
    c.hollow("212,18! 170,20 132,12! 164,40")
    c.teeth("138,14 170,20 208,19", 6, 13)
    c.body("196,-44! 130,-82 40,-92 -40,-112! -10,-66! -84,-52! -30,-20! -90,20! -24,34! -60,96! 6,72! 10,134! "
           "70,84 112,56! 112,0 146,-34", tone=0.14)
    c.marks("120,-56 50,-50 -10,-66", "96,-10 30,-6 -30,-20", "92,30 40,50 6,72", opacity=0.45)
    c.hollow(oval(168 - 12j, 16, 12, 15))
    c.light(170 - 12j, 5)


@species("Tail", 226 + 40j)
def ghost_galleon(c):
    c.body(flukes(-190 + 14j, 0.9, 14))
    c.strokes("236,-62 110,-166 10,-216 -90,-156 -150,-56", width=1.6, opacity=0.6)
    for x, top in ((-90, -156), (110, -166), (10, -216)):
        c.strokes([complex(x, -10), complex(x, top)], width=5)
        c.organ(Curve("0,0! -40,8! 0,20!", closed=True).placed(complex(x, top - 14)), 0.6)
        sail = Curve("-36,0! 36,0! 54,44 42,92! 26,74! 12,94! -4,72! -18,90! -34,84! -24,44", closed=True)
        c.organ(sail.placed(complex(x, top + 22), -top / 175), 0.26)
        c.spots(3, 5, 0.5)
    c.limb("170,-16 246,-68", (6, 2), 0.6)
    c.body("244,30 222,-8 170,-26! 20,-16 -90,-22! -100,-52! -156,-56! -150,-4! -194,4! -194,24! -110,62 "
           "10,100 140,94 216,66")
    c.marks(*([complex(-180, y * 0.4), complex(0, y), complex(240, y * 0.7 - 6)] for y in (8, 56, 78)), opacity=0.4)
    c.marks("242,42 190,54 146,42", width=3.4, opacity=1)
    for x in (-80, -30, 20, 70):
        c.hollow(oval(complex(x, 30 - abs(x) / 14), 12))
        c.light(complex(x, 30 - abs(x) / 14), 4.5)
    c.body("100,70 70,128 10,150! 34,110 50,74")
    c.eye(150 + 16j, 11)


@species("Wave", 240 - 10j)
def bone_wyrm(c):
    c.fin("-222,14 -250,-34 -284,-6! -262,16 -280,54! -244,52 -222,24", 5)
    for _ in c.both_sides():
        c.fin("70,-10 70,-130 0,-204 -90,-176 -110,-96 20,-10", 5, 26, 0.08)
        c.limb("64,-10 70,-100 22,-192", (8, 6, 2), 0.6)
    skeleton(c, "-228,18 -160,-18 -80,20 20,0 140,-10", (10, 20, 30, 58, 62, 26), 15)
    flame(c, 186 - 50j, 70)
    dragon_head(c, 144 - 12j, 1.25)


LADDER = [wisp, toffee_fish, peeper, sheet_ghost, bonefish, pumpkin_puffer, bat_ray, spider_crab, mummy_eel,
          witch_squid, catfish, candle_angler, skull_octopus, reaper_shark, ghost_galleon, bone_wyrm]
