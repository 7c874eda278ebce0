// The check of a calculator's inputs: a value its formulas cannot take is named by the caption
// of its box, and the box takes the focus, before anything is worked out, so that no result box
// ever shows a number that is not finite and the user knows which box to change.
//
// The one reading of a box that holds a decimal number is `boxNumber` / `readBox` below: every
// box of the suite that takes a decimal goes through it, so "0,9", "1O.5", "6m" or "abc" is
// refused by the name of its box, quoting what was typed, wherever it is typed.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ui {

class TextBox;

// What a value must be for a calculation to take it.
enum class Need {
  AboveZero,   // a size, a count, a strength, a divisor
  ZeroOrMore,  // a length or a load that may be nil
  AnySign,     // an eccentricity, a moment
  NotZero,     // a factor: a negative one may serve, 0 would silently remove what it scales
};

// Why `value` cannot be taken from the box captioned `caption`; empty when it can. Every value
// must be finite and below 100000000000 in size (twelve digits and more are a typing slip), and
// 0 or at least 1E-307 in size: below the smallest normal double a number is a slip too, and
// would be written back as 9.99988867182683E-321 for an engine to divide by.
std::string valueProblem(double value, const std::string& caption, Need need);
// True for a value that is not 0 and below 1E-307 in size.
bool farTooSmall(double value);

// True when the value, read from the box, serves; otherwise its problem is shown, the box takes
// the focus (when it can) and false. A box whose text is not wholly a number is refused as
// typed (numberProblem), whatever was read from it.
bool valueServes(double value, TextBox& box, const std::string& caption,
                 Need need = Need::AboveZero);
// The same where the focus is to stay where it is (a check made while the user types).
bool valueServes(double value, const std::string& caption, Need need = Need::AboveZero);

// The strict reading of a text as one decimal number: blanks around it aside, the whole text is
// a sign, digits with at most one point, and an exponent (E or D) -- "12", "-0.5", ".5",
// "2.5E+3". A comma ("0,9", "1,500"), a letter ("1O.5", "6m", "l2"), "&H..", "." or "-" alone
// is no number: nullopt. A number beyond what a double holds ("1E400") reads as an infinity
// of its sign, which valueProblem calls far too large; one too small for it ("1E-400") reads as
// the smallest double of its sign, which valueProblem calls far too small.
std::optional<double> boxNumber(std::string_view text);

// How an empty (or all-blank) box is read.
enum class Blank {
  Refused,  // "<caption> is empty"
  Zero,     // nothing given: 0 (a load that may be nil), then checked as 0 by `need`
};

// Why the text typed into the box captioned `caption` cannot be taken as a value `need` takes;
// empty when it can. The message names the box and quotes what was typed; an empty box or a
// text that is no number is asked for again as `wanted` ("please write <wanted>.").
std::string numberProblem(std::string_view text, const std::string& caption, Need need,
                          Blank blank = Blank::Refused, const std::string& wanted = "a value");

// Reads the box strictly: true and `value` set when its text serves; otherwise its problem is
// shown, the box takes the focus (when it can), `value` is left alone, and false.
bool readBox(TextBox& box, const std::string& caption, double& value,
             Need need = Need::AboveZero, Blank blank = Blank::Refused,
             const std::string& wanted = "a value");
// The same without moving the focus (a check made while the user types or leaves a box).
bool readText(std::string_view text, const std::string& caption, double& value,
              Need need = Need::AboveZero, Blank blank = Blank::Refused,
              const std::string& wanted = "a value");

// The strict reading of a text as a whole number: a number boxNumber reads whose value is whole
// ("12", " 3 ", "2.0"); "1O", "1,2", "1abc", "1.4", "9o" or "1E400" is none: nullopt.
std::optional<double> wholeNumber(std::string_view text);

// Why the text typed into the box (or prompt) captioned `caption` cannot be taken as a whole
// number from lo to hi; empty when it can. The message names the box, quotes what was typed and
// asks for a whole number from lo to hi. An empty text is refused, or read as 0 (Blank::Zero).
std::string wholeProblem(std::string_view text, const std::string& caption, double lo, double hi,
                         Blank blank = Blank::Refused);

// Reads the box strictly as a whole number from lo to hi: true and `value` set when it serves;
// otherwise its problem is shown, the box takes the focus (when it can), `value` is left alone,
// and false.
bool readWholeBox(TextBox& box, const std::string& caption, double& value, double lo, double hi,
                  Blank blank = Blank::Refused);
// The same without moving the focus.
bool readWholeText(std::string_view text, const std::string& caption, double& value, double lo,
                   double hi, Blank blank = Blank::Refused);

// A prompt (an input box) answered with a number, read as strictly as a box: an answer that is
// not one the need takes is refused, naming the prompt by `caption` and quoting what was typed,
// and the prompt is asked again. Cancel, or an empty answer, gives nothing without a word: the
// user chose not to answer.
std::optional<double> InputValue(const std::string& prompt, const std::string& caption, Need need,
                                 const std::string& title = {});
// The same for a whole number from lo to hi (a member, a count).
std::optional<double> InputWhole(const std::string& prompt, const std::string& caption, double lo,
                                 double hi, const std::string& title = {});
// The same for any whole number, where the caller names the ones it can take.
std::optional<double> InputWhole(const std::string& prompt, const std::string& caption,
                                 const std::string& title);

// What names a box to the user where no caption is given for it: the label on its row to its
// left, else the heading above its column, else the box's name.
std::string labelOf(const TextBox& box);

// The focus into the box when it can take it (a refusal points at the box to change).
void focusIfAble(TextBox& box);

}  // namespace ui
