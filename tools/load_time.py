#!/usr/bin/python3
"""Prints how long loading the library takes: dlopen of the shared object and
`import kirun`, each in fresh processes, as the median of several runs.

usage: tools/load_time.py [BUILD_DIR] [RUNS]   (default: build, 20)
"""
import os
import statistics
import subprocess
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

# Each snippet runs in a new interpreter and prints seconds taken.
DLOPEN = """
import ctypes, sys, time
import google.protobuf.pyext._message  # loads the runtime, which is not what is measured
start = time.perf_counter()
ctypes.CDLL(sys.argv[1])
print(time.perf_counter() - start)
"""
IMPORT = """
import sys, time
import google.protobuf.pyext._message  # the runtime itself is not what is measured
start = time.perf_counter()
import kirun
print(time.perf_counter() - start)
"""


def median_ms(snippet, args, env, runs):
    times = []
    for _ in range(runs):
        out = subprocess.run([sys.executable, "-c", snippet] + args, env=env, check=True,
                             capture_output=True, text=True).stdout
        times.append(float(out) * 1000)
    return statistics.median(times), min(times)


def main(argv):
    build = os.path.abspath(argv[1] if len(argv) > 1 else os.path.join(ROOT, "build"))
    runs = int(argv[2]) if len(argv) > 2 else 20
    library = os.path.join(build, "libappliance_protocol.so")
    env = dict(os.environ, PYTHONPATH=os.path.join(build, "python"))
    env.pop("LD_BIND_NOW", None)
    for label, snippet in (("dlopen", DLOPEN), ("import kirun", IMPORT)):
        median, best = median_ms(snippet, [library], env, runs)
        print("%-13s median %7.2f ms   best %7.2f ms   (%d runs)" % (label, median, best, runs))


if __name__ == "__main__":
    main(sys.argv)
