#include "frame3d/load_files.h"

#include "app/file_function.h"
#include "frame3d/frame_files.h"
#include "runtime/error.h"
#include "runtime/files.h"

namespace kvt::frame3d {

namespace {

using runtime::OpenMode;
using runtime::ScopedFile;

const runtime::Integer kZero = 0;

}  // namespace

void WriteMemberLoadFiles(const std::string& cclPath, int rows,
                          const std::function<MemberLoadRow(int row)>& row) {
  if (auto bad = FirstUnwritable({cclPath, kMemberLoadFile}))
    runtime::raise(runtime::errPathFileAccess, *bad);
  ScopedFile table(cclPath, OpenMode::Output);
  ScopedFile pairs(kMemberLoadFile, OpenMode::Output);
  for (int r = 1; r <= rows; ++r) {
    const MemberLoadRow loads = row(r);
    for (int k = 1; k <= kLoadComponents; ++k) {
      double v = loads.component[k - 1];
      if (v != 0) runtime::Write(pairs, static_cast<runtime::Integer>(k), v);
    }
    runtime::Write(pairs, kZero, kZero);
    std::string record = runtime::writeNumberText(loads.member);
    for (double v : loads.component) record += "," + runtime::writeNumberText(v);
    runtime::Print(table, record);
  }
  std::string end = "0";
  for (int k = 1; k <= kLoadComponents; ++k) end += ",0";
  runtime::Print(table, end);
}

void ReadMemberLoadFile(const std::string& cclPath,
                        const std::function<void(int row, const MemberLoadRow&)>& take) {
  ScopedFile in(cclPath, OpenMode::Input);
  for (int r = 1;; ++r) {
    std::vector<double> f = recordFields(runtime::LineInput(in));
    if (f.empty() || f[0] == 0) break;
    if (f.size() < kLoadComponents + 1) runtime::raise(runtime::errInputPastEnd);
    MemberLoadRow loads;
    loads.member = f[0];
    for (int k = 1; k <= kLoadComponents; ++k) loads.component[k - 1] = f[k];
    take(r, loads);
  }
}

}  // namespace kvt::frame3d
