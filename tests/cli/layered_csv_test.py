#!/usr/bin/env python3
"""quillo-calc --csv with taxes in layers, read back by Python's csv module:
a header that the layers give, every column named once and each layer's
name and rate read back from it; one receipt a record, both ways; a total
no amount gives, and a line that is no number, reported on standard error
in place of a record; and one layer giving the numbers of the plain --csv.

    layered_csv_test.py QUILLO_CALC
"""
import csv
import io
import os
import re
import subprocess
import sys
import tempfile
from decimal import Decimal

calc = sys.argv[1]
failures = []

SETTINGS = {
    "dollars": "sCurrency=$\n",
    "euros": "sCurrency=\u20ac\niCurrency=3\niNegCurr=8\nsThousand=.\nsDecimal=,\n",
    "mills": "sCurrency=$\niCurrDigits=3\n",
    "whole": "sCurrency=kr\niCurrency=3\niCurrDigits=0\niNegCurr=5\n",
}
TAIL = ["tax", "tax_value", "total", "total_value", "from_total"]
QUEBEC = "5 GST; 9.975 QST"
QUEBEC_HEADER = ["amount", "GST 5 %", "GST 5 %_value", "QST 9.975 %", "QST 9.975 %_value"] + TAIL
# A layer's label: its name (if any), its rate, "%", "on total" for a tax
# on the total, and the layer's number where an earlier layer has the label.
LABEL = re.compile(r"(?:(?P<name>.*) )?(?P<rate>[0-9.]+) %(?P<on> on total)?(?: \((?P<n>\d+)\))?")


def run(setting, args, lines):
    """Status, the records read, and standard error's lines."""
    with tempfile.NamedTemporaryFile("w", suffix=".ini", delete=False) as ini:
        ini.write("[intl]\n" + SETTINGS[setting])
    env = dict(os.environ, LC_ALL="C", QUILLO_INTL=ini.name)
    result = subprocess.run([calc, "--csv", *args], input="".join(l + "\n" for l in lines).encode(),
                            env=env, capture_output=True)
    os.unlink(ini.name)
    text = result.stdout.decode("utf-8")
    if not text.endswith("\r\n") or text.count("\n") != text.count("\r\n"):
        failures.append(f"{setting} {args}: a record does not end in CRLF: {text!r}")
    rows = list(csv.reader(io.StringIO(text, newline=""), strict=True))
    return result.returncode, rows, result.stderr.decode("utf-8").splitlines()


def check(where, got, expected):
    if got != expected:
        failures.append(f"{where}: got {got!r}, expected {expected!r}")


# Forward and back, one receipt a record; a total no amount gives and each
# line that is no number are named on standard error and have no record.
check("forward", run("dollars", ["--taxes", QUEBEC], ["100", "11.33", "-10"]), (0, [
    QUEBEC_HEADER,
    ["100", "$5.00", "5.00", "$9.98", "9.98", "$14.98", "14.98", "$114.98", "114.98", "no"],
    ["11.33", "$0.57", "0.57", "$1.14", "1.14", "$1.71", "1.71", "$13.04", "13.04", "no"],
    ["-10", "($0.50)", "-0.50", "($0.99)", "-0.99", "($1.49)", "-1.49", "($11.49)", "-11.49", "no"],
], []))
check("back", run("dollars", ["--from-total", "--taxes", QUEBEC], ["114.98", "114.99", "13.04"]), (1, [
    QUEBEC_HEADER,
    ["100.00", "$5.00", "5.00", "$9.98", "9.98", "$14.98", "14.98", "$114.98", "114.98", "yes"],
    ["11.33", "$0.57", "0.57", "$1.14", "1.14", "$1.71", "1.71", "$13.04", "13.04", "yes"],
], ["quillo-calc: line 2: No amount gives the total $114.99; 100.00 gives $114.98; "
    "100.01 gives $115.00"]))
check("errors", run("dollars", ["--taxes", "5 GST; 10 PST on total"], ["abc", "1 2", "", "1e39", "5"]), (1, [
    ["amount", "GST 5 %", "GST 5 %_value", "PST 10 % on total", "PST 10 % on total_value"] + TAIL,
    ["5", "$0.25", "0.25", "$0.53", "0.53", "$0.78", "0.78", "$5.78", "5.78", "no"],
], ["quillo-calc: line 1: 'abc' is not a valid floating point value",
    "quillo-calc: line 2: expected an amount",
    "quillo-calc: line 4: Floating point overflow"]))
# A money text or an amount holding the separator is quoted.
check("euros", run("euros", ["--from-total", "--taxes", "19 MwSt"], ["-1469,06"]), (0, [
    ["amount", "MwSt 19 %", "MwSt 19 %_value"] + TAIL,
    ["-1234,51", "-234,55 \u20ac", "-234.55", "-234,55 \u20ac", "-234.55", "-1.469,06 \u20ac", "-1469.06",
     "yes"],
], []))

# Awkward names: quotes, commas, other scripts, the names of other columns,
# the same layer twice. The header names each column once, and gives back
# every layer as it was given; the taxes add up to the tax.
AWKWARD = [("5", '"G,S"', False), ("5", '"G,S"', False), ("7", "", False), ("7", "", False),
           ("10", "\u00e9t\u00e9 \u7a0e", True), ("0.5", "tax_value", False), ("1.25", "amount", True)]
taxes = "; ".join(" ".join(part for part in (rate, name, "on total" if on else "") if part)
                  for rate, name, on in AWKWARD)
status, rows, errors = run("dollars", ["--taxes", taxes], ["100", "-0.99", "12345.67"])
header = rows[0]
check("awkward: status", (status, errors, len(rows)), (0, [], 4))
check("awkward: distinct columns", len(set(header)), len(header))
check("awkward: fixed columns", (header[0], header[-5:]), ("amount", TAIL))
given = []
for position, (label, value_label) in enumerate(zip(header[1:-5:2], header[2:-5:2]), start=1):
    check(f"awkward: {label!r} value column", value_label, label + "_value")
    match = LABEL.fullmatch(label)
    if not match:
        failures.append(f"awkward: {label!r} is no layer's label")
        continue
    if match["n"] is not None:
        check(f"awkward: {label!r} number", int(match["n"]), position)
    given.append((match["rate"], match["name"] or "", match["on"] is not None))
check("awkward: layers read back", given, AWKWARD)
for row in rows[1:]:
    layer_values = [Decimal(v) for v in row[2:-5:2]]
    check(f"awkward {row[0]}: taxes add up", sum(layer_values), Decimal(row[-4]))
    check(f"awkward {row[0]}: total", Decimal(row[0]) + Decimal(row[-4]), Decimal(row[-2]))

# One layer gives what the plain --csv gives for the same rate, both ways,
# every decimal count, up to the general form; a total no amount gives is
# named in the same words.
AMOUNTS = {
    "dollars": ["100", "19.99", "-10", "0", "0.001", "1e20", "1.7e38", "123456789.123"],
    "euros": ["1234567,89", "-0,5", "1e20", "19,99"],
    "mills": ["0.001", "-1.0005", "2"],
    "whole": ["-1060", "7", "1e19"],
}
TOTALS = {
    "dollars": ["108.25", "108.26", "21.64", "-108.25", "0", "1e20"],
    "euros": ["1190,00", "-1,07", "5,02"],
    "mills": ["1.083", "108.26"],
    "whole": ["1325", "1326"],
}
for setting in SETTINGS:
    for back, inputs in ((False, AMOUNTS[setting]), (True, TOTALS[setting])):
        direction = ["--from-total"] if back else []
        rate = "8,25" if setting == "euros" else "8.25"  # --taxes takes "." everywhere
        plain = run(setting, direction, [f"{i} {rate}" for i in inputs])
        layered = run(setting, direction + ["--taxes", "8.25"], inputs)
        where = f"one layer, {setting}{' back' if back else ''}"
        check(f"{where}: status and errors", layered[0::2], plain[0::2])
        check(f"{where}: header", layered[1][0], ["amount", "8.25 %", "8.25 %_value"] + TAIL)
        # amount, rate, tax, tax_value, total, total_value, from_total, time
        expected = [[p[0], p[2], p[3]] + p[2:7] for p in plain[1][1:]]
        check(f"{where}: records", layered[1][1:], expected)

for failure in failures:
    print("FAIL:", failure, file=sys.stderr)
if not failures:
    print("quillo-calc layered CSV OK")
sys.exit(1 if failures else 0)
