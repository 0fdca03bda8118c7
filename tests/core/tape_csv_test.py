#!/usr/bin/env python3
"""The tape's CSV, read by Python's csv module: every field comes back as
written, whatever it holds (commas, quotes, line breaks, currency strings of
any script), and every record ends in CRLF.
    tape_csv_test.py TAPE_CSV_WRITER"""
import csv
import io
import subprocess
import sys

HEADER = ["amount", "rate", "tax", "tax_value", "total", "total_value", "from_total", "time"]

# amount, rate, tax, tax value, total, total value, from total, time; and
# the plain columns expected.
LINES = [
    (["100", "8.25", "$8.25", "8.2549", "$108.25", "108.2549", "no", "9:05 pm"], "8.25", "108.25"),
    (["1000", "6", "$60.00", "60.0049", "$1,060.00", "1060.0049", "no", "9:06 pm"], "60.00", "1060.00"),
    (["-10", "8.25", "($0.82)", "-0.8201", "($10.82)", "-10.82", "yes", "09.07"], "-0.82", "-10.82"),
    (["1 234", "20", '"Fr." 246.80', "246.8", "1\u202f481,48 \u20ac", "1481.48", "no", ""], "246.80", "1481.48"),
    (["5", "7", "\u20b9 0.35", "0.35", "\u0440\u0443\u0431 5.35", "5.35", "no", "\u5348\u5f8c 1:01"], "0.35", "5.35"),
    (["1", "2", "\ufdfc 0.02", "0.02", "\u05e9\u05f4\u05d7, 1.02", "1.02", "no", "two\nlines"], "0.02", "1.02"),
    (["1", "2", '""', "0.02", ",", "1.02", "no", "cr\r\nlf"], "0.02", "1.02"),
    (["1e20", "0", "1E20", "1e20", "1E20", "1e20", "no", ""],
     "100000000000000000000.00", "100000000000000000000.00"),
]


def main():
    writer = sys.argv[1]
    args = [field for line, _, _ in LINES for field in line]
    output = subprocess.run([writer, *args], check=True, capture_output=True).stdout
    text = output.decode("utf-8")
    failures = []
    records = text.split("\r\n")
    if records[-1] != "":
        failures.append("the last record does not end in CRLF")
    rows = list(csv.reader(io.StringIO(text, newline=""), strict=True))
    expected = [HEADER] + [
        [line[0], line[1], line[2], tax, line[4], total, line[6], line[7]]
        for line, tax, total in LINES
    ]
    if rows != expected:
        for got, want in zip(rows, expected):
            if got != want:
                failures.append(f"read {got!r}, expected {want!r}")
        if len(rows) != len(expected):
            failures.append(f"{len(rows)} rows, expected {len(expected)}")
    for failure in failures:
        print("FAIL:", failure, file=sys.stderr)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
