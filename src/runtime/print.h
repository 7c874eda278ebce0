// The Print statement's layout, written once for files, picture boxes and the printer: items
// joined by ";" (nothing between) or "," (on to the next 14-column print zone), Tab(n) and
// Spc(n), numbers with a leading blank when not negative and one blank after (" 5 ", "-2.5 "),
// and a line end unless the list ends in ";" or ",". The formatter keeps the column, so a Print
// that ended in ";" goes on where it stopped.
#pragma once

#include <concepts>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "runtime/variant.h"

namespace runtime {

struct PrintItem {
  enum class Kind { Text, Number, Single, Whole, Boolean, Empty, Null, Semi, Comma, Tab, Spc };
  Kind kind = Kind::Empty;
  std::string_view text;  // Text: must outlive the statement
  double number = 0;      // Number and Single
  long long whole = 0;    // Whole (Integer, Long, Byte) and Boolean (-1 or 0)
  int count = 0;          // Tab column (0: next zone) and Spc blanks
};

inline constexpr PrintItem Semi{PrintItem::Kind::Semi, {}, 0, 0, 0};
inline constexpr PrintItem Comma{PrintItem::Kind::Comma, {}, 0, 0, 0};
// Tab(n): to column n (1-based) of this line, or of the next line when already past it.
inline constexpr PrintItem Tab(int column) {
  return {PrintItem::Kind::Tab, {}, 0, 0, column};
}
// Tab without a column: to the next print zone, like ",".
inline constexpr PrintItem Tab() {
  return {PrintItem::Kind::Tab, {}, 0, 0, 0};
}
inline constexpr PrintItem Spc(int blanks) {
  return {PrintItem::Kind::Spc, {}, 0, 0, blanks};
}

// One argument of Print or Write as an item; texts are referred to, not copied.
template <class T>
PrintItem printItem(const T& value) {
  using K = PrintItem::Kind;
  if constexpr (std::is_same_v<T, PrintItem>) {
    return value;
  } else if constexpr (std::is_same_v<T, bool>) {
    return {K::Boolean, {}, 0, value ? -1 : 0, 0};
  } else if constexpr (std::is_same_v<T, char>) {
    return {K::Text, std::string_view(&value, 1), 0, 0, 0};
  } else if constexpr (std::is_same_v<T, Variant>) {
    switch (value.kind()) {
      case Variant::Kind::Empty:
        return {K::Empty, {}, 0, 0, 0};
      case Variant::Kind::Null:
        return {K::Null, {}, 0, 0, 0};
      case Variant::Kind::Boolean:
        return {K::Boolean, {}, 0, value.number() != 0 ? -1 : 0, 0};
      case Variant::Kind::Number:
        return {K::Number, {}, value.number(), 0, 0};
      case Variant::Kind::Text:
        return {K::Text, value.text(), 0, 0, 0};
    }
    return {K::Empty, {}, 0, 0, 0};
  } else if constexpr (std::integral<T>) {
    return {K::Whole, {}, 0, static_cast<long long>(value), 0};
  } else if constexpr (std::is_same_v<T, float>) {
    return {K::Single, {}, value, 0, 0};
  } else if constexpr (std::floating_point<T>) {
    return {K::Number, {}, static_cast<double>(value), 0, 0};
  } else {
    static_assert(std::is_convertible_v<const T&, std::string_view>,
                  "Print and Write take texts, numbers, Booleans and Variants");
    return {K::Text, std::string_view(value), 0, 0, 0};
  }
}

class PrintFormatter {
 public:
  static constexpr int kZoneWidth = 14;

  // A whole Print statement: its items, then CR LF unless the last item is Semi or Comma.
  // Tab to a column already passed starts a new line inside the text.
  void print(std::span<const PrintItem> items, std::string& out);
  // One item, no line end.
  void put(const PrintItem& item, std::string& out);
  void newLine(std::string& out);

  int column() const { return column_; }  // 1-based column of the next character
  void reset() { column_ = 1; }

  // The text Print gives a value item (Str with a blank after for numbers, "True"/"False").
  static std::string itemText(const PrintItem& item);

 private:
  void text(std::string_view s, std::string& out);
  int column_ = 1;
};

}  // namespace runtime
