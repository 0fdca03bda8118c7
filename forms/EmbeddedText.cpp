/*
 * Works on a copy, so the caller's text keeps its plain spaces, and closes the isolate it opens.
 */
#include "EmbeddedText.h"

namespace quillo {
namespace {

constexpr QChar kFirstStrongIsolate(0x2068);
constexpr QChar kPopDirectionalIsolate(0x2069);
constexpr QChar kNoBreakSpace(0x00A0);

}  // namespace

QString Embedded(const QString& text) {
  return kFirstStrongIsolate + QString(text).replace(' ', kNoBreakSpace) + kPopDirectionalIsolate;
}

}  // namespace quillo
