#include "BidiText.h"

#include <vector>

#include "Utf8.h"

namespace quillo {
namespace {

constexpr char32_t kPopDirectionalFormatting = 0x202C;
constexpr char32_t kPopDirectionalIsolate = 0x2069;

bool OpensEmbedding(char32_t c) { return c >= 0x202A && c <= 0x202E && c != 0x202C; }
bool OpensIsolate(char32_t c) { return c >= 0x2066 && c <= 0x2068; }

}  // namespace

std::string WithBidiClosed(std::string_view text) {
  // The pops still owed, innermost last.
  std::vector<char32_t> open;
  for (const char32_t c : CodePoints(text)) {
    if (OpensEmbedding(c)) {
      open.push_back(kPopDirectionalFormatting);
    } else if (OpensIsolate(c)) {
      open.push_back(kPopDirectionalIsolate);
    } else if (c == kPopDirectionalFormatting) {
      // Ends the innermost embedding, unless an isolate is innermost.
      if (!open.empty() && open.back() == kPopDirectionalFormatting) open.pop_back();
    } else if (c == kPopDirectionalIsolate) {
      // Ends the innermost open isolate and every embedding inside it.
      for (auto it = open.rbegin(); it != open.rend(); ++it) {
        if (*it == kPopDirectionalIsolate) {
          open.erase(std::next(it).base(), open.end());
          break;
        }
      }
    }
  }
  std::string closed(text);
  for (auto it = open.rbegin(); it != open.rend(); ++it) {
    closed += *it == kPopDirectionalIsolate ? "\u2069" : "\u202C";
  }
  return closed;
}

}  // namespace quillo
