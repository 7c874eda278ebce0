// The few Variant values that record files carry: Empty, Null, Boolean, number and text.
#pragma once

#include <string>
#include <utility>

namespace runtime {

class Variant {
 public:
  enum class Kind { Empty, Null, Boolean, Number, Text };

  Variant() = default;
  Variant(bool value) : kind_(Kind::Boolean), number_(value ? -1 : 0) {}
  Variant(double value) : kind_(Kind::Number), number_(value) {}
  Variant(int value) : kind_(Kind::Number), number_(value) {}
  Variant(std::string value) : kind_(Kind::Text), text_(std::move(value)) {}
  Variant(const char* value) : kind_(Kind::Text), text_(value) {}
  static Variant null() {
    Variant v;
    v.kind_ = Kind::Null;
    return v;
  }

  Kind kind() const { return kind_; }
  bool isEmpty() const { return kind_ == Kind::Empty; }
  bool isNull() const { return kind_ == Kind::Null; }
  // Booleans are -1 (true) and 0 as numbers.
  double number() const { return number_; }
  const std::string& text() const { return text_; }

  bool operator==(const Variant&) const = default;

 private:
  Kind kind_ = Kind::Empty;
  double number_ = 0;
  std::string text_;
};

inline const Variant Empty{};
inline const Variant Null = Variant::null();

}  // namespace runtime
