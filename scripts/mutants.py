#!/usr/bin/env python3
"""Plants small faults in the product's code, one at a time, and runs the tests that cover each.

A mutant the tests notice is killed; one they do not notice survived, and is either a missing
test or a fault that changes nothing (an equivalent mutant). Each mutant is built in a copy of
the tree of its own (build/mutants/src), in the preset that compiles its file, incrementally; the
working tree is never changed. See scripts/mutants.sh for the usage.
"""

from __future__ import annotations

import argparse
import dataclasses
import fcntl
import filecmp
import os
import re
import shutil
import signal
import subprocess
import sys
import time
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
COPY = ROOT / "build" / "mutants" / "src"
PRODUCT = ("core/", "utf/", "cli/", "platform/", "ui/", "app/")
SOURCE_ENDINGS = (".cpp", ".h")

# Which preset compiles a file and which of its build's tests can notice a fault in it, the
# nearest first: the first failing test ends a mutant's run, so the quick and close ones go first.
# The first prefix that matches a file's path counts. Each entry is a test folder, and where only
# some of its tests can fail, a ctest -R pattern for those: only the real program, in the
# accessibility test, runs the program's main block (the window's tests link the window, not
# it); the native key and layout tests never load the site. The real program also runs in the
# test of its exit status and in the one of a display that cannot be opened. The CLI's folder does
# count for the library: the installed example and the program's written-out answers go red with
# a fault in it.
Tests = list[tuple[str, str | None]]
COVERAGE: list[tuple[str, str, Tests]] = [
    ("platform/web/site/", "web", [("tests/ui/web", "^web_site_"), ("tests/window", None), ("tests/model", None)]),
    # The fallback faces: the page's copy is held to them by a native test of the web build; no
    # window on this machine shows a face it lacks.
    ("platform/font_families.h", "web", [("tests/platform/web", "^PageFonts\\.")]),
    # Win32's plan of its windows is plain C++, checked by native tests.
    ("platform/win32/window_plan", "release", [("tests/platform", None)]),
    (
        "platform/win32/",
        "windows",
        [("tests/platform/win32", None), ("tests/ui/win32", None), ("tests/window", None), ("tests/model", None)],
    ),
    (
        "platform/web/",
        "web",
        [("tests/platform/web", None), ("tests/ui/web", None), ("tests/window", None), ("tests/model", None)],
    ),
    (
        "platform/qt/",
        "release",
        [
            ("tests/platform/qt", None),
            ("tests/window", None),
            ("tests/ui/qt", None),
            ("tests/model", None),
        ],
    ),
    (
        "platform/",
        "release",
        [("tests/platform", None), ("tests/window", None), ("tests/ui/qt", None), ("tests/model", None)],
    ),
    (
        "cli/io_windows",
        "windows",
        [("tests/cli", None), ("tests/cli_windows", None), ("tests/packaging_windows", None)],
    ),
    ("cli/", "release", [("tests/cli", None), ("tests/cli_robustness", None)]),
    ("core/", "release", [("tests/core", None), ("tests/cli", None), ("tests/window", None)]),
    ("utf/", "release", [("tests/utf", None), ("tests/cli", None)]),
    (
        "ui/",
        "release",
        [
            ("tests/ui/qt", None),
            ("tests/window", None),
            ("tests/model", None),
            ("tests/platform", "^(WindowMembers|CalculatorKeys)\\."),
        ],
    ),
    (
        "app/",
        "release",
        [("tests/ui/qt", "^(window_accessibility|window_exit_status|Window\\.SaysWhichDisplayCannotBeOpened)$")],
    ),
]
# The site's own files, besides the product's C++: the worker, the page's start and the page,
# whose policy and inline start are mutated.
SITE_FILES = ("platform/web/site/index.html", "platform/web/site/page.js", "platform/web/site/sw.js.in")

BUILD_SECONDS = 900  # one incremental build of a mutant
# Build jobs: CMake's own setting where it is given, else a few, as the machine is often shared
# (Ninja's default takes every core).
BUILD_JOBS = os.environ.get("CMAKE_BUILD_PARALLEL_LEVEL") or "4"
BASELINE_TEST_SECONDS = 900  # all the test folders of the unchanged tree together
# A mutant's tests get a few times what the unchanged tree's took, and at least a minute: a
# mutant that loops for ever is killed by the clock without waiting minutes for it.
TEST_TIME_FACTOR = 3
LEAST_TEST_SECONDS = 60


@dataclasses.dataclass
class Mutant:
    path: str  # relative to the tree
    line: int  # from 1
    kind: str
    old: str  # the whole line before
    new: str  # the whole line after

    def where(self) -> str:
        return f"{self.path}:{self.line}"


# --- Finding the places to mutate ---------------------------------------------------------------

STRING_OR_CHAR = re.compile(r'"(?:\\.|[^"\\])*"|\'(?:\\.|[^\'\\])*\'')
RELATIONAL = {" < ": " <= ", " <= ": " < ", " > ": " >= ", " >= ": " > ", " == ": " != ", " != ": " == "}
LOGICAL = {" && ": " || ", " || ": " && "}
INTEGER = re.compile(r"(?<![\w.])(0[xX][0-9a-fA-F]+|\d+)(?=[uUlL]*\b)(?![.\w])")
SCRIPT_RELATIONAL = {**RELATIONAL, " === ": " !== ", " !== ": " === "}
OPTIONS = re.compile(r"\{ (\w+: [^{}]*?) \}")
CALL_STATEMENT = re.compile(r"^\s*(?:[A-Za-z_][\w:]*(?:(?:\.|->)[A-Za-z_]\w*)*)(?:<[^;]*>)?\(.*\);\s*$")
NOT_A_CALL = re.compile(r"^\s*(return|if|while|for|switch|case|delete|throw|static_assert|using|typedef)\b")
TEMPLATE_ARGUMENTS = re.compile(r"(?<=\w)<[^<>()]*>")
DECLARATION = re.compile(r"(?:const )?(?:auto|[\w:]+(?:<[^()]*>)?)[*&]* [*&]?\w+ = ")
CONDITION = re.compile(r"\b(if|while) \(")
RETURN = re.compile(r"^(\s*)return (.+);\s*$")


def masked(line: str) -> str:
    """The line with string and character literals and a trailing // comment blanked out, so
    that no operator or number inside them is taken for code."""
    line = STRING_OR_CHAR.sub(lambda m: " " * len(m.group(0)), line)
    comment = line.find("//")
    return line if comment < 0 else line[:comment] + " " * (len(line) - comment)


# A literal that is data, not a message: a character, or a string without a letter of the Latin
# alphabet once its escapes are read (a table of quote characters, a delimiter, "97"). A text
# for people always has a letter, and a change in it is seldom a fault; the few data strings
# with letters (an option's name) are left out with them.
ESCAPE = re.compile(r"\\(?:u[0-9a-fA-F]{4}|U[0-9a-fA-F]{8}|x[0-9a-fA-F]+|[0-7]{1,3}|.)")
SIMPLE_ESCAPES = {"n": "\\r", "r": "\\n", "t": " ", "\\": "/", '"': "`", "'": "`"}


def changed_character(unit: str) -> str:
    """Another character for one character or escape of a literal: the next one, written the
    same way and as wide (an escape of another width would take in the digits after it)."""
    if not unit.startswith("\\"):
        following = chr(ord(unit) + 1)
        return following if following not in "\"'\\" else chr(ord(unit) + 2)
    kind = unit[1]
    if kind in "uUx01234567":
        octal = kind in "01234567"
        digits = unit[1:] if octal else unit[2:]
        value = int(digits, 8 if octal else 16)
        other = value + 1
        if other >= (8 if octal else 16) ** len(digits) or 0xD800 <= other <= 0xDFFF:
            other = value - 1  # past the escape's width, or a lone surrogate, which does not build
        return "\\" + (f"{other:0{len(digits)}o}" if octal else f"{kind}{other:0{len(digits)}X}")
    return SIMPLE_ESCAPES.get(kind, "\\n")


def data_literals(line: str) -> list[tuple[int, int, str]]:
    """For each literal of the line that is data, the span of its last character and another
    character for it."""
    code_end = comment_start(line)
    found = []
    for m in STRING_OR_CHAR.finditer(line):
        if m.start() >= code_end or (m.start() > 0 and line[m.start() - 1] == "R"):
            continue  # a comment, or a raw string
        body_start = m.start() + 1
        units = [u.span() for u in re.finditer(ESCAPE.pattern + "|.", m.group(0)[1:-1])]
        if not units:
            continue
        is_string = m.group(0)[0] == '"'
        if is_string and re.search("[A-Za-z]", ESCAPE.sub("", m.group(0)[1:-1])):
            continue  # a text for people
        start, end = units[-1]
        start, end = body_start + start, body_start + end
        found.append((start, end, changed_character(line[start:end])))
    return found


def comment_start(line: str) -> int:
    """Where a trailing // comment begins, or the line's length."""
    code = STRING_OR_CHAR.sub(lambda m: "x" * len(m.group(0)), line)
    comment = code.find("//")
    return len(line) if comment < 0 else comment


# A braced list whose elements are all literals (a table of characters, of numbers, of texts),
# on one line or over several.
LITERAL = (
    r"""(?:u8|[uUL])?"(?:\\.|[^"\\])*"|(?:u8|[uUL])?'(?:\\.|[^'\\])*'"""
    r"|-?(?:0[xX][0-9a-fA-F]+|\d+(?:\.\d+)?)[uUlLfF]*\b|\btrue\b|\bfalse\b"
)
LITERALS = rf"(?:{LITERAL})(?:\s*,\s*(?:{LITERAL}))*"
LIST_ON_ONE_LINE = re.compile(rf"\{{\s*({LITERALS})\s*,?\s*\}}")
LIST_OPENED = re.compile(rf"\{{\s*({LITERALS})\s*,\s*$")
LIST_GOES_ON = re.compile(rf"^\s*({LITERALS})\s*(,\s*$|,?\s*\}})")


def list_element_mutants(path: str, lines: list[str], skipped: list[bool]) -> list[Mutant]:
    """Each element of each braced list of literals dropped, the list's commas kept right."""
    found = []
    in_list = False  # the line before opened a braced list of literals, or went on with one
    for number, line in enumerate(lines, start=1):
        code = line[: comment_start(line)].rstrip()
        spans = []
        if not skipped[number - 1] and not code.lstrip().startswith("#"):
            opens_with_brace = masked(line).rstrip().endswith("{")
            goes_on = LIST_GOES_ON.match(code) if in_list else None
            if goes_on:
                spans.append(goes_on.span(1))
                in_list = "}" not in goes_on.group(2)
            else:
                opened = LIST_OPENED.search(code)
                spans += [m.span(1) for m in LIST_ON_ONE_LINE.finditer(code) if masked(line)[m.start()] == "{"]
                if opened and masked(line)[opened.start()] == "{":
                    spans.append(opened.span(1))
                in_list = bool(opened) or opens_with_brace
        else:
            in_list = False
        for start, end in spans:
            elements = [m.span() for m in re.finditer(LITERAL, code[start:end])]
            if len({code[start + a : start + b] for a, b in elements}) == 1 and len(elements) > 1:
                continue  # {0, 0}: a value-initialisation, the same with one element fewer
            # With a list on one line, an element is only taken from a list of two or more.
            if len(elements) < 2 and not LIST_GOES_ON.match(code) and not LIST_OPENED.search(code):
                continue
            for i, (a, b) in enumerate(elements):
                a, b = start + a, start + b
                if i + 1 < len(elements):
                    b = start + elements[i + 1][0]
                elif i > 0:
                    a = start + elements[i - 1][1]
                else:
                    while b < len(code) and code[b] in ", ":
                        b += 1
                found.append(Mutant(path, number, "list element dropped", line, line[:a] + line[b:]))
    return found


def closing_paren(text: str, open_at: int) -> int:
    depth = 0
    for i in range(open_at, len(text)):
        if text[i] == "(":
            depth += 1
        elif text[i] == ")":
            depth -= 1
            if depth == 0:
                return i
    return -1


def mutants_of_line(path: str, number: int, line: str, script: bool = False) -> list[Mutant]:
    """The mutants of one line of C++, or with `script` of JavaScript (no numbers, data or
    returns there: an object's option dropped instead)."""
    code = masked(line)
    stripped = code.strip()
    if not stripped or stripped.startswith(("#", "*", "/*", "static_assert", "template")):
        return []
    found: list[Mutant] = []

    def add(kind: str, start: int, end: int, replacement: str) -> None:
        found.append(Mutant(path, number, kind, line, line[:start] + replacement + line[end:]))

    for table, kind in ((SCRIPT_RELATIONAL if script else RELATIONAL, "comparison"), (LOGICAL, "logical operator")):
        for old, new in table.items():
            for m in re.finditer(re.escape(old), code):
                add(kind, m.start(), m.end(), new)
    if script:
        for m in OPTIONS.finditer(code):
            # Each option of an object written on one line dropped: { cache: "reload" } -> {}.
            options = list(re.finditer(r"[^,]+", m.group(1)))
            for i, option in enumerate(options):
                start, end = m.start(1) + option.start(), m.start(1) + option.end()
                if len(options) == 1:
                    add("option dropped", m.start(), m.end(), "{}")
                elif i + 1 < len(options):
                    add("option dropped", start, m.start(1) + options[i + 1].start(), "")
                else:
                    add("option dropped", m.start(1) + options[i - 1].end(), end, "")
    elif not re.search(r"\[\s*\d|\benum\b|^\s*[A-Z]\w* = \d|\)\s*(const\s*)?(noexcept\s*)?= 0;", stripped):
        template_arguments = [t.span() for t in TEMPLATE_ARGUMENTS.finditer(code)]
        for m in INTEGER.finditer(code):
            if any(start <= m.start() < end for start, end in template_arguments):
                continue  # a size in a type: it does not build, or changes nothing
            text = m.group(1)
            if len(text) > 1 and text[0] == "0" and text[1] not in "xX":
                continue  # octal: rare, and a digit past 7 would not build
            hexadecimal = text.lower().startswith("0x")
            value = int(text, 16 if hexadecimal else 10)
            add("constant", m.start(1), m.end(1), hex(value + 1) if hexadecimal else str(value + 1))
    if not script and not stripped.startswith(("extern", "[[")):
        for m in data_literals(line):
            add("data character changed", *m)
    for m in CONDITION.finditer(code):
        open_at = m.end() - 1
        close = closing_paren(code, open_at)
        if close > 0 and "constexpr" not in code[m.start() : open_at]:
            # With an init-statement, only the condition after it is negated.
            after = code.rfind(";", open_at, close) + 1 or open_at + 1
            while after < close and line[after] == " ":  # the line's: a literal is blank in the code
                after += 1
            if DECLARATION.match(code, after):
                continue  # a declaration as the condition cannot be negated in place
            add("condition negated", after, close, "!(" + line[after:close] + ")")
    if CALL_STATEMENT.match(code) and not NOT_A_CALL.match(code) and " = " not in code:
        indent = line[: len(line) - len(line.lstrip())]
        found.append(Mutant(path, number, "call removed", line, indent + ";\n"))
    m = RETURN.match(code)
    if m and not script:
        value = line[m.start(2) : m.end(2)]
        replacement = {"true": "false", "false": "true"}.get(value.strip(), "{}")
        if value.strip() not in ("{}", "nullptr", "0"):
            indent = m.group(1)
            found.append(Mutant(path, number, "returned value replaced", line, f"{indent}return {replacement};\n"))
    return found


RAW_STRING_START = re.compile(r'R"([^(\s]*)\(')


def in_block_comment(lines: list[str]) -> list[bool]:
    """For each line, whether it is all or partly comment or raw string text (a help text's
    numbers and words are no code to mutate)."""
    inside = False
    raw_end = None  # what closes the raw string the line is in
    marks = []
    for line in lines:
        if raw_end is not None:
            marks.append(True)
            if raw_end in line:
                raw_end = None
            continue
        raw = RAW_STRING_START.search(line)
        if raw and (')' + raw.group(1) + '"') not in line[raw.end() :]:
            raw_end = ')' + raw.group(1) + '"'
            marks.append(True)
            continue
        code = STRING_OR_CHAR.sub("", line)
        starts_inside = inside
        if "/*" in code:
            inside = "*/" not in code[code.index("/*") :]
        elif "*/" in code:
            inside = False
        marks.append(starts_inside)
    return marks


POLICY = re.compile(r'(http-equiv="Content-Security-Policy" content=")([^"]*)"')
INLINE_SCRIPT = re.compile(r"<script>(.+)</script>")


def page_mutants_of_line(path: str, number: int, line: str) -> list[Mutant]:
    """The page's policy, each of its directives widened to anything (and scripts allowed to
    evaluate text), and the page's inline start as a script; its styles and texts are left."""
    found = []
    policy = POLICY.search(line)
    if policy:
        start = policy.start(2)
        offset = 0
        for directive in policy.group(2).split("; "):
            name = directive.split(" ")[0]
            if name:
                # Any source beside the ones written: the policy only grows, so what the page
                # needs (its hashes, the program's compiling) stays allowed.
                widened = f"{name} *" if directive == f"{name} 'none'" else f"{directive} *"
                at = start + offset
                widened_line = line[:at] + widened + line[at + len(directive) :]
                found.append(Mutant(path, number, "policy widened", line, widened_line))
            if name == "script-src":
                end = start + offset + len(directive)
                found.append(Mutant(path, number, "policy widened", line, line[:end] + " 'unsafe-eval'" + line[end:]))
            offset += len(directive) + 2
    script = INLINE_SCRIPT.search(line)
    if script:
        inner = line[script.start(1) : script.end(1)]
        for m in mutants_of_line(path, number, inner, script=True):
            found.append(Mutant(path, number, m.kind, line, line[: script.start(1)] + m.new + line[script.end(1) :]))
    return found


def mutants_of_file(path: str, wanted_lines: set[int] | None) -> list[Mutant]:
    lines = (ROOT / path).read_text(encoding="utf-8").splitlines(keepends=True)
    page, script = path.endswith(".html"), path in SITE_FILES
    comment = [False] * len(lines) if page else in_block_comment(lines)
    found = [] if script else list_element_mutants(path, lines, comment)
    for i, line in enumerate(lines, start=1):
        if comment[i - 1]:
            continue
        if page:
            found.extend(page_mutants_of_line(path, i, line))
        else:
            found.extend(mutants_of_line(path, i, line, script=script))
    return sorted(
        (m for m in found if wanted_lines is None or m.line in wanted_lines), key=lambda m: m.line
    )


def coverage_of(path: str) -> tuple[str, Tests] | None:
    for prefix, preset, tests in COVERAGE:
        if path.startswith(prefix):
            return preset, tests
    return None


def product_files(paths: list[str]) -> list[str]:
    listed = git("ls-files", "--cached", "--others", "--exclude-standard", "--", *(paths or PRODUCT)).split()
    return sorted(
        p
        for p in listed
        if p.startswith(PRODUCT) and (p.endswith(SOURCE_ENDINGS) or p in SITE_FILES) and coverage_of(p)
    )


def unknown_paths(paths: list[str]) -> list[str]:
    """A message for each path that names no file or folder, or none with product files in it:
    a misspelt path would otherwise run nothing and look like a clean result."""
    messages = []
    for path in paths:
        if not (Path.cwd() / path).exists() and not (ROOT / path).exists():
            messages.append(f"{path}: no such file or folder")
        elif not product_files([path]):
            messages.append(f"{path}: no file of the product that the tool mutates in it")
    return messages


def changed_lines(since: str, files: list[str]) -> dict[str, set[int]]:
    """The lines of each file added or changed since the commit, in the working tree's numbering."""
    diff = git("diff", "--unified=0", "--no-color", since, "--", *files)
    changed: dict[str, set[int]] = {}
    current = None
    for line in diff.splitlines():
        if line.startswith("+++ "):
            current = line[6:] if line.startswith("+++ b/") else None
        elif line.startswith("@@") and current:
            m = re.match(r"@@ -\S+ \+(\d+)(?:,(\d+))? @@", line)
            start, count = int(m.group(1)), int(m.group(2) or "1")
            changed.setdefault(current, set()).update(range(start, start + count))
    for path in git("ls-files", "--others", "--exclude-standard", "--", *files).split():
        changed[path] = set(range(1, 1 + len((ROOT / path).read_text(encoding="utf-8").splitlines())))
    return changed


def spread(mutants: list[Mutant], most: int | None) -> list[Mutant]:
    """At most `most` mutants: one from each file first, so that a short run still reaches every
    file, the rest shared out by how many each file has, each file's taken evenly along it."""
    if most is None or len(mutants) <= most:
        return mutants
    by_file: dict[str, list[Mutant]] = {}
    for m in mutants:
        by_file.setdefault(m.path, []).append(m)
    share = {path: 0 for path in by_file}
    for path in sorted(by_file, key=lambda p: -len(by_file[p]))[:most]:
        share[path] = 1
    left = most - sum(share.values())
    while left > 0:
        # The file furthest below its fair share takes the next one.
        path = max(
            (p for p in by_file if share[p] < len(by_file[p])),
            key=lambda p: len(by_file[p]) / len(mutants) * most - share[p],
        )
        share[path] += 1
        left -= 1
    chosen = []
    for path, ms in by_file.items():
        k = share[path]
        chosen.extend(ms[(i * len(ms)) // k] for i in range(k))
    return chosen


# --- The copy and its builds ---------------------------------------------------------------------


def git(*args: str) -> str:
    return subprocess.run(["git", *args], cwd=ROOT, check=True, capture_output=True, text=True).stdout


def sync_copy() -> None:
    """Brings the copy up to the working tree, touching only the files that differ, so that
    its builds stay incremental."""
    files = set(git("ls-files", "--cached", "--others", "--exclude-standard", "-z").split("\0")) - {""}
    for rel in files:
        src, dst = ROOT / rel, COPY / rel
        if not src.is_file():
            continue
        if dst.is_file() and filecmp.cmp(src, dst, shallow=False):
            continue
        dst.parent.mkdir(parents=True, exist_ok=True)
        # A fresh time, never the source's: a file put back newer than the objects built from
        # a mutant of it must be rebuilt, or the mutant lives on in the copy's builds.
        shutil.copy(src, dst)
    for dst in COPY.rglob("*"):
        rel = dst.relative_to(COPY).as_posix()
        if rel.split("/")[0] in ("build", ".git") or not dst.is_file():
            continue
        if rel not in files:
            dst.unlink()


def run(command: list[str], seconds: int, log: Path) -> str:
    """'ok', 'failed' or 'timeout'; the output goes to the log."""
    with log.open("w") as out:
        process = subprocess.Popen(command, cwd=COPY, stdout=out, stderr=subprocess.STDOUT, start_new_session=True)
        try:
            return "ok" if process.wait(timeout=seconds) == 0 else "failed"
        except subprocess.TimeoutExpired:
            os.killpg(process.pid, signal.SIGKILL)
            process.wait()
            return "timeout"
        except BaseException:
            # A stopped run takes its build or tests with it, or they would go on with the
            # mutant after its file is put back.
            os.killpg(process.pid, signal.SIGKILL)
            process.wait()
            raise


def build(preset: str, log: Path, seconds: int = BUILD_SECONDS) -> str:
    if not (COPY / "build" / preset / "CMakeCache.txt").exists():
        if run(["cmake", "--preset", preset], seconds, log) != "ok":
            return "failed"
    return run(["cmake", "--build", "--preset", preset, "--parallel", BUILD_JOBS], seconds, log)


def named(tests: Tests) -> str:
    return ", ".join(folder + (f" -R {pattern}" if pattern else "") for folder, pattern in tests)


def test(preset: str, tests: Tests, log: Path, seconds: int) -> str:
    """'passed', 'failed' (a test failed or ran out of time) or 'missing' (no such tests). Each
    test, and all of them together, within the seconds given."""
    deadline = time.monotonic() + seconds
    ran = False
    for folder, pattern in tests:
        directory = COPY / "build" / preset / folder
        if not directory.is_dir():
            continue
        left = int(deadline - time.monotonic())
        if left <= 0:
            return "failed"
        command = ["ctest", "--test-dir", str(directory), "--stop-on-failure", "--timeout", str(seconds)]
        if pattern:
            # A pattern that names no test is a mistake in the table, not a pass.
            command += ["-R", pattern, "--no-tests=error"]
        # Side by side as the test presets run them; the Windows window tests each on a desktop
        # of their own.
        command += ["-j", "4"]
        if preset == "windows":
            command += ["-j", "6", "--resource-spec-file", str(COPY / "cmake" / "wine-desktops.json")]
        result = run(command, left, log.with_suffix(f".{folder.replace('/', '_')}.log"))
        if result != "ok":
            return "failed"
        ran = True
    return "passed" if ran else "missing"


# --- Main ------------------------------------------------------------------------------------------


def main() -> int:
    parser = argparse.ArgumentParser(prog="scripts/mutants.sh", description=__doc__.split("\n\n")[0])
    parser.add_argument("--since", metavar="REF", help="mutate only the lines changed since this commit")
    parser.add_argument("--max", type=int, metavar="N", help="at most N mutants, spread over the files")
    parser.add_argument("--list", action="store_true", help="print the mutants without building them")
    parser.add_argument("paths", nargs="*", metavar="PATH", help="files or folders of the product (default: all)")
    args = parser.parse_args()
    # A stop from outside ends the run as Ctrl+C does, through the clean-up below.
    signal.signal(signal.SIGTERM, signal.default_int_handler)

    unknown = unknown_paths(args.paths)
    if unknown:
        for message in unknown:
            print(message, file=sys.stderr)
        return 2
    files = product_files(args.paths)
    wanted = changed_lines(args.since, files) if args.since else None
    mutants = []
    for path in files:
        if wanted is not None and path not in wanted:
            continue
        mutants.extend(mutants_of_file(path, wanted.get(path) if wanted is not None else None))
    mutants = spread(mutants, args.max)
    if args.list:
        for m in mutants:
            print(f"{m.where()}: {m.kind}: {m.new.strip()}")
        print(f"mutants: {len(mutants)} to run")
        return 0
    if not mutants:
        print("mutants: 0 killed, 0 survived, 0 did not build")
        return 0

    COPY.mkdir(parents=True, exist_ok=True)
    # One run at a time: a second one would build the first one's mutant into its baseline.
    lock = (COPY.parent / "lock").open("w")
    try:
        fcntl.flock(lock, fcntl.LOCK_EX | fcntl.LOCK_NB)
    except BlockingIOError:
        print("Another mutants run is using build/mutants; wait for it to end.", file=sys.stderr)
        return 2
    logs = ROOT / "build" / "mutants" / "logs"
    shutil.rmtree(logs, ignore_errors=True)
    logs.mkdir(parents=True)
    sync_copy()

    # Each preset and test set must be green before its mutants mean anything.
    ready: dict[tuple[str, tuple[str, ...]], int] = {}  # the seconds a mutant's tests get
    counts = {"killed": 0, "survived": 0, "did not build": 0}
    survivors = []
    for n, m in enumerate(mutants, start=1):
        preset, tests = coverage_of(m.path)
        key = (preset, tuple(tests))
        if key not in ready:
            log = logs / f"baseline-{preset}-{len(ready)}.log"
            print(f"== building and testing {preset} unchanged for {named(tests)}", flush=True)
            started = time.monotonic()
            if build(preset, log, seconds=3 * 3600) != "ok":
                print(f"The unchanged tree does not build in the {preset} preset: see {log}", file=sys.stderr)
                return 2
            tested = time.monotonic()
            result = test(preset, tests, log, BASELINE_TEST_SECONDS)
            if result != "passed":
                print(f"The tests of the unchanged tree {result} in the {preset} preset: see {log}*", file=sys.stderr)
                return 2
            ready[key] = max(LEAST_TEST_SECONDS, int(TEST_TIME_FACTOR * (time.monotonic() - tested)))
            print(f"   green in {time.monotonic() - started:.0f} s; a mutant's tests get {ready[key]} s", flush=True)

        target = COPY / m.path
        original = target.read_bytes()
        log = logs / f"mutant-{n:04d}.log"
        started = time.monotonic()
        try:
            lines = original.decode("utf-8").splitlines(keepends=True)
            assert lines[m.line - 1] == m.old, f"{m.where()} is not what was read"
            lines[m.line - 1] = m.new
            target.write_text("".join(lines), encoding="utf-8")
            if build(preset, log) != "ok":
                outcome = "did not build"
            else:
                outcome = "killed" if test(preset, tests, log, ready[key]) == "failed" else "survived"
        finally:
            target.write_bytes(original)
        counts[outcome] += 1
        if outcome == "survived":
            survivors.append(m)
        print(
            f"{outcome:>13}  {m.where()}  {m.kind}: {m.new.strip()}  ({time.monotonic() - started:.0f} s)",
            flush=True,
        )

    if survivors:
        print("Survivors (each a missing test, or a fault that changes nothing):")
        for m in survivors:
            print(f"  {m.where()}: {m.kind}\n    - {m.old.strip()}\n    + {m.new.strip()}")
    print(f"mutants: {counts['killed']} killed, {counts['survived']} survived, {counts['did not build']} did not build")
    return 0


if __name__ == "__main__":
    sys.exit(main())
