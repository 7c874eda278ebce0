// Format: numbers through display patterns such as "#.00", "0.000", "#,##0.00", "0.00E+00",
// "0%", "## items replaced", with up to three sections separated by ";" ("0.00;(0.00);-").
#pragma once

#include <concepts>
#include <string>
#include <string_view>

namespace runtime {

// Digit placeholders "0" (always written) and "#" (written only when significant), one decimal
// point, "," grouping thousands (or, right before the point, dividing by 1000), "%" (times 100),
// "E+"/"E-"/"e+"/"e-" for an exponent, literal text as it stands, in double quotes or after a
// backslash. The value is first taken to 15 significant digits and then rounded to the
// pattern's decimals with halves away from zero, so 2.675 with "0.00" gives 2.68 although its
// binary value lies just below. Digits past the 15th significant one are written as 0.
// A negative value that rounds to zero is written without its minus sign ("#.00" of -0.001
// gives ".00").
// Named formats: "General Number" (and an empty pattern) give CStr, "Fixed" is "0.00",
// "Standard" "#,##0.00", "Percent" "0.00%", "Scientific" "0.00E+00", "Yes/No", "True/False" and
// "On/Off" name zero and not zero.
std::string Format(double value, std::string_view pattern = {});
// A Single is taken to its 7 significant digits instead.
std::string Format(float value, std::string_view pattern = {});
template <std::integral T>
requires(!std::same_as<T, bool>) std::string Format(T value, std::string_view pattern = {}) {
  return Format(static_cast<double>(value), pattern);
}

// The formatted value right-aligned in `width` columns: blanks in front, never cut.
std::string FormatRight(double value, std::string_view pattern, int width);

// A text that is a number (CDbl accepts it) is formatted as that number; any other text is
// returned as it is.
std::string Format(std::string_view text, std::string_view pattern = {});

}  // namespace runtime
