#include "design/core/params.h"

#include <algorithm>
#include <cmath>

#include "analysis/run_end.h"
#include "design/core/is456.h"
#include "host/path.h"
#include "runtime/numbers.h"

namespace kvt::design {

bool parameterFileExists(const std::string& folder, const std::string& name) {
  auto real = host::realPath(folder + name);
  return real.has_value();
}

ParameterFile::ParameterFile(const std::string& folder, const std::string& name,
                             const std::string& form)
    : name_(name) {
  exists_ = parameterFileExists(folder, name);
  if (!exists_)
    throw analysis::InputFault(name + " is missing from the working folder C:\\KVT\\: fill in " +
                               form + " and press its Finish button first");
  lines_ = analysis::RecordLines(folder + name, analysis::Wording::Sentence);
  if (lines_.atEnd())
    throw analysis::InputFault(name + " is empty: fill in " + form +
                               " and press its Finish button first");
}

analysis::RecordLine ParameterFile::next(const std::string& what) {
  return lines_.next(what);
}

namespace {

std::string shown(double v) {
  return runtime::CStr(v);
}

}  // namespace

double number(const analysis::RecordLine& line, std::size_t index, const std::string& what,
              double lo, double hi) {
  line.require(index + 1);
  const double v = line.value(index);
  if (!(v >= lo && v <= hi))
    line.fault(what + " " + shown(v) + " is outside " + shown(lo) + " to " + shown(hi));
  return v;
}

double zeroOrNumber(const analysis::RecordLine& line, std::size_t index, const std::string& what,
                    double lo, double hi, const std::string& none) {
  line.require(index + 1);
  const double v = line.value(index);
  if (!(v == 0 || (v >= lo && v <= hi)))
    line.fault(what + " " + shown(v) + " is neither 0 (" + none + ") nor from " + shown(lo) +
               " to " + shown(hi));
  return v;
}

double positive(const analysis::RecordLine& line, std::size_t index, const std::string& what,
                double hi) {
  line.require(index + 1);
  const double v = line.value(index);
  if (!(v > 0 && v <= hi))
    line.fault(what + " " + shown(v) + " must be above 0 and at most " + shown(hi));
  return v;
}

int wholeNumber(const analysis::RecordLine& line, std::size_t index, const std::string& what,
                int lo, int hi) {
  const double v = number(line, index, what, lo, hi);
  if (v != std::floor(v)) line.fault(what + " " + shown(v) + " is not a whole number");
  return static_cast<int>(v);
}

MaterialGrades gradesAt(const analysis::RecordLine& line, std::size_t fckField,
                        std::size_t fyField) {
  line.require(std::max(fckField, fyField) + 1);
  const MaterialGrades g{line.value(fckField), line.value(fyField)};
  if (!isConcreteGrade(g.fck))
    line.fault("fck " + shown(g.fck) + " N/mm2 is not a grade the design covers (" +
               kConcreteGrades + ")");
  if (!isSteelGrade(g.fy))
    line.fault("fy " + shown(g.fy) + " N/mm2 is not a grade the design covers (" + kSteelGrades +
               ")");
  return g;
}

}  // namespace kvt::design
