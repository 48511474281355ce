"""Every example of pozmod-cli in the READMEs holds literally: each `$ command` of their sh
blocks is run by bash, in order and in one scratch folder, with the built pozmod-cli first on
PATH, and what it writes (standard error beside standard output, as a terminal shows them) must
be the lines that follow it.

usage: readme_examples_test.py PROGRAM FILE[:SECTION]... [--help]
(with SECTION, only the sh blocks under that heading count; --help: the examples that
`pozmod-cli --help` ends with, indented by two spaces)"""
import os
import re
import shutil
import subprocess
import sys
import tempfile

SEPARATOR = "\x1e"


def help_examples(program):
    text = subprocess.run([program, "--help"], capture_output=True, text=True, check=True).stdout
    block = text[text.index("\nExamples:\n") + len("\nExamples:\n"):]
    return "\n".join(line[2:] for line in block.splitlines())


def examples(path, section, program):
    """(command, expected output) pairs, block by block."""
    if path == "--help":
        return [pairs_of(help_examples(program))]
    text = open(path, encoding="utf-8").read()
    if section:
        start = text.index("\n## " + section + "\n")
        end = text.find("\n## ", start + 1)
        text = text[start:end if end >= 0 else len(text)]
    return [pairs_of(block) for block in re.findall(r"```sh\n(.*?)```", text, re.S)]


def pairs_of(block):
    pairs = []
    for line in block.splitlines():
        if line.startswith("$ "):
            pairs.append([line[2:], []])
        elif pairs:
            pairs[-1][1].append(line)
    return pairs


def main():
    program = os.path.abspath(sys.argv[1])
    failures = 0
    count = 0
    for argument in sys.argv[2:]:
        path, _, section = argument.partition(":")
        work = tempfile.mkdtemp(prefix="pozmod-readme-")
        try:
            bin_dir = os.path.join(work, "bin")
            os.mkdir(bin_dir)
            os.symlink(program, os.path.join(bin_dir, "pozmod-cli"))
            files = os.path.join(work, "files")
            os.mkdir(files)
            for name in ("invoices.txt", "it's.txt"):  # files the examples name as they stand
                open(os.path.join(files, name), "w").close()
            for pairs in examples(path, section, program):
                # One shell for the block: `echo $?` sees the command before it.
                script = "".join("{ %s\n} 2>&1; s=$?; printf '%s'; (exit $s)\n" % (c, SEPARATOR) for c, _ in pairs)
                done = subprocess.run(["bash", "-c", script], cwd=files, capture_output=True, text=True,
                                      env=dict(os.environ, PATH=bin_dir + os.pathsep + os.environ["PATH"],
                                               LC_ALL="C.UTF-8"), timeout=60)
                outputs = done.stdout.split(SEPARATOR)
                for (command, expected), got in zip(pairs, outputs):
                    count += 1
                    want = "".join(line + "\n" for line in expected)
                    if got != want:
                        failures += 1
                        print("%s: $ %s\n  expected: %r\n  got:      %r" % (path, command, want, got))
        finally:
            shutil.rmtree(work)
    print("%d examples, %d differ" % (count, failures))
    sys.exit(1 if failures or count == 0 else 0)


main()
