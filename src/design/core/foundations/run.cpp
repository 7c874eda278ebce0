#include "design/core/foundations/run.h"

#include "design/core/foundations/footing.h"
#include "design/core/is456.h"
#include "runtime/numbers.h"

namespace kvt::design {

analysis::RunEnd runFoundationDesign(
    const std::string& folder, const std::string& reportName, const std::string& prefix,
    const std::function<void(Report&, analysis::ResultSet&)>& body,
    const std::vector<std::string>& extraFiles) {
  std::vector<std::string> files = extraFiles;
  files.insert(files.begin(), reportName);
  analysis::ResultSet results(folder, files, reportName, analysis::ResultSet::ReportRows::Plain);
  const analysis::RunEnd end = analysis::guardedRun(
      [&] {
        Report report(results.open(reportName));
        body(report, results);
        results.commit();
        return analysis::RunEnd{analysis::RunEnd::Completed, {}};
      },
      prefix);
  if (!results.committed()) results.fail(end.message);
  return end;
}

void requireSteelGrade(const analysis::RecordLine& line, double fy) {
  if (!isSteelGrade(fy))
    line.fault("fy " + runtime::CStr(fy) + " N/mm2 is not a grade the design covers: " +
               kSteelGrades);
}

void requireConcreteGrade(const analysis::RecordLine& line, double fck) {
  if (!isConcreteGrade(fck))
    line.fault("fck " + runtime::CStr(fck) + " N/mm2 is not a grade the design covers: " +
               kConcreteGrades);
}

void depthSearchAtItsLimit(Report& r, double D, const std::string& sought,
                           const std::string& member, const std::string& remedy) {
  r.line("  D = " + withUnit(D, 0, "mm") + ": the search reached its limit. " + sought +
         "; the " + member + " is checked below at this depth");
  r.line("    -> a deeper " + member + " is not the answer here: " + remedy);
}

bool checkBearing(Report& r, const std::string& clause, const std::string& what, double q,
                  double capacity, const std::string& remedy) {
  const bool pass = withinBearing(q, capacity);
  // Where the figures at two places would read as the other verdict, more places show why.
  const int places = pass == (q <= capacity) ? placesToShow(q, "<=", capacity, 2) : 2;
  return r.verdict(clause,
                   what + ": " + withUnit(q, places, "kN/m2") + " <= " +
                       withUnit(capacity, places, "kN/m2"),
                   pass, remedy);
}

}  // namespace kvt::design
