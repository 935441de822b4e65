"""Runs one end-to-end test module against one build of the tool.

usage: run.py <suite> <programs json> (<test module> | --make-prefix)

<suite> is x86_64 or i686; the programs file (written by CMake into that
build's tree) names its programs and test doubles. When that build cannot
run on this machine the run prints why and exits with SKIPPED, which ctest
reports as a skipped test, never as a passed one.
"""

import json
import os
import sys
import unittest

SKIPPED = 77


def main(suite, programs, what):
    import harness

    reason = harness.cannot_run_reason(suite)
    if reason:
        print(f"skipped: {reason}")
        return SKIPPED
    try:
        with open(programs, encoding="utf-8") as f:
            os.environ.update(json.load(f))
    except FileNotFoundError:
        print(f"{programs} is missing: build the {suite} tree first")
        return 1
    if what == "--make-prefix":
        print(harness.pristine_prefix())
        return 0
    program = unittest.main(module=what, argv=[sys.argv[0], "-v"], exit=False)
    return 0 if program.result.wasSuccessful() else 1


if __name__ == "__main__":
    if len(sys.argv) == 2 and sys.argv[1] in ("x86_64", "i686"):
        # Only the reason, for the test command's summary line.
        import harness
        print(harness.cannot_run_reason(sys.argv[1]) or "")
        sys.exit(0)
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    sys.exit(main(*sys.argv[1:]))
