"""Tools/check_layers.py refuses exactly the includes that the build does not link."""

import shutil
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]

# A source, what it includes, and whether the check refuses it.
CASES = [
    ("Scripts/Numbers/Amount.h", '"Platform/Adverts.h"', True),
    ("Scripts/ORM/Signal.h", '"Platform/Adverts.h"', True),
    ("Plugins/Zorl/Super/Locator.h", '"Platform/Adverts.h"', True),
    ("Scripts/Core/Save.cpp", '"Backend/Server.h"', True),
    ("Scripts/Game/Shop.cpp", '"Backend/Server.h"', True),
    ("Engine/Scene.cpp", '"Backend/Server.h"', True),
    ("Backend/Server.cpp", '"Engine/Scene.h"', True),
    ("Scripts/Core/Load.cpp", '"Scripts/Game/Shop.h"', True),
    ("Support/Files.cpp", '"Engine/Scene.h"', True),
    ("App/main.cpp", '"Tests/Common/Finger.h"', True),
    ("Scripts/Game/Ui.cpp", "<nlohmann/json.hpp>", True),
    ("Scripts/Numbers/Amount.cpp", '"Engine/Scene.h"', False),
    ("Scripts/Core/Load.h", '"Support/Files.h"', False),
    ("Scripts/Core/Store.h", '"Platform/Adverts.h"', False),
    ("Platform/Services.cpp", '"Backend/Server.h"', False),
    ("Backend/Main/main.cpp", '"Backend/Server.h"', False),
    ("App/wiring.cpp", '"Scripts/Game/Shop.h"', False),
    ("Plugins/Zorl/Super/Super.h", '"Scripts/Numbers/Amount.h"', False),
    ("Scripts/Game/Move.cpp", "<glm/vec2.hpp>", False),
    ("Engine/Text.cpp", "<hb.h>", False),
]


class Layers(unittest.TestCase):
    def test_refuses_exactly_what_the_build_does_not_link(self):
        with tempfile.TemporaryDirectory(prefix="tidelorn-") as folder:
            root = Path(folder)
            shutil.copy(ROOT / "CMakeLists.txt", root)
            for source, header, _ in CASES:
                (root / source).parent.mkdir(parents=True, exist_ok=True)
                (root / source).write_text(f"#pragma once\n#include {header}\n")
            result = subprocess.run([sys.executable, ROOT / "Tools/check_layers.py", root], text=True,
                                    capture_output=True)
        refused = {line.partition(":")[0] for line in result.stdout.splitlines()}
        self.assertEqual(refused, {source for source, _, refuse in CASES if refuse}, result.stdout + result.stderr)
        self.assertEqual(result.returncode, 1)
        self.assertIn("Scripts/Numbers/Amount.h:2: Platform/Adverts.h is not in a layer that Numbers links",
                      result.stdout)


if __name__ == "__main__":
    unittest.main()
