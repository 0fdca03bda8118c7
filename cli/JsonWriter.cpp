/*
 * Appends JSON to the caller's buffer as each call comes, keeping only a nesting depth and one
 * comma flag. Opening an object or array sets first_; writing a key or closing clears it, so the
 * next sibling gets its comma. Begin and End calls must pair, because reaching depth 0 is what
 * ends the line.
 */
#include "JsonWriter.h"

#include "MoneyText.h"
#include "PlainNumber.h"

namespace quillo {

JsonWriter::JsonWriter(std::string& text)
    : text_(text),
      scratch_(std::string()),
      serializer_(nlohmann::detail::output_adapter<char>(text), ' ',
                  Json::error_handler_t::replace) {}

void JsonWriter::BeginObject() {
  text_ += '{';
  ++depth_;
  first_ = true;
}

void JsonWriter::BeginObject(std::string_view key) {
  Key(key);
  BeginObject();
}

void JsonWriter::EndObject() {
  text_ += '}';
  first_ = false;
  if (--depth_ == 0) {
    text_ += '\n';
  }
}

void JsonWriter::BeginArray(std::string_view key) {
  Key(key);
  text_ += '[';
  ++depth_;
  first_ = true;
}

void JsonWriter::BeginElement() {
  if (!first_) {
    text_ += ',';
  }
  BeginObject();
}

void JsonWriter::EndArray() {
  text_ += ']';
  --depth_;
  first_ = false;
}

// Key and suffix are written unescaped, so they must hold no quotes, backslashes or controls.
void JsonWriter::Key(std::string_view key, std::string_view suffix) {
  if (!first_) {
    text_ += ',';
  }
  first_ = false;
  text_ += '"';
  text_ += key;
  text_ += suffix;
  text_ += "\":";
}

void JsonWriter::String(std::string_view key, std::string_view value) {
  Key(key);
  // scratch_ must stay a JSON string: get_ref throws on another type.
  scratch_.get_ref<std::string&>().assign(value);
  serializer_.dump(scratch_, false, false, 0);
}

void JsonWriter::Number(std::string_view key, long value) {
  Key(key);
  text_ += std::to_string(value);
}

void JsonWriter::Null(std::string_view key) {
  Key(key);
  text_ += "null";
}

void JsonWriter::Money(std::string_view key, long double value, const RegionalSettings& settings) {
  Key(key);
  std::string& money = scratch_.get_ref<std::string&>();
  money.clear();
  AppendMoneyText(value, settings, money);
  serializer_.dump(scratch_, false, false, 0);
  Key(key, "_value");
  text_ += '"';
  AppendPlainDigits(value, settings, ".", text_);
  text_ += '"';
}

// With "," as separator, "1234,50" gets the value "1234.50". An empty separator would be found at
// position 0 and put a "." in front, hence the check.
void JsonWriter::Amount(std::string_view key, std::string_view amount,
                        std::string_view decimalSeparator) {
  String(key, amount);
  Key(key, "_value");
  text_ += '"';
  const std::size_t separator =
      decimalSeparator.empty() ? std::string_view::npos : amount.find(decimalSeparator);
  if (separator == std::string_view::npos) {
    text_ += amount;
  } else {
    text_ += amount.substr(0, separator);
    text_ += '.';
    text_ += amount.substr(separator + decimalSeparator.size());
  }
  text_ += '"';
}

}  // namespace quillo
