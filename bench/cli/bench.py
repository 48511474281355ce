"""Measures pozmod-cli against cat and against a python3-stdnum loop on three inputs (reference data
to compute, valid references to check, mostly invalid references to check); run by run.sh."""
import os
import random
import resource
import subprocess
import sys
import time

from stdnum.iso7064 import mod_97_10

RUNS = 5  # each command runs this often; the best time counts, the machine being shared


def generate(path, count):
    """Reference data as billing runs have it: 8 to 20 characters, mostly digits; a quarter with
    one or two dashes inside (2024-000123), some with a letter series in front (INV, rs), in either
    case, sometimes followed by a dash."""
    rnd = random.Random(20240601)
    digits = "0123456789"
    letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ"
    with open(path, "w") as f:
        batch = []
        for _ in range(count):
            n = rnd.randint(8, 20)
            line = rnd.choices(digits, k=n)
            kind = rnd.random()
            if kind < 0.25:
                for _ in range(rnd.randint(1, 2)):
                    line[rnd.randint(1, n - 2)] = "-"
            elif kind < 0.40:
                m = rnd.randint(1, 3)
                series = rnd.choices(letters, k=m)
                if rnd.random() < 0.3:
                    series = [c.lower() for c in series]
                line[:m] = series
                if rnd.random() < 0.5:
                    line[m] = "-"
            batch.append("".join(line))
            if len(batch) == 100000:
                f.write("\n".join(batch) + "\n")
                batch = []
        if batch:
            f.write("\n".join(batch) + "\n")


def corrupt(references_path, path):
    """The references with the faults people make, nine lines in ten: a digit mistyped (most of
    them), two neighbours swapped, a stray character, a letter in the control number, a reference
    cut short. Every kind of message of --check appears, the longest ones often."""
    rnd = random.Random(20240602)
    with open(references_path) as f, open(path, "w") as out:
        batch = []
        for line in f:
            r = list(line.rstrip("\n"))
            kind = rnd.random()
            at = rnd.randrange(len(r))
            if kind < 0.10:
                pass
            elif kind < 0.55:
                r[at] = rnd.choice([d for d in "0123456789" if d != r[at]])
            elif kind < 0.70 and len(r) > 3:
                at = rnd.randrange(2, len(r) - 1)
                r[at], r[at + 1] = r[at + 1], r[at]
            elif kind < 0.85:
                r.insert(rnd.randint(2, len(r)), rnd.choice("/.,:+"))
            elif kind < 0.95:
                r[rnd.randrange(2)] = rnd.choice("OIlS")
            else:
                r = r[:1]
            batch.append("".join(r))
            if len(batch) == 100000:
                out.write("\n".join(batch) + "\n")
                batch = []
        if batch:
            out.write("\n".join(batch) + "\n")


def best_time(command, stdin_path, stdout_path=os.devnull):
    """The best wall time and the best CPU time (user + system) of the command over RUNS runs. On a
    shared machine the wall time also counts waiting for the processor; the CPU time does not."""
    best_wall = best_cpu = None
    for _ in range(RUNS):
        with open(stdin_path, "rb") as fin, open(stdout_path, "wb") as fout:
            before = resource.getrusage(resource.RUSAGE_CHILDREN)
            start = time.perf_counter()
            subprocess.run(command, stdin=fin, stdout=fout, check=command[-1] != "--check")
            wall = time.perf_counter() - start
            after = resource.getrusage(resource.RUSAGE_CHILDREN)
        cpu = after.ru_utime - before.ru_utime + after.ru_stime - before.ru_stime
        best_wall = wall if best_wall is None else min(best_wall, wall)
        best_cpu = cpu if best_cpu is None else min(best_cpu, cpu)
    return best_wall, best_cpu


def python_compute(lines):
    out = []
    for line in lines:
        data = line.replace("-", "").upper()
        out.append(mod_97_10.calc_check_digits(data) + data)
    return out


def python_check(references):
    return [mod_97_10.is_valid(r[2:] + r[:2]) for r in references]


def best_python(function, argument):
    best = None
    result = None
    for _ in range(max(1, RUNS // 2)):
        start = time.perf_counter()
        result = function(argument)
        elapsed = time.perf_counter() - start
        best = elapsed if best is None else min(best, elapsed)
    return best, result


def row(name, seconds, size, lines, cpu=None):
    cpu_text = f" (CPU {cpu:6.3f} s)" if cpu is not None else ""
    print(f"  {name:<62} {seconds:9.3f} s {size / seconds / 1e6:9.1f} MB/s {lines / seconds / 1e6:8.2f} M lines/s"
          f"{cpu_text}")


def compare(title, command, path, name, python_loop, python_lines, python_name, counts):
    """Times `command < path` beside cat and beside the Python loop, prints the figures and the
    two ratios, and returns pozmod-cli's wall time and what the Python loop computed."""
    count, python_count = counts
    size = os.path.getsize(path)
    print(f"\n{title} ({' '.join(['pozmod-cli'] + command[1:])} < {name})")
    cat, cat_cpu = best_time(["cat"], path)
    ours, ours_cpu = best_time(command, path)
    python, result = best_python(python_loop, python_lines)
    python *= count / python_count
    row(f"cat {name} > /dev/null", cat, size, count, cat_cpu)
    row(f"{' '.join(['pozmod-cli'] + command[1:])} < {name} > /dev/null", ours, size, count, ours_cpu)
    row(f"python3 stdnum {python_name} loop ({python_count} lines, scaled)", python, size, count)
    print(f"  pozmod-cli / cat:    {100 * cat / ours:6.1f} % of cat's throughput (target >= 10 %); "
          f"by CPU time {100 * cat_cpu / ours_cpu:.1f} %")
    print(f"  pozmod-cli / python: {python / ours:6.1f} x the Python loop (target >= 20 x)")
    return ours, result


def main():
    cli, work, count, python_count = sys.argv[1], sys.argv[2], int(sys.argv[3]), int(sys.argv[4])
    python_count = min(python_count, count)
    data = os.path.join(work, "data.txt")
    references = os.path.join(work, "references.txt")
    invalid = os.path.join(work, "invalid.txt")

    start = time.perf_counter()
    generate(data, count)
    print(f"generated {count} data lines in {time.perf_counter() - start:.1f} s")
    subprocess.run([cli], stdin=open(data, "rb"), stdout=open(references, "wb"), check=True)
    corrupt(references, invalid)
    print(f"data: {os.path.getsize(data) / 1e6:.1f} MB, references: {os.path.getsize(references) / 1e6:.1f} MB, "
          f"invalid references: {os.path.getsize(invalid) / 1e6:.1f} MB; "
          f"best of {RUNS} runs each, in wall time and in CPU time")

    with open(data) as f:
        data_lines = [next(f).rstrip("\n") for _ in range(python_count)]
    with open(references) as f:
        ref_lines = [next(f).rstrip("\n") for _ in range(python_count)]
    with open(invalid) as f:
        invalid_lines = [next(f).rstrip("\n") for _ in range(python_count)]

    count_info = (count, python_count)
    _, py_out = compare("compute", [cli], data, "data", python_compute, data_lines, "calc_check_digits", count_info)
    valid_time, py_valid = compare("check", [cli, "--check"], references, "references", python_check, ref_lines,
                                   "is_valid", count_info)
    invalid_time, py_invalid = compare("check, mostly invalid", [cli, "--check"], invalid, "invalid", python_check,
                                       invalid_lines, "is_valid", count_info)
    print(f"\n--check on the mostly invalid references takes {invalid_time / valid_time:.2f} x its time on the "
          f"valid ones (target <= 2 x); stdnum calls {sum(py_invalid)} of the first {python_count} of them valid")

    # The same answers as stdnum's on the subset, as a sanity check of what was timed.
    same = sum(1 for ours_line, theirs in zip(ref_lines, py_out) if ours_line == theirs)
    print(f"\nagainst stdnum on the first {python_count} lines: {same} references equal, "
          f"{python_count - same} differ; stdnum calls {sum(py_valid)} of ours valid")


if __name__ == "__main__":
    main()
