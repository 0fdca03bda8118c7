// Writes the tape CSV of the lines given on the command line, eight
// arguments a line: amount, rate, tax, tax value, total, total value (both
// read with "." as the decimal mark), "yes" or "no" for from a total, and
// the time. Default regional settings. For tape_csv_test.py.

#include <iostream>
#include <string>

#include "RegionalSettings.h"
#include "TapeCsv.h"
#include "TextToNumber.h"

int main(int argc, char** argv) {
  constexpr int kFieldsPerLine = 8;
  if ((argc - 1) % kFieldsPerLine != 0) {
    std::cerr << "tape_csv_writer: eight arguments a line\n";
    return 2;
  }
  const quillo::RegionalSettings settings;
  std::cout << quillo::TapeCsvHeader();
  for (int at = 1; at < argc; at += kFieldsPerLine) {
    const quillo::TapeLine line{argv[at],
                                argv[at + 1],
                                argv[at + 2],
                                argv[at + 4],
                                quillo::TextToNumber(argv[at + 3], "."),
                                quillo::TextToNumber(argv[at + 5], "."),
                                std::string(argv[at + 6]) == "yes",
                                argv[at + 7]};
    std::cout << quillo::TapeCsvRecord(line, settings);
  }
  return 0;
}
