// The single member's "Finish" (end moments by statics, the work files of member 1 and the data
// file) and "Open File" (the data file read back).
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "app/engine_launch.h"
#include "app/file_function.h"
#include "app/mod_file_functions.h"
#include "app/save_failure.h"
#include "app/shared_state.h"
#include "frame2d/diagrams/result_files.h"
#include "frame2d/diagrams/single_member.h"
#include "runtime/error.h"
#include "runtime/files.h"
#include "runtime/numbers.h"
#include "runtime/save_together.h"
#include "ui/dialogs.h"

namespace kvt {

namespace {

// The Finish's nine files, each written whole beside its place and all put in place together in
// the working folder's save-together: a Finish that fails half-way, or is killed at any point,
// leaves them all as the last Finish left them, or (killed in the burst) all as this one wrote
// them once the next start has settled it.
class StagedFiles {
 public:
  // A Finish that did not come to commit() gives its files up; nothing here throws, so a
  // failure is told where it happened.
  ~StagedFiles() {
    for (int n : numbers_) runtime::Abandon(n);
  }
  int open(const std::string& target) {
    const int n = runtime::FreeFile();
    runtime::Open(target, runtime::OpenMode::Output, n);
    numbers_.push_back(n);
    return n;
  }
  // The first file that cannot be written out (a full disk) ends the Finish: the others are
  // given up, and the failure names that one.
  void commit() {
    while (!numbers_.empty()) {
      const int n = numbers_.front();
      numbers_.erase(numbers_.begin());
      runtime::Close(n);
    }
    together_.commit();
  }

 private:
  runtime::SaveTogether together_{kWorkingFolder};
  std::vector<int> numbers_;
};

// A number of a text line: a blank before it unless it is negative.
std::string n(double v) {
  return runtime::Str(v);
}

}  // namespace

bool SINGLESTATICMEMBERFRM::endMoments() {
  const FrameModel2D& m = frameModel2D();
  const int s = m.currentMember;
  const double L = memberLength, w = m.memberUdl(s), R = m.memberTriLoad(s);
  const double a = m.memberTriApexDist(s), q1 = m.memberVdlIp(s), q2 = m.memberVdlTp(s);
  const double MA = m.memberMomentIp(s), MB = m.memberMomentTp(s);
  const std::pair<double, double> points[] = {{m.memberP1(s), m.memberP1Dist(s)},
                                              {m.memberP2(s), m.memberP2Dist(s)},
                                              {m.memberP5(s), m.memberP5Dist(s)},
                                              {m.memberP6(s), m.memberP6Dist(s)},
                                              {m.memberP7(s), m.memberP7Dist(s)}};
  Integer& cantilever = shared().memberDiagramRequest.cantileverMember;
  const int kind = static_cast<int>(supportKind);
  if (kind == 1) {
    cantilever = -1;
    // The moment of every load across the member about the fixed end; the truncated lever arms
    // are those the results have always carried.
    double Mc = w * L * L / 2;
    for (auto [P, x] : points) Mc = Mc + P * x;
    Mc = Mc + 0.166 * q1 * L * L + 0.333 * q2 * L * L + (R * a / 2) * 0.666666666 * a +
         (a + 0.333333333 * (L - a)) * R * (L - a) / 2;
    // The couples are clockwise positive, as the plane analysis takes them: one at the free tip
    // stays in the member all along; one at the wall goes into the wall.
    endMomentIp = -Mc - MB;
    endMomentTp = MB;
    return true;
  }
  if (kind < 2 || kind > 4) return false;
  cantilever = 0;
  if (kind == 2) {
    endMomentIp = MA;
    endMomentTp = MB;
    return true;
  }
  // Fixed-end moments of the member fixed at both ends.
  const double L2 = L * L, b = L - a;
  double FA = w * L2 / 12, FB = w * L2 / 12;
  for (auto [P, x] : points) {
    FA = FA + runtime::divide(P * x * (L - x) * (L - x), L2);
    FB = FB + runtime::divide(P * x * x * (L - x), L2);
  }
  FA = FA + q1 * L2 / 20 + q2 * L2 / 30;
  FB = FB + q1 * L2 / 30 + q2 * L2 / 20;
  const double triangle = runtime::divide(R * L / 2, 30 * L2);
  FA = FA + triangle * (3 * b * b * (b + 4 * a) + 2 * a * a * (4 * b + a));
  FB = FB + triangle * (2 * b * b * (b + 4 * a) + 3 * a * a * (4 * b + a));
  // A couple at a fixed end goes into the support. At the propped end the member's end moment
  // is the couple there (clockwise positive): the change from the fixed-end moment is carried
  // over by half, in the same sense, to the fixed end.
  if (kind == 3) {
    endMomentIp = -FA;
    endMomentTp = FB;
  } else {
    endMomentIp = -FA + (MB - FB) / 2;
    endMomentTp = MB;
  }
  return true;
}

void SINGLESTATICMEMBERFRM::prepareFileDialog() {
  CommonDialog1.InitDir = R"(C:\KVT\QUBREN\)";
  CommonDialog1.CancelError = true;
  CommonDialog1.DialogTitle = "open file";
  CommonDialog1.DefaultExt = "ssm";
  CommonDialog1.FileName = "*.ssm";
  CommonDialog1.Filter.clear();
}

void SINGLESTATICMEMBERFRM::Command3_Click() {
  FrameModel2D& m = frameModel2D();
  const int s = m.currentMember;
  const double b = m.memberWidth(s), d = m.memberDepth(s);
  const double A = d * b;
  endMoments();
  ui::MsgBox("Save Data File Name");
  prepareFileDialog();
  CommonDialog1.ShowSave();
  const std::string opened = ssmFilePath;
  ssmFilePath = CommonDialog1.FileName;
  // A cancelled dialog leaves its pattern: nothing is saved, as nothing was chosen.
  if (ssmFilePath.find_first_of("*?") != std::string::npos) return;
  if (!confirmReplacingFile(ssmFilePath, opened, "A member", "this member")) {
    ssmFilePath = opened;
    return;
  }

  // Written whole beside their files and put in place together; a failure (a full disk) is
  // told with the file and why, and every file stays as it was.
  const bool saved = saveOrTell(ssmFilePath, [&] {
    StagedFiles files;
    const int ele = files.open(R"(C:\KVT\ELE.DAT)"), ele1 = files.open(R"(C:\KVT\ELE1.DAT)"),
              tri = files.open(R"(C:\KVT\TRI.CVL)"), fac = files.open(R"(C:\KVT\LOAD.FAC)"),
              ssm = files.open(ssmFilePath), tinput1 = files.open(R"(c:\KVT\tinput1.dat)"),
              disp = files.open(R"(C:\KVT\DISP.CVL)"), input = files.open(R"(C:\KVT\INPUT.DOC)"),
              fix = files.open(R"(C:\KVT\MOMENT.FIX)");
    momentOfInertia = b * std::pow(d, 3) / 12;

    // Member 1's end forces, then the closing record of member 0.
    runtime::Print(ele, " 1, 0," + n(endMomentIp) + "," + n(endMomentTp) + ",");
    runtime::Write(ele, A, memberLength, elasticModulus, 0);
    runtime::Print(ele, "0,0,0,0,");
    runtime::Write(ele, 0, 0, 0, 0);
    // Its loads across the member, the width in millimetres last.
    runtime::Print(ele1, n(m.memberUdl(s)) + "," + n(m.memberP1(s)) + "," + n(m.memberP2(s)) + "," +
                             n(m.memberP5(s)) + ",");
    runtime::Print(ele1, n(m.memberP6(s)) + "," + n(m.memberP7(s)) + "," + n(m.memberP1Dist(s)) +
                             "," + n(m.memberP2Dist(s)) + ",");
    runtime::Print(ele1, n(m.memberP5Dist(s)) + "," + n(m.memberP6Dist(s)) + "," +
                             n(m.memberP7Dist(s)) + "," + n(m.memberVdlIp(s)) + ",");
    runtime::Print(ele1, n(m.memberVdlTp(s)) + "," + n(m.memberWidth(s) * 1000));
    runtime::Write(tri, m.memberTriLoad(s), m.memberTriApexDist(s));
    runtime::Write(fac, loadOptionCode, loadFactor);
    // The data file.
    runtime::Write(ssm, supportKind, A, memberLength, elasticModulus, 0, scaleFactor);
    runtime::Write(ssm, m.memberWidth(s), m.memberDepth(s), m.load(1, s), m.load(2, s),
                   m.load(3, s),
                   m.load(4, s), m.load(5, s), m.load(6, s), m.load(7, s), m.load(8, s),
                   m.load(9, s), m.load(10, s), m.load(11, s), m.load(12, s), m.load(13, s),
                   m.load(14, s), m.load(15, s), m.load(16, s), m.load(17, s), m.load(18, s),
                   m.load(19, s), m.load(20, s), m.load(21, s));
    runtime::Write(ssm, loadOptionCode, loadFactor);
    // The member table of a one-member model.
    runtime::Write(tinput1, 1);
    runtime::Write(tinput1, 1, m.memberIp(s), m.memberTp(s), 0, 0, m.memberWidth(s),
                   m.memberDepth(s));
    runtime::Write(tinput1, 0, 0, 0, 0, 0, 0, 0);
    runtime::Write(disp, 6, 1, 1);
    runtime::Write(fix, 0, endMomentIp);
    // The run input: the member list closed by member 0, then the member with its loads.
    const std::string rest = FormatWhole(1, 3) + " " + FormatWhole(2, 3) + " " + FormatWhole(3, 3) +
                             " " + FormatWhole(4, 3) + " " + FormatWhole(5, 3) + " " +
                             FormatWhole(6, 3) + " " + FormatFixed2(memberLength, 8) + " " +
                             FormatFixed2(0, 8) + " " + FormatFixed4(A, 6) + " " +
                             FormatFixed10(momentOfInertia, 15);
    const std::string memberLine = FormatWhole(1, 3) + " " + rest, closing = "  0 " + rest;
    runtime::Print(input, memberLine);
    runtime::Print(input, closing);
    runtime::Print(input, memberLine);
    runtime::Write(input, m.load(1, s), m.load(2, s), m.load(3, s), m.load(4, s), m.load(5, s),
                   m.load(6, s), m.load(7, s), m.load(8, s), m.load(9, s), m.load(10, s),
                   m.load(11, s), m.load(12, s), m.load(13, s), m.load(14, s), m.load(15, s),
                   m.load(16, s), m.load(17, s), m.load(18, s), m.load(19, s), m.load(20, s),
                   m.load(21, s), m.memberWidth(s) * 1000);
    runtime::Print(input, closing);
    runtime::Write(input, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    files.commit();
  });
  lastSaveFailed = !saved;
  if (!saved) return;

  shared().propertyTableRequest.editingExisting = false;
  Command5.setEnabled(true);
  Command7.setEnabled(true);
}

void SINGLESTATICMEMBERFRM::Command4_Click() {
  // A member whose last save failed is held nowhere else: another takes its place only as the
  // user says, as at the close.
  if (lastSaveFailed &&
      ui::MsgBox("The last save of this member failed, so the member is not saved. Open another "
                 "all the same, losing this one?",
                 ui::vbYesNo + ui::vbDefaultButton2) != ui::vbYes)
    return;
  Cls();
  Command1.setEnabled(false);
  Combo1.setEnabled(false);
  shared().memberDiagramRequest.cantileverMember = 0;
  ui::MsgBox("Give Data File Name");
  prepareFileDialog();
  CommonDialog1.ShowOpen();
  ssmFilePath = CommonDialog1.FileName;

  // A name that names no file reads nothing: the member held is drawn again, and another file
  // may be opened.
  if (toldNotThere(ssmFilePath, "The member held was kept as it was.")) {
    const int kind = static_cast<int>(supportKind);
    if (supportKind == kind && kind >= 1 && kind <= 4) drawSupports(kind);
    return;
  }
  if (FileExists(ssmFilePath)) {
    // The whole file is read before anything of it is taken: a short or wrong file leaves
    // the member as it was.
    std::vector<double> r1, r2, r3;
    bool complete = false;
    try {
      frame2d::RecordReader file(ssmFilePath);
      r1 = file.next(6), r2 = file.next(23), r3 = file.next(2);
      const int kind = static_cast<int>(r1[0]);
      complete = !(r1[0] == kind && kind >= 1 && kind <= 4) || r1[2] > 0;
    } catch (const runtime::Error&) {
    }
    if (!complete) {
      ui::MsgBox("The file " + ssmFilePath +
                 " is not a complete single member data file: nothing was taken from it.");
      const int kind = static_cast<int>(supportKind);
      if (supportKind == kind && kind >= 1 && kind <= 4) drawSupports(kind);
      return;
    }
    FrameModel2D& m = frameModel2D();
    const int s = m.currentMember;
    supportKind = r1[0];
    memberLength = r1[2];
    elasticModulus = r1[3];
    scaleFactor = r1[5];
    m.memberWidth(s) = r2[0];
    m.memberDepth(s) = r2[1];
    for (int k = 1; k <= FrameModel2D::loadCount; ++k) m.load(k, s) = r2[1 + k];
    loadOptionCode = r3[0];
    loadFactor = r3[1];
    lastSaveFailed = false;  // the member held is now the one read, which its file keeps
  }
  const int kind = static_cast<int>(supportKind);
  if (supportKind == kind && kind >= 1 && kind <= 4) {
    Cls();
    drawSupports(kind);
    if (kind == 1) shared().memberDiagramRequest.cantileverMember = -1;
  }
  Command4.setEnabled(false);
  Command7.setEnabled(false);
}

}  // namespace kvt
