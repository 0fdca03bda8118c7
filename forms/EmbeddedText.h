#pragma once
// Texts set into a sentence: money texts and amounts in the Amount from
// Total window's message line.

#include <QString>

namespace quillo {

// text isolated (FSI ... PDI), so that its own direction changes nothing
// around it: an Arabic currency string would otherwise take the digits and
// the full stop beside it into its right-to-left run, and the sentence
// would read in a garbled order. Its spaces are no-break spaces, so that a
// line is never broken between a currency sign and its number.
//   "ج.م. 10.00-" -> FSI "ج.م." NBSP "10.00-" PDI
QString Embedded(const QString& text);

}  // namespace quillo
