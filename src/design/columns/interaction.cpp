#include "design/columns/interaction.h"

#include <algorithm>
#include <cmath>

#include "app/file_function.h"

namespace kvt::columns {

namespace {

std::string padLeft(const std::string& text, std::size_t width) {
  return text.size() >= width ? text : std::string(width - text.size(), ' ') + text;
}

std::string eccentricityText(double e) {
  if (std::isinf(e)) return padLeft(e > 0 ? "infinite" : "-infinite", 15);
  return FormatFixed2(e * 1000, 15);
}

}  // namespace

std::string rowText(const InteractionRow& r) {
  return " " + FormatFixed2(r.xu, 15) + " " + FormatFixed2(r.pu, 15) + " " +
         FormatFixed2(r.mu, 15) + " " + eccentricityText(r.e) + " \r\n";
}

std::string biaxialRowText(const InteractionRow& r) {
  return " " + FormatFixed2(r.xu, 15) + " " + FormatFixed2(r.pu, 15) + " " +
         FormatFixed2(r.mu, 15) + "     " + eccentricityText(r.e) + "\r\n";
}

}  // namespace kvt::columns
