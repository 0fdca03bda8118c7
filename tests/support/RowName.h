#pragma once
// Names for the rows of a TEST_P table, so that a failing row is reported by
// its input and can be run alone (--gtest_filter='*/07_1e_2'): the row's
// index, then the first 24 bytes of its input with every byte that is no
// ASCII letter or digit as "_". The index keeps rows of alike inputs apart.
//
//   RowName(7, "1e-2") -> "07_1e_2"      RowName(12, "") -> "12_"

#include <cstddef>
#include <string>
#include <string_view>

inline std::string RowName(std::size_t index, std::string_view input) {
  std::string name = (index < 10 ? "0" : "") + std::to_string(index) + "_";
  for (const char c : input.substr(0, 24)) {
    const bool letterOrDigit =
        (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    name += letterOrDigit ? c : '_';
  }
  return name;
}
