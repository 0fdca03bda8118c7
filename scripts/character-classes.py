#!/usr/bin/env python3
"""Prints the ranges of code points of some Unicode general categories as
C++ initialisers for core/CharacterClasses.cpp (run it with the Unicode
version named there):
  character-classes.py         decimal digits (Nd), marks (Mn, Mc, Me),
                               controls (Cc) and format characters (Cf), for
                               kDigitMarkControlOrFormat
  character-classes.py marks   the marks (Mn, Mc, Me) alone, for kCombiningMark
  character-classes.py viramas the viramas (canonical combining class 9),
                               which join the letter after them, for kVirama"""
import sys
import unicodedata

MARKS = {"Mn", "Mc", "Me"}
CATEGORIES = MARKS if sys.argv[1:] == ["marks"] else MARKS | {"Nd", "Cc", "Cf"}
VIRAMA_CLASS = 9


def selected(character):
    if sys.argv[1:] == ["viramas"]:
        return unicodedata.combining(character) == VIRAMA_CLASS
    return unicodedata.category(character) in CATEGORIES


ranges = []
for code_point in range(0x110000):
    if not selected(chr(code_point)):
        continue
    if ranges and ranges[-1][1] == code_point - 1:
        ranges[-1][1] = code_point
    else:
        ranges.append([code_point, code_point])

print(f"// Unicode {unicodedata.unidata_version}: {len(ranges)} ranges.")
cells = [f"{{0x{first:04X}, 0x{last:04X}}}," for first, last in ranges]
for i in range(0, len(cells), 4):
    print("    " + " ".join(cells[i:i + 4]))
