#pragma once
// JSON objects written straight into a text buffer, one member at a time,
// with no tree per object: quillo-calc writes a million of them a second.

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "RegionalSettings.h"

namespace quillo {

class JsonWriter {
 public:
  // Writes into text, which must outlive the writer.
  explicit JsonWriter(std::string& text);

  void BeginObject();
  // "}" and, at the outermost object, "\n".
  void EndObject();
  // A member whose value is an object: Begin, then its members, then EndObject.
  void BeginObject(std::string_view key);

  // A member whose value is an array of objects: BeginArray, then for each
  // element BeginElement, its members and EndObject, then EndArray.
  void BeginArray(std::string_view key);
  void BeginElement();
  void EndArray();
  // A string member, escaped as nlohmann-json escapes it: UTF-8 kept, invalid
  // UTF-8 replaced by U+FFFD, never failing.
  void String(std::string_view key, std::string_view value);
  void Number(std::string_view key, long value);
  void Null(std::string_view key);
  // The money text of value and, under key + "_value", its plain number
  // with "." as the decimal separator.
  void Money(std::string_view key, long double value, const RegionalSettings& settings);
  // An amount as one types it (digits, decimalSeparator, the shown
  // decimals, no grouping) and, under key + "_value", the same with ".".
  void Amount(std::string_view key, std::string_view amount, std::string_view decimalSeparator);

 private:
  // ,"key suffix": (no comma before an object's first member).
  void Key(std::string_view key, std::string_view suffix = {});

  using Json = nlohmann::json;
  std::string& text_;
  // The string being escaped; assigned, never rebuilt, so its capacity stays.
  Json scratch_;
  nlohmann::detail::serializer<Json> serializer_;
  int depth_ = 0;
  bool first_ = true;
};

}  // namespace quillo
