"""The colours of the painted pictures. Each hue runs from its highlight to its deepest shade."""

from collections import namedtuple

Hue = namedtuple("Hue", "light main shade deep")

GOLD = Hue("#fff6c2", "#ffd048", "#ee941c", "#8a4a0c")
SILVER = Hue("#ffffff", "#d3e2ef", "#8ba3bd", "#3d5170")
BRONZE = Hue("#ffd9b0", "#e59a5c", "#ad5f2e", "#5a2c16")
AQUA = Hue("#e0fffb", "#5cf0dc", "#14a9b4", "#075064")
AZURE = Hue("#e2f5ff", "#6cc8ff", "#2c7de0", "#15357e")
VIOLET = Hue("#f3e4ff", "#bd8dff", "#7a48e0", "#341a7c")
ROSE = Hue("#ffe6f3", "#ff86c0", "#de3c8e", "#731450")
LIME = Hue("#eeffd6", "#8ff07c", "#2fb565", "#0e5a3c")
EMBER = Hue("#ffe2b0", "#ff9d38", "#e2561a", "#77220e")

WHITE = "#fff"
NIGHT = "#071c2c"
