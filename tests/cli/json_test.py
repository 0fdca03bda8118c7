#!/usr/bin/env python3
"""quillo-calc --json as a script reads it: the members of each kind of
answer, and each "_value" member a plain decimal whose value is the one its
money text shows.

    json_test.py QUILLO_CALC
"""
import json
import os
import re
import subprocess
import sys
import tempfile
from decimal import Decimal

calc = sys.argv[1]
failures = []

SETTINGS = {
    # name: (intl.ini body, decimal separator, thousands separator, decimals)
    "dollars": ("sCurrency=$\n", ".", ",", 2),
    "euros": ("sCurrency=\u20ac\niCurrency=3\niNegCurr=8\nsThousand=.\nsDecimal=,\n", ",", ".", 2),
    "mills": ("sCurrency=$\niCurrDigits=3\n", ".", ",", 3),
    "whole": ("sCurrency=kr\niCurrency=3\niCurrDigits=0\niNegCurr=5\n", ".", ",", 0),
}
PLAIN = {digits: re.compile(r"-?\d+" + (r"\.\d{%d}" % digits if digits else "") + "$")
         for digits in (0, 2, 3)}


def money_value(text, decimal, thousand):
    """The value a money text shows: any template, or the general form."""
    negative = text.startswith("(") or "-" in text
    general = re.fullmatch(r"-?(\d)(?:%s(\d+))?E(\d+)" % re.escape(decimal), text)
    if general:
        digits = general.group(1) + (general.group(2) or "")
        value = Decimal(digits).scaleb(int(general.group(3)) - len(digits) + 1)
    else:
        number = re.search(r"\d[\d%s]*(?:%s\d+)?" % (re.escape(thousand), re.escape(decimal)), text)
        value = Decimal(number.group(0).replace(thousand, "").replace(decimal, "."))
    return -value if negative else value


def check_values(where, answer, setting):
    _, decimal, thousand, digits = SETTINGS[setting]
    for key, plain in answer.items():
        if isinstance(plain, dict):
            check_values(where, plain, setting)
        if not key.endswith("_value"):
            continue
        shown = answer[key[:-len("_value")]]
        if not PLAIN[digits].match(plain):
            failures.append(f"{where}: {key} {plain!r} is not plain with {digits} decimals")
        elif key == "amount_value":
            if Decimal(plain) != Decimal(shown.replace(decimal, ".")):
                failures.append(f"{where}: {key} {plain} is not the amount {shown}")
        elif Decimal(plain) != money_value(shown, decimal, thousand):
            failures.append(f"{where}: {key} {plain} is not what {shown!r} shows")


def run(setting, args, stdin=None):
    with tempfile.NamedTemporaryFile("w", suffix=".ini", delete=False) as ini:
        ini.write("[intl]\n" + SETTINGS[setting][0])
    env = dict(os.environ, LC_ALL="C", QUILLO_INTL=ini.name)
    result = subprocess.run([calc, "--json", *args], input=stdin, env=env,
                            capture_output=True, text=True)
    os.unlink(ini.name)
    return [json.loads(line) for line in result.stdout.splitlines()]


FORWARD = ["amount", "rate", "tax", "tax_value", "total", "total_value"]
BACK = ["total", "total_value", "rate", "amount", "amount_value", "tax", "tax_value"]
NEIGHBOUR = ["amount", "amount_value", "total", "total_value"]
# (settings, arguments, the members of the answer in order)
CASES = [
    ("dollars", ["100", "8.25"], FORWARD),
    ("euros", ["1e10", "1e12"], FORWARD),
    ("dollars", ["-10", "8.25"], FORWARD),
    ("dollars", ["0.001", "-5"], FORWARD),             # a tax shown as zero
    ("dollars", ["1e10", "1e12"], FORWARD),            # 1E20, the general form
    ("dollars", ["1.7e38", "1e38"], FORWARD),
    ("euros", ["1234567,89", "19"], FORWARD),
    ("euros", ["-0,5", "7"], FORWARD),
    ("mills", ["0.001", "50"], FORWARD),
    ("whole", ["-1060", "25"], FORWARD),
    ("dollars", ["--from-total", "108.25", "8.25"], BACK),
    ("euros", ["--from-total", "-1190,00", "19"], BACK),
    ("whole", ["--from-total", "1325", "25"], BACK),
    ("dollars", ["--from-total", "108.26", "8.25"], ["error", "total", "rate", "below", "above"]),
    ("mills", ["--from-total", "108.26", "8.25"], None),  # exact or not, values check
    ("dollars", ["abc", "8.25"], ["error", "amount", "rate"]),
    ("dollars", ["1e39", "8.25"], ["error", "amount", "rate"]),
    ("dollars", ["--from-total", "108", "-5"], ["error", "total", "rate"]),
]

for setting, args, members in CASES:
    where = f"{setting} {' '.join(args)}"
    answers = run(setting, args)
    if len(answers) != 1:
        failures.append(f"{where}: {len(answers)} answers")
        continue
    answer = answers[0]
    if members is not None and list(answer) != members:
        failures.append(f"{where}: members {list(answer)}, expected {members}")
    for side in ("below", "above"):
        if side in answer and list(answer[side]) != NEIGHBOUR:
            failures.append(f"{where}: {side} has {list(answer[side])}")
    check_values(where, answer, setting)

# In batch mode an error names its line; answers carry no line number.
answers = run("dollars", [], "100 8.25\n\nabc 8.25\n1 2 3\n")
expected = [
    FORWARD,
    ["error", "line", "amount", "rate"],
    ["error", "line"],
]
if [list(a) for a in answers] != expected or [a.get("line") for a in answers] != [None, 3, 4]:
    failures.append(f"batch: {answers}")
answers = run("dollars", ["--from-total"], "108.26 8.25\n")
if [list(a) for a in answers] != [["error", "line", "total", "rate", "below", "above"]]:
    failures.append(f"batch, no exact amount: {answers}")

for failure in failures:
    print("FAIL:", failure, file=sys.stderr)
if not failures:
    print("quillo-calc JSON OK")
sys.exit(1 if failures else 0)
