#include "analysis/folded_plate_parts.h"

#include "analysis/result_set.h"
#include "analysis/run_end.h"
#include "host/fileops.h"
#include "runtime/error.h"
#include "runtime/files.h"
#include "runtime/numbers.h"

namespace kvt::analysis::folded {

double asWritten(double v) {
  return runtime::Val(runtime::writeNumberText(v));
}

Plate asWritten(const Plate& p) {
  return {asWritten(p.dx), asWritten(p.dy), asWritten(p.m0),    asWritten(p.t),  asWritten(p.area),
          asWritten(p.z),  asWritten(p.w),  asWritten(p.theta), asWritten(p.phi)};
}

void checkPlate(int i, const Plate& p) {
  for (double v : {p.dx, p.dy, p.m0, p.t, p.area, p.z, p.w, p.theta, p.phi})
    if (!std::isfinite(v))
      throw InputFault("PLATE " + std::to_string(i) + " OF ANGLE.CVL (DX " + runtime::CStr(p.dx) +
                       ", DY " + runtime::CStr(p.dy) + ", THICKNESS " + runtime::CStr(p.t) +
                       ") WITH ITS LOADS GIVES A PLATE TABLE THAT IS NOT FINITE: THE PLATE OR "
                       "ITS LOAD IS TOO LARGE");
}

void requireFinite(const std::vector<double>& values, const std::string& what) {
  for (double v : values)
    if (!std::isfinite(v))
      throw InputFault(what + " ARE NOT FINITE NUMBERS: CHECK THE PLATES OF ANGLE.CVL AND THE "
                              "LOADS OF TINPUT2.LOD");
}

void requireFirstStageReport(const std::string& folder) {
  if (!host::fileExists(folder + "FOLDCT.DOC"))
    throw InputFault(
        "FOLDCT.DOC, THE REPORT OF THE FIRST STAGE, IS MISSING: RUN THE FIRST STAGE AGAIN");
}

double readEdgeFlag(RecordLines& condit, int i) {
  const std::string what = "THE EDGE FLAG OF PLATE " + std::to_string(i);
  return static_cast<double>(condit.next(what).whole(0, 0, 1, what));
}

void writeRecord(int file, const std::vector<double>& values) {
  requireFinite(values, "THE RESULTS OF THE PASS");
  std::string line;
  for (std::size_t i = 0; i < values.size(); ++i)
    line += (i ? "," : "") + runtime::writeNumberText(values[i]);
  runtime::Print(file, line);
}

void writePlate(int file, const Plate& p) {
  requireFinite({p.dx, p.dy, p.m0, p.t, p.area, p.z, p.w, p.theta, p.phi}, "THE PLATE TABLE");
  runtime::Write(file, p.dx, p.dy, p.m0, p.t, p.area, p.z, p.w, p.theta, p.phi);
}

std::string readWhole(const std::string& path) {
  const int f = runtime::FreeFile();
  try {
    runtime::Open(path, runtime::OpenMode::Binary, f);
  } catch (const runtime::Error&) {
    return {};
  }
  std::string text(static_cast<std::size_t>(runtime::Lof(f)), '\0');
  if (!text.empty()) runtime::Get(f, 1, text);
  runtime::Close(f);
  return text;
}

void continueRecords(int file, const std::string& kept) {
  runtime::Print(file, kept, runtime::Semi);
  if (!kept.empty() && kept.back() != '\n') runtime::Print(file, "");
}

void appendReportLine(const std::string& path, const std::string& line) noexcept {
  try {
    // The reason is a line of its own even when the report ends in the middle of one.
    const std::string kept = readWhole(path);
    const int f = runtime::FreeFile();
    runtime::Open(path, runtime::OpenMode::Append, f);
    if (!kept.empty() && (kept.size() < 2 || kept.compare(kept.size() - 2, 2, "\r\n") != 0))
      runtime::Print(f, "");
    runtime::Write(f, line);
    runtime::Close(f);
  } catch (...) {
    // The run's status and message still say it.
  }
}

const std::vector<std::string> kSecondStageFiles = {"FOLDCT.DOC", "FOLDED.DT",  "FOLDED.DAT",
                                                    "FOLDED.DT1", "FOLDED.DT6", "FOLDED.DT7",
                                                    "T1.CVL"};

RunEnd runStage(const std::string& folder, bool secondStage,
                const std::vector<std::string>& firstStageFiles,
                const std::function<void()>& readFirstStage,
                const std::function<RunEnd(ResultSet&)>& execute, const std::string& stopPrefix) {
  if (secondStage) {
    const RunEnd refused = guardedRun(
        [&] {
          readFirstStage();
          return RunEnd{RunEnd::Completed, {}};
        },
        "THE SECOND STAGE OF THE FOLDED PLATE STOPPED: ", true);
    if (!refused.completed()) {
      appendReportLine(folder + "FOLDCT.DOC", refused.message);
      return refused;
    }
  }
  ResultSet results(folder, secondStage ? kSecondStageFiles : firstStageFiles, "FOLDCT.DOC");
  const RunEnd end = guardedRun(
      [&] {
        RunEnd outcome = execute(results);
        results.commit();
        return outcome;
      },
      stopPrefix, true);
  if (!results.committed()) results.fail(end.message);
  return end;
}

// No form of the suite writes the plates' geometry: the user must, and is told how.
const char* const kAngleFileByHand =
    "NO FORM OF THE SUITE WRITES ANGLE.CVL, IT IS WRITTEN BY HAND IN C:\\KVT\\ WITH TWO LINES FOR "
    "EACH PLATE: \"PLATE NUMBER, DX, DY, THICKNESS\" IN FEET, THEN \"INCLINATION, ANGLE TO THE "
    "NEXT PLATE\" IN DEGREES";

void readPlateAngles(RecordLines& angle, int i, int n, Plate& pl) {
  angle.rewind();
  while (!angle.atEnd()) {
    RecordLine first = angle.next();
    RecordLine second = angle.next("THE ANGLES OF A PLATE");
    if (std::nearbyint(first.value(0)) != i) continue;
    first.require(4);
    second.require(2);
    pl.dx = first.value(1), pl.dy = first.value(2), pl.t = first.value(3);
    pl.phi = second.value(0), pl.theta = i == n ? 0 : second.value(1);
    const double b = pl.width();
    if (!(b > 0) || !(pl.t > 0))
      first.fault("PLATE " + std::to_string(i) + " HAS WIDTH " + runtime::CStr(b) +
                  " AND THICKNESS " + runtime::CStr(pl.t) + "; BOTH MUST BE ABOVE 0");
    pl.area = b * pl.t;
    pl.z = pl.area * b / 6;
    return;
  }
  throw InputFault("ANGLE.CVL HOLDS NO LINES FOR PLATE " + std::to_string(i) + ": " +
                   kAngleFileByHand);
}

double nextPlateLoad(RecordLines& loads, int i, double q) {
  for (;;) {
    RecordLine l = loads.next("THE LOADS OF PLATE " + std::to_string(i));
    if (l.value(1) == 0) return q;
    q = l.value(1);
  }
}

}  // namespace kvt::analysis::folded
