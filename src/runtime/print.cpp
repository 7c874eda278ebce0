#include "runtime/print.h"

#include "runtime/numbers.h"

namespace runtime {

std::string PrintFormatter::itemText(const PrintItem& item) {
  using K = PrintItem::Kind;
  switch (item.kind) {
    case K::Text:
      return std::string(item.text);
    case K::Number:
      return Str(item.number) + " ";
    case K::Single:
      return Str(static_cast<Single>(item.number)) + " ";
    case K::Whole:
      return Str(item.whole) + " ";
    case K::Boolean:
      return item.whole != 0 ? "True" : "False";
    case K::Null:
      return "Null";
    default:
      return {};
  }
}

void PrintFormatter::text(std::string_view s, std::string& out) {
  out.append(s);
  for (char c : s) column_ = (c == '\r' || c == '\n') ? 1 : column_ + 1;
}

void PrintFormatter::newLine(std::string& out) {
  out += "\r\n";
  column_ = 1;
}

void PrintFormatter::put(const PrintItem& item, std::string& out) {
  using K = PrintItem::Kind;
  switch (item.kind) {
    case K::Semi:
      break;
    case K::Comma: {
      int next = ((column_ - 1) / kZoneWidth + 1) * kZoneWidth + 1;
      text(std::string(next - column_, ' '), out);
      break;
    }
    case K::Tab: {
      if (item.count == 0) {
        put(Comma, out);
        break;
      }
      int target = item.count < 1 ? 1 : item.count;
      if (column_ > target) newLine(out);
      text(std::string(target - column_, ' '), out);
      break;
    }
    case K::Spc:
      if (item.count > 0) text(std::string(item.count, ' '), out);
      break;
    default:
      text(itemText(item), out);
  }
}

void PrintFormatter::print(std::span<const PrintItem> items, std::string& out) {
  for (const PrintItem& item : items) put(item, out);
  if (items.empty() ||
      (items.back().kind != PrintItem::Kind::Semi && items.back().kind != PrintItem::Kind::Comma))
    newLine(out);
}

}  // namespace runtime
