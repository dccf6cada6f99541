#!/usr/bin/env python3
"""The level table's build step: a bad assets/levels.json stops the build naming the level and field."""
import os
import subprocess
import sys
import tempfile
import unittest

SCRIPT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "scripts", "level-table")
GOOD = '{"level": 1, "theme": 1, "difficulty": 0, "target": 1}'


def run(text):
    with tempfile.TemporaryDirectory() as d:
        source, out = os.path.join(d, "levels.json"), os.path.join(d, "LevelRows.h")
        with open(source, "w") as f:
            f.write(text)
        p = subprocess.run([sys.executable, SCRIPT, source, out], capture_output=True, text=True)
        header = open(out).read() if os.path.exists(out) else None
        return p.returncode, p.stderr.replace(source, "levels.json"), header


class LevelTable(unittest.TestCase):
    def test_bad_files_name_the_level_and_field(self):
        cases = [
            ('{"levels": [%s, {"level": 2, "theme": 1, "difficulty": 0}]}' % GOOD, 'level 2, field "target": missing'),
            ('{"levels": [%s, {"level": 3, "theme": 1, "difficulty": 0, "target": 1}]}' % GOOD,
             'level 2, field "level": levels run 1, 2, ... in order; found 3'),
            ('{"levels": [{"level": 1, "theme": 1, "difficulty": 5, "target": 1}]}', 'level 1, field "difficulty"'),
            ('{"levels": [{"level": 1, "theme": 1, "difficulty": 0, "target": true}]}', 'level 1, field "target": wrong type'),
            ('{"levels": [{"level": 1, "theme": 1, "difficulty": 0, "target": 1, "countdown": 0}]}',
             'level 1, field "countdown"'),
            ('{"levels": [{"level": 1, "theme": 1, "difficulty": 0, "target": 1, "time": 9}]}',
             'level 1, field "time": unknown field'),
            ('{"levels": []}', 'levels: expected a list of levels'),
            ('{"levels": [', 'levels.json: '),
        ]
        for text, message in cases:
            code, err, header = run(text)
            self.assertNotEqual(code, 0, text)
            self.assertIn("levels.json: " + message if not message.startswith("levels.json") else message, err, text)
            self.assertIsNone(header, text)

    def test_a_good_file_gives_its_rows(self):
        code, err, header = run('{"levels": [%s, {"level": 2, "theme": 3, "difficulty": 1, "target": 6, '
                                '"powerUps": 2, "countdown": 350.5, "targetFree": true}]}' % GOOD)
        self.assertEqual(code, 0, err)
        self.assertIn("LevelThemeCount = 3;", header)
        self.assertIn("std::array<LevelRow, 2>", header)
        self.assertIn("{1, 0, {1, std::nullopt, false, std::nullopt, false}},", header)
        self.assertIn("{3, 1, {6, 2, true, 350.5f, true}},", header)


if __name__ == "__main__":
    unittest.main()
