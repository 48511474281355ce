"""A CSV as Serbian Excel saves it, through pozmod-cli --csv: every byte of every row comes back
unchanged with one field appended, and each appended reference agrees with an outside oracle,
python3-stdnum's ISO 7064 MOD 97-10; then the output's new column checks valid, row by row.

usage: csv_oracle_test.py [EMULATOR] PROGRAM"""
import random
import re
import subprocess
import sys

from stdnum.iso7064 import mod_97_10

command = sys.argv[1:]


def run(args, data):
    done = subprocess.run(command + args, input=data, stdout=subprocess.PIPE, stderr=subprocess.PIPE, timeout=120)
    return done.returncode, done.stdout, done.stderr


def excel_csv():
    """';' between fields, CRLF, Windows-1250 letters, quotes around fields holding ';' or '"'."""
    rnd = random.Random(2027)
    customers = ['Petrović d.o.o.', '"Šljivić; sinovi"', 'Žarko "Čačak"', 'Đurić', 'Ćirić; Đorđević']
    rows = [("Broj fakture", "Kupac", "Iznos")]
    for i in range(500):
        number = rnd.choice(["%04d-%06d" % (rnd.randint(2020, 2027), i), "RS-%d/%d" % (i, rnd.randint(1, 99)),
                             "inv %d" % i, "Ab-%dč" % i])
        customer = rnd.choice(customers)
        rows.append((number, customer, "%d,%02d" % (rnd.randint(1, 99999), rnd.randint(0, 99))))
    lines = []
    for row in rows:
        fields = []
        for field in row:
            if ";" in field or '"' in field:
                field = '"' + field.replace('"', '""') + '"'
            fields.append(field)
        lines.append(";".join(fields).encode("cp1250") + b"\r\n")
    return lines


def main():
    lines = excel_csv()
    status, out, err = run(["--csv", "--column", "Broj fakture"], b"".join(lines))
    assert status == 0 and err == b"", (status, err)
    got = out.split(b"\r\n")
    assert got[-1] == b"" and len(got) - 1 == len(lines), len(got)
    for line, answer in zip(lines, got):
        body = line[:-2]
        assert answer.startswith(body + b";"), (line, answer)
        appended = answer[len(body) + 1:].decode("ascii")
        if line is lines[0]:
            assert appended == "Poziv na broj", appended
            continue
        number = body.decode("cp1250").split(";")[0].strip('"')
        data = re.sub(r"[^A-Z0-9]", "", number.upper())
        assert appended == mod_97_10.calc_check_digits(data) + data, (number, appended)
        assert mod_97_10.is_valid(appended[2:] + appended[:2]), appended
    status, checked, err = run(["--check", "--csv", "--column", "Poziv na broj"], out)
    assert status == 0 and err == b"", (status, err)
    for answer, verdict in zip(got[1:-1], checked.split(b"\r\n")[1:-1]):
        assert verdict == answer + b";valid", verdict
    print("%d rows through, every byte kept, every reference as python3-stdnum computes it" % (len(lines) - 1))


main()
