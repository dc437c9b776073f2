"""The checks of the code refuse exactly what breaks the rules that they keep."""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import textwrap
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]

# A source, what it includes, and whether the check of the layers refuses it.
INCLUDES = [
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

# Members of every shape; the check of the fields reports those with a comment, and says what the comment says.
FIELDS = """\
    #pragma once
    // class Commented { int m_Ignored; };

    class Base {
    protected:
        int m_Shared = 0;
        bool m_wasShown{false};
        int m_Forgotten = 1;  // Base.m_Forgotten is run-time state, so m_camel
    };

    /// A panel { of a kind }.
    class Panel final : public Base {
    public:
        static void Describe(Engine::Fields<Panel>& fields) {
            fields.Add("m_Title", &Panel::m_Title);
            fields.Add("m_count", &Panel::m_count);
            fields.Add("m_Label", &Panel::m_Caption);
            fields.Add("m_Shared", &Panel::m_Shared);
            fields.Add("Steps", &Panel::Steps);
            fields.Add("m_Rows", &Panel::Rows);
        }
        Signal<> OnClick;
        std::vector<int> Steps;
        std::vector<int> Rows;  // Panel.Rows is described as m_Rows, not by its own name
        int m_Width() const { return 0; }

    private:
        struct Row {
            int m_Height = 0;  // Row.m_Height is run-time state, so m_camel
        };
        enum class Mode { m_Open, m_Closed };
        Engine::Ref<Text> m_Title;
        int m_count = 0;  // Panel.m_count is described, so m_Pascal
        Engine::Ref<Text> m_Caption;  // Panel.m_Caption is described as m_Label, not by its own name
        float m_Speed{1.5f}, m_delay = 0;  // Panel.m_Speed is run-time state, so m_camel
        std::string m_text = "};";
        std::map<int, std::pair<int, int>> m_pairs, m_Spare;  // Panel.m_Spare is run-time state, so m_camel
        std::function<void(int)> m_OnDone = [](int) { return; };  // Panel.m_OnDone is run-time state, so m_camel
        static inline int m_failures = 0;
    };
"""


class Checks(unittest.TestCase):
    def check(self, script, files, cmake=False):
        """What the script reports about a tree of these files, by the file and line that it names."""
        with tempfile.TemporaryDirectory(prefix="tidelorn-") as folder:
            root = Path(folder)
            if cmake:
                shutil.copy(ROOT / "CMakeLists.txt", root)
            for source, text in files.items():
                (root / source).parent.mkdir(parents=True, exist_ok=True)
                (root / source).write_text(text)
            result = subprocess.run([sys.executable, ROOT / "Tools" / script, root], text=True, capture_output=True)
        self.assertEqual(result.returncode, 1, result.stdout + result.stderr)
        return result.stdout.splitlines()

    def test_layers_refuse_exactly_what_the_build_does_not_link(self):
        files = {source: f"#pragma once\n#include {header}\n" for source, header, _ in INCLUDES}
        reports = self.check("check_layers.py", files, cmake=True)
        self.assertEqual({report.partition(":")[0] for report in reports},
                         {source for source, _, refused in INCLUDES if refused}, reports)
        self.assertIn("Scripts/Numbers/Amount.h:2: Platform/Adverts.h is not in a layer that Numbers links", reports)

    def test_fields_are_refused_exactly_where_their_names_say_the_wrong_thing(self):
        text = textwrap.dedent(FIELDS)
        reports = [report for report in self.check("check_fields.py", {"Scripts/Game/Panel.h": text})
                   if report.startswith("Scripts/Game/Panel.h:")]
        expected = [f"Scripts/Game/Panel.h:{number}: {line.partition('  // ')[2]}"
                    for number, line in enumerate(text.splitlines(), 1) if "  // " in line]
        self.assertEqual(sorted(reports), sorted(expected))

    def test_run_builds_every_program_that_the_readme_names(self):
        named = set(re.findall(r"build/release/bin/([\w-]+)", (ROOT / "README.md").read_text()))
        self.assertIn("tidelorn-backend", named)
        with tempfile.TemporaryDirectory() as folder:
            root = Path(folder)
            (root / "Tools").mkdir()
            for script in ("run", "Tools/setup", "Tools/packages.txt"):
                shutil.copy2(ROOT / script, root / script)
            (root / "build/release/bin").mkdir(parents=True)
            (root / "build/release/build.ninja").touch()
            # cmake only notes what it is asked to build, and the game says that it has started.
            for program, text in (("shims/cmake", 'echo "$@" >> "$(dirname "$0")/asked"'),
                                  ("build/release/bin/tidelorn", "echo started")):
                (root / program).parent.mkdir(parents=True, exist_ok=True)
                (root / program).write_text(f"#!/bin/sh\n{text}\n")
                (root / program).chmod(0o755)
            result = subprocess.run([root / "run"], text=True, capture_output=True,
                                    env={**os.environ, "PATH": f"{root / 'shims'}:{os.environ['PATH']}"})
            self.assertEqual((result.returncode, result.stdout), (0, "started\n"), result.stderr)
            builds = [line.split() for line in (root / "shims/asked").read_text().splitlines() if "--build" in line]
        targets = {target for build in builds for target in build[build.index("--target") + 1:]}
        self.assertLessEqual(named, targets, builds)


if __name__ == "__main__":
    unittest.main()
