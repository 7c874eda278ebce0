#include "frame3d/load_files.h"

#include <stdexcept>
#include <utility>
#include <vector>

#include "analysis/record_lines.h"
#include "analysis/result_set.h"
#include "analysis/space_input.h"
#include "app/engine_launch.h"
#include "app/file_function.h"
#include "frame3d/frame_files.h"
#include "host/unwritable.h"
#include "runtime/error.h"
#include "runtime/files.h"
#include "runtime/save_together.h"
#include "runtime/text.h"

namespace kvt::frame3d {

namespace {

using runtime::OpenMode;
using runtime::ScopedFile;

}  // namespace

void WriteMemberLoadFiles(const std::string& cclPath, int rows,
                          const std::function<MemberLoadRow(int row)>& row) {
  const std::string loadSet = std::string(R"(C:\KVT\)") + analysis::kLoadSetFile;
  if (auto bad = FirstUnwritable({cclPath, kMemberLoadFile, loadSet}))
    runtime::raise(runtime::errPathFileAccess, *bad);
  ClearLeftTemporaries();
  // The files are made in full first and then put in place together: a failure leaves them as
  // they were, never one new and one old or any half written.
  std::string table, pairs;
  for (int r = 1; r <= rows; ++r) {
    const MemberLoadRow loads = row(r);
    for (int k = 1; k <= kLoadComponents; ++k) {
      const double v = loads.component[k - 1];
      if (v != 0) pairs += std::to_string(k) + "," + runtime::writeNumberText(v) + "\r\n";
    }
    pairs += "0,0\r\n";
    table += runtime::writeNumberText(loads.member);
    for (double v : loads.component) table += "," + runtime::writeNumberText(v);
    table += "\r\n";
  }
  table += "0";
  for (int k = 1; k <= kLoadComponents; ++k) table += ",0";
  table += "\r\n";
  // The loads name the frame they were given for: the base name of their table.
  std::string base = cclPath;
  if (base.size() >= 4 && runtime::UCase(base.substr(base.size() - 4)) == ".CCL")
    base.resize(base.size() - 4);
  // A crash while they are put in place leaves them all as they were or all as saved (settled at
  // the next start, save or run).
  runtime::SaveTogether together(kWorkingFolder);
  for (const auto& [path, bytes] : std::vector<std::pair<std::string, std::string>>{
           {cclPath, table}, {kMemberLoadFile, pairs}, {loadSet, base + "\r\n"}})
    try {
      runtime::SaveWholeFile(path, bytes);
    } catch (const runtime::Error& e) {
      // Which file, and why (a full disk, most often).
      throw std::runtime_error(path.substr(path.find_last_of('\\') + 1) + " could not be written (" +
                               host::whyNotWritten(path, e) + ")");
    }
  together.commit();
}

std::string WhyLoadsNotSaved(const std::exception& e) {
  const auto* error = dynamic_cast<const runtime::Error*>(&e);
  if (error && error->number() == runtime::errPathFileAccess)
    return error->description() + " cannot be written: " + WhyUnwritable(error->description());
  return e.what();
}

void ReadMemberLoadFile(const std::string& cclPath,
                        const std::function<void(int row, const MemberLoadRow&)>& take) {
  ScopedFile in(cclPath, OpenMode::Input);
  for (int r = 1;; ++r) {
    if (runtime::Eof(in))
      runtime::raise(runtime::errInputPastEnd,
                     cclPath + " ends at line " + std::to_string(r) +
                         " before its end record (a record of 35 zeros)");
    std::vector<double> f = recordFields(runtime::LineInput(in));
    if (f.empty() || f[0] == 0) break;
    if (f.size() < kLoadComponents + 1)
      runtime::raise(runtime::errInputPastEnd,
                     cclPath + " line " + std::to_string(r) + " holds " +
                         analysis::counted(std::ssize(f), "value", "values") +
                         " where 35 are needed");
    MemberLoadRow loads;
    loads.member = f[0];
    for (int k = 1; k <= kLoadComponents; ++k) loads.component[k - 1] = f[k];
    take(r, loads);
  }
}

}  // namespace kvt::frame3d
