"""The README's Python examples run as written: each block in order, in one
fresh interpreter, after the blocks before it."""
import json
import os
import re
import subprocess
import sys
import unittest

import kirun_testing as kt

# Runs the blocks in one namespace and names the block that fails.
DRIVER = r"""
import json, sys, traceback
namespace = {"__name__": "__main__"}
for number, block in enumerate(json.load(sys.stdin), 1):
    try:
        exec(compile(block, "README block %d" % number, "exec"), namespace)
    except Exception:
        traceback.print_exc()
        sys.exit("README block %d failed:\n%s" % (number, block))
"""


class ReadmeExamples(unittest.TestCase):
    def test_python_blocks_run_in_order(self):
        with open(os.path.join(kt.SOURCE_DIR, "README.md")) as f:
            blocks = re.findall(r"^```python\n(.*?)^```", f.read(), re.M | re.S)
        self.assertGreaterEqual(len(blocks), 2, "no Python examples found in README.md")
        result = subprocess.run([sys.executable, "-c", DRIVER], input=json.dumps(blocks),
                                capture_output=True, text=True)
        self.assertEqual(result.returncode, 0, result.stderr)
        # The extension example reaches its payload and prints it.
        self.assertEqual(result.stdout.split(), ["cmd.exe"])


if __name__ == "__main__":
    unittest.main()
