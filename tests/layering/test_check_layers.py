#!/usr/bin/env python3
"""The layering check on the real tree, and on copies with one wrong arrow each."""
import pathlib
import shutil
import sys
import tempfile
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).parent))
import check_layers  # noqa: E402

SOURCE = pathlib.Path(sys.argv.pop(1)).resolve() if len(sys.argv) > 1 else pathlib.Path.cwd()


class Layers(unittest.TestCase):
    def setUp(self):
        self.scratch = pathlib.Path(tempfile.mkdtemp())
        shutil.copytree(SOURCE / "runtime", self.scratch / "runtime")

    def tearDown(self):
        shutil.rmtree(self.scratch)

    def append(self, path, text):
        with open(self.scratch / path, "a") as file:
            file.write(text)

    def test_the_tree_depends_one_way(self):
        self.assertEqual(check_layers.check(SOURCE), [])

    def test_a_wrong_arrow_fails(self):
        cases = {
            "format includes the run": ("runtime/format/FormatText.cpp", '#include "runtime/core/Runtime.h"\n',
                                        "runtime/format may not include runtime/core"),
            "a back end includes the run": ("runtime/qt/QtFonts.cpp", '#include "runtime/core/Form.h"\n',
                                            "runtime/qt may not include runtime/core"),
            "the base includes the format": ("runtime/base/Status.cpp",
                                             '#include "runtime/format/FormDescription.h"\n',
                                             "runtime/base may not include runtime/format"),
            "the run includes the program": ("runtime/core/Form.cpp", '#include "app/Project.h"\n',
                                             "from outside runtime/"),
        }
        for name, (path, line, expected) in cases.items():
            with self.subTest(name):
                original = (self.scratch / path).read_text()
                self.append(path, line)
                problems = check_layers.check(self.scratch)
                (self.scratch / path).write_text(original)
                self.assertTrue(any(expected in p for p in problems), problems)

    def test_a_link_must_match_the_includes(self):
        cmake = self.scratch / "runtime/builder/CMakeLists.txt"
        text = cmake.read_text()
        cmake.write_text(text.replace("rt_base rt_backend rt_format", "rt_base rt_backend rt_format rt_core"))
        problems = check_layers.check(self.scratch)
        self.assertIn("runtime/builder/CMakeLists.txt: links rt_core but includes nothing of it", problems)
        cmake.write_text(text.replace("rt_base rt_backend rt_format", "rt_base rt_backend"))
        problems = check_layers.check(self.scratch)
        self.assertIn("runtime/builder/CMakeLists.txt: includes runtime/format but does not link rt_format", problems)


if __name__ == "__main__":
    unittest.main()
