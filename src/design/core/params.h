// The parameter files that the element programs' input forms write into the working folder,
// read record by record. A file that is missing or empty is bad input telling the user which form
// to fill; a value outside what the design covers is refused naming the file, line and value.
#pragma once

#include <string>

#include "analysis/record_lines.h"

namespace kvt::design {

class ParameterFile {
 public:
  // `folder` ends in a backslash; `form` says where the user fills the file in, for the message
  // when it is missing ("the slab form (Rectangular)").
  ParameterFile(const std::string& folder, const std::string& name, const std::string& form);

  bool exists() const { return exists_; }
  const std::string& name() const { return name_; }
  bool atEnd() const { return lines_.atEnd(); }
  // The next record; `what` says what it should hold, for the message when the file ends.
  analysis::RecordLine next(const std::string& what);
  std::size_t position() const { return lines_.position(); }

 private:
  std::string name_;
  bool exists_ = false;
  analysis::RecordLines lines_;
};

// Runs `read` (a reader of the analysis' files, which words its faults in capitals as the frame
// reports are written) with its faults in the sentence case of the design reports.
template <class Read>
auto readInSentenceCase(Read&& read) -> decltype(read()) {
  try {
    return read();
  } catch (const analysis::InputFault& e) {
    throw analysis::InputFault(analysis::sentenceCase(e.what()));
  }
}

// Whether a parameter file of that name is in the folder (whatever the case of its name).
bool parameterFileExists(const std::string& folder, const std::string& name);

// Field `index` of `line` as a number from `lo` to `hi` (inclusive); `what` names it with its
// unit ("the span Lx in m"). Anything else is refused with the line and the value.
double number(const analysis::RecordLine& line, std::size_t index, const std::string& what,
              double lo, double hi);
// The same where 0 stands for "none" (`none` says what: "no gallery"): 0, or from `lo` (above 0)
// to `hi`. A value between is nothing that can be built, only a slip that the design would turn
// into an edge on a face, and is refused.
double zeroOrNumber(const analysis::RecordLine& line, std::size_t index, const std::string& what,
                    double lo, double hi, const std::string& none);
// The same for a value that must be above `lo` (a span, a depth, a load that divides).
double positive(const analysis::RecordLine& line, std::size_t index, const std::string& what,
                double hi);
// A whole number from `lo` to `hi`: a fraction is refused, never rounded.
int wholeNumber(const analysis::RecordLine& line, std::size_t index, const std::string& what,
                int lo, int hi);

// Fields `fckField` and `fyField` of `line` as grades the design covers (fck M15 to M50, fy 250,
// 415 or 500 N/mm2); any other grade is refused naming the line and the value.
struct MaterialGrades {
  double fck = 0, fy = 0;
};
MaterialGrades gradesAt(const analysis::RecordLine& line, std::size_t fckField,
                        std::size_t fyField);

}  // namespace kvt::design
