"""Measures pozmod-cli's CSV mode against its plain line mode on the same data: the data alone,
one per line, and the same data as the first column of a spreadsheet's CSV (';', CRLF, two more
columns, one of them quoted). Run by run.sh; prints figures, asserts nothing."""
import os
import random
import subprocess
import sys
import time

RUNS = 5  # the best time counts, the machine being shared


def best_time(args):
    best = None
    for _ in range(RUNS):
        start = time.perf_counter()
        subprocess.run(args, check=True, stdout=subprocess.DEVNULL)
        elapsed = time.perf_counter() - start
        best = elapsed if best is None else min(best, elapsed)
    return best


def main():
    cli, work, count = sys.argv[1], sys.argv[2], int(sys.argv[3])
    rnd = random.Random(20270102)
    plain = os.path.join(work, "data.txt")
    alone = os.path.join(work, "alone.csv")
    excel = os.path.join(work, "excel.csv")
    with open(plain, "w", newline="") as p, open(alone, "w", newline="") as a, \
            open(excel, "w", newline="", encoding="cp1250") as e:
        a.write("Broj fakture\r\n")
        e.write("Broj fakture;Kupac;Iznos\r\n")
        for start in range(0, count, 100000):
            data = ["%04d-%06d" % (rnd.randint(2020, 2027), rnd.randint(0, 999999))
                    for _ in range(min(100000, count - start))]
            p.write("".join(d + "\n" for d in data))
            a.write("".join(d + "\r\n" for d in data))
            e.write("".join('%s;"Petrović; d.o.o.";%d,%02d\r\n' % (d, rnd.randint(1, 99999), rnd.randint(0, 99))
                            for d in data))
    line = best_time([cli, "--input", plain])
    print(f"{count} rows (best of {RUNS})")
    print(f"  line mode, the data alone:                 {line:7.3f} s  "
          f"({os.path.getsize(plain) / line / 1e6:6.1f} MB/s)")
    for name, path in (("CSV, the data alone (CRLF)", alone), ("CSV as Excel saves it, 3 columns", excel)):
        t = best_time([cli, "--csv", "--column", "1", "--input", path])
        print(f"  {name + ':':42} {t:7.3f} s  ({os.path.getsize(path) / t / 1e6:6.1f} MB/s)  "
              f"{t / line:4.2f}x the line mode")


main()
