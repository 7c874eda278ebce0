// The space-frame analysis against closed forms: cantilevers in every direction and a one-bay
// frame whose reactions must balance its loads; the FRAME3D engine leaves the same files.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <sys/wait.h>

#include "analysis/forms/space_frame_form.h"
#include "analysis/record_lines.h"
#include "analysis/space_frame.h"
#include "app/program_list.h"
#include "host/process.h"
#include "space_fixture.h"
#include "app/suite.h"

namespace kvt {
namespace {

using analysis::RunEnd;
using testing::records;
using testing::SpaceFrame;

constexpr double E = 2e7, G = 8e6, A = 0.06, I1 = 2e-4, I2 = 5e-4, J = 3e-4;

// Displacement of each free freedom, by its number.
std::map<int, double> displacements(const host::TempDrive& drive) {
  std::map<int, double> d;
  for (const auto& r : records(drive.read("C:\\KVT\\DISPL.DAT"))) d[static_cast<int>(r[0])] = r[1];
  return d;
}

// One load value at the terminal end of a cantilever 4 m long along +X: the tip moves and turns
// by the closed forms; a moment about +X turns the tip positively about X.
TEST(SpaceFrameAnalysis, CantileverTipMovesByTheClosedForms) {
  const double L = 4, P = 10;
  const double L3 = L * L * L, L2 = L * L;
  struct Case {
    const char* what;
    int loadValue;
    std::map<int, double> expected;  // freedom: displacement; the others stay 0
  } cases[] = {
      {"force along Z bends about local y (I1)", 28,
       {{6, P * L3 / (3 * E * I1)}, {2, -P * L2 / (2 * E * I1)}}},
      {"force along Y bends about local z (I2)", 27,
       {{5, P * L3 / (3 * E * I2)}, {3, P * L2 / (2 * E * I2)}}},
      {"force along X stretches", 26, {{4, P * L / (E * A)}}},
      {"moment about X twists", 32, {{1, P * L / (G * J)}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    host::TempDrive drive;
    SpaceFrame frame;
    frame.add(0, 1, {L, 0, 0}).loads[c.loadValue] = P;
    frame.write(drive);
    ASSERT_EQ(analysis::runSpaceFrame().status, RunEnd::Completed);
    const auto d = displacements(drive);
    ASSERT_EQ(d.size(), 6u);
    for (const auto& [n, value] : d) {
      const double expected = c.expected.count(n) ? c.expected.at(n) : 0.0;
      EXPECT_NEAR(value, expected, 1e-12 + 1e-9 * std::abs(expected)) << "freedom " << n;
    }
  }
}

// Members that are not along X: local y stays horizontal, and a vertical member takes global Y
// as its local y.
TEST(SpaceFrameAnalysis, SkewAndVerticalCantileversBendAboutTheirOwnAxes) {
  const double P = 10;
  struct Case {
    const char* what;
    Eigen::Vector3d proj;
    Eigen::Vector3d load;
    Eigen::Vector3d expected;  // tip translation
  } cases[] = {
      {"vertical, pushed along X: I1", {0, 0, 4}, {P, 0, 0}, {P * 64 / (3 * E * I1), 0, 0}},
      {"vertical, pushed along Y: I2", {0, 0, 4}, {0, P, 0}, {0, P * 64 / (3 * E * I2), 0}},
      {"along -X, pushed down: I1", {-4, 0, 0}, {0, 0, -P}, {0, 0, -P * 64 / (3 * E * I1)}},
      // Along (2, 3, 6), 7 m, pushed along its horizontal local y = (-3, 2, 0) / sqrt(13).
      {"skew, pushed along local y: I2",
       {2, 3, 6},
       Eigen::Vector3d(-3, 2, 0) * P / std::sqrt(13.0),
       Eigen::Vector3d(-3, 2, 0) / std::sqrt(13.0) * P * 343 / (3 * E * I2)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    host::TempDrive drive;
    SpaceFrame frame;
    auto& m = frame.add(0, 1, c.proj);
    for (int k = 0; k < 3; ++k) m.loads[26 + k] = c.load[k];
    frame.write(drive);
    ASSERT_EQ(analysis::runSpaceFrame().status, RunEnd::Completed);
    const auto d = displacements(drive);
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(d.at(4 + k), c.expected[k], 1e-9) << "axis " << k;
  }
}

// A cantilever cut into 100 members has 100 free joints, more than a dense 500-freedom matrix
// held; cubic members make its tip deflection exact still.
TEST(SpaceFrameAnalysis, ACantileverOfAHundredMembersIsExact) {
  host::TempDrive drive;
  SpaceFrame frame;
  frame.freeJoints = 100;
  for (int j = 1; j <= 100; ++j) frame.add(j - 1, j, {0.05, 0, 0});
  frame.members.back().loads[28] = -10;
  frame.write(drive);
  ASSERT_EQ(analysis::runSpaceFrame().status, RunEnd::Completed);
  EXPECT_NEAR(displacements(drive).at(600), -10 * 125 / (3 * E * I1), 1e-10);
}

// Frames that stand, however many pieces their members are cut into and however stiff a short
// member is beside the others, are analysed to their closed forms.
TEST(SpaceFrameAnalysis, StableChainsAndStiffLinksAreAnalysed) {
  constexpr double a = 0.15, i = 0.003125, j = 0.005;  // 0.3 x 0.5 m
  const auto section = [](SpaceFrame::Member& m, double area, double inertia, double torsion) {
    m.area = area, m.inertia1 = m.inertia2 = inertia, m.torsion = torsion;
  };
  // A clamped 10 m cantilever in 280 pieces along X, 10 kN down at its tip.
  SpaceFrame chain;
  chain.freeJoints = 280;
  for (int k = 1; k <= 280; ++k) section(chain.add(k - 1, k, {10.0 / 280, 0, 0}), a, i, j);
  chain.members.back().loads[28] = -10;
  // A chimney 60 m high, 2 m square, in 300 pieces, pushed along X at its top by 10 kN.
  SpaceFrame chimney;
  chimney.freeJoints = 300;
  const double chimneyI = 2.0 * 8 / 12;
  for (int k = 1; k <= 300; ++k) section(chimney.add(k - 1, k, {0, 0, 0.2}), 4, chimneyI, 2.25);
  chimney.members.back().loads[26] = 10;
  // A cantilever of 2 m, a stiff link 0.25 m long and 20 m square, and 2 m more, 10 kN down at
  // its tip: the tip moves P / 3EI (4.25^3 - 2.25^3 + 2^3).
  SpaceFrame link;
  link.freeJoints = 3;
  section(link.add(0, 1, {2, 0, 0}), a, i, j);
  section(link.add(1, 2, {0.25, 0, 0}), 400, 160000.0 / 12, 22560);
  section(link.add(2, 3, {2, 0, 0}), a, i, j);
  link.members.back().loads[28] = -10;
  struct Case {
    const char* what;
    const SpaceFrame& frame;
    int dof;  // the tip's movement across the member
    double expected;
    double digits;  // to this relative difference
  };
  // At the link's joints the beams' stiffness is 1e-10 of the link's, so that K holds it to about
  // six digits.
  const Case cases[] = {
      {"a clamped 10 m cantilever in 280 pieces", chain, 6 * 280, 10 * 1000 / (3 * E * i), 1e-7},
      {"a 60 m chimney in 300 pieces", chimney, 6 * 300 - 2, 10 * 216000 / (3 * E * chimneyI),
       1e-7},
      {"a stiff link 0.25 m long of 20 m square", link, 18,
       10 * (std::pow(4.25, 3) - std::pow(2.25, 3) + 8) / (3 * E * i), 1e-5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    host::TempDrive drive;
    c.frame.write(drive);
    const RunEnd end = analysis::runSpaceFrame();
    EXPECT_EQ(end.status, RunEnd::Completed) << end.message;
    if (end.completed()) {
      EXPECT_NEAR(std::abs(displacements(drive).at(c.dof)) / c.expected, 1, c.digits);
    }
  }
}

// ---- one-bay space frame ---------------------------------------------------------------------

// Four columns 3 m high on fixed supports and four beams round a 4 m x 5 m bay, carrying
// uniform, point, sideways, axial and joint loads.
SpaceFrame oneBayFrame() {
  SpaceFrame f;
  f.freeJoints = 4;
  f.factorLines = "3";
  for (int j = 1; j <= 4; ++j) f.add(0, j, {0, 0, 3});  // members 1-4 stand on joints 1-4
  auto& b12 = f.add(1, 2, {4, 0, 0});
  auto& b23 = f.add(2, 3, {0, 5, 0});
  auto& b34 = f.add(3, 4, {-4, 0, 0});
  auto& b41 = f.add(4, 1, {0, -5, 0});
  for (auto* b : {&b12, &b23, &b34, &b41}) b->loads[1] = 12;  // downwards
  b12.loads[12] = 3;                                         // sideways, towards -Y
  b34.loads[2] = 8, b34.loads[8] = 1.5;                      // point load 1.5 m from joint 3
  b41.loads[5] = 6, b41.loads[11] = 2;                       // axial, towards joint 1
  b23.loads[23] = 20;                                        // at joint 2 along X
  b23.loads[27] = -15;                                       // at joint 3 along Y
  b41.loads[31] = 7;                                         // moment about Z at joint 4
  return f;
}

struct ReportLine {
  int member;
  std::string label;
  double value;
  int joint;
  Eigen::Vector3d direction;
};

// The member lines of APM1.DOC, read by their columns.
std::vector<ReportLine> memberLines(const std::string& report) {
  std::vector<ReportLine> lines;
  for (std::string line : testing::fileLines(report)) {
    line = line.substr(1, line.size() - 2);  // each line is a quoted text
    if (line.rfind("   FOR MEMNO", 0) != 0) continue;
    ReportLine r;
    r.member = static_cast<int>(runtime::Val(line.substr(12, 6)));
    r.label = line.substr(20, 17);
    r.value = runtime::Val(line.substr(39, 15));
    r.joint = static_cast<int>(runtime::Val(line.substr(70, 6)));
    r.direction = {runtime::Val(line.substr(81, 5)), runtime::Val(line.substr(89, 5)),
                   runtime::Val(line.substr(97, 5))};
    lines.push_back(r);
  }
  return lines;
}

TEST(SpaceFrameAnalysis, OneBayFrameReactionsBalanceTheLoads) {
  host::TempDrive drive;
  oneBayFrame().write(drive);
  ASSERT_EQ(analysis::runSpaceFrame().status, RunEnd::Completed);

  // Each report value times its direction is the action on the member end; at a support (joint
  // 5, after the four free ones) it is the reaction.
  const Eigen::Vector3d base[5] = {{}, {0, 0, 0}, {4, 0, 0}, {4, 5, 0}, {0, 5, 0}};
  Eigen::Vector3d force = Eigen::Vector3d::Zero(), moment = Eigen::Vector3d::Zero();
  const auto lines = memberLines(drive.read("C:\\KVT\\APM1.DOC"));
  ASSERT_EQ(lines.size(), 8u * 12);
  for (const ReportLine& l : lines) {
    if (l.joint != 5) continue;
    ASSERT_LE(l.member, 4) << "only the columns reach the supports";
    const Eigen::Vector3d action = l.value * l.direction;
    const bool isForce = l.label.find("FORCE") != std::string::npos;
    if (isForce) {
      force += action;
      moment += base[l.member].cross(action);
    } else {
      moment += action;
    }
  }
  // The loads: their resultants and where they act.
  struct Load {
    Eigen::Vector3d at, force;
  } loads[] = {
      {{2, 0, 3}, {0, 0, -48}},   {{4, 2.5, 3}, {0, 0, -60}}, {{2, 5, 3}, {0, 0, -48}},
      {{0, 2.5, 3}, {0, 0, -60}}, {{2, 0, 3}, {0, -12, 0}},   {{2.5, 5, 3}, {0, 0, -8}},
      {{0, 3, 3}, {0, -6, 0}},    {{4, 0, 3}, {20, 0, 0}},    {{4, 5, 3}, {0, -15, 0}},
  };
  for (const Load& l : loads) {
    force += l.force;
    moment += l.at.cross(l.force);
  }
  moment += Eigen::Vector3d(0, 0, 7);  // the joint moment acts with its own sign
  for (int k = 0; k < 3; ++k) {
    EXPECT_NEAR(force[k], 0, 0.05) << "force along axis " << k;
    EXPECT_NEAR(moment[k], 0, 0.3) << "moment about axis " << k;
  }
}

// The displacements of the one-bay frame to every digit the report prints, against a dense
// Gauss-Jordan inversion with diagonal pivots of the same stiffness matrix.
TEST(SpaceFrameAnalysis, DisplacementsMatchAGaussJordanInversionToThePrintedDigits) {
  host::TempDrive drive;
  const SpaceFrame frame = oneBayFrame();
  frame.write(drive);
  analysis::SpaceRunModel model;
  ASSERT_EQ(analysis::runSpaceFrame(model).status, RunEnd::Completed);

  const int n = model.dofCount;
  Eigen::MatrixXd k = Eigen::MatrixXd::Zero(n, n);
  analysis::SpaceLineReader input;
  input.open("C:\\KVT\\INPUT4.DOC");
  for (std::size_t member = 0; member < frame.members.size(); ++member) {
    const auto m = analysis::readSpaceMember(input, model, false);
    const auto km = analysis::spaceMemberStiffness(m, analysis::spaceMemberAxes(m), E, G);
    for (int p = 0; p < 12; ++p)
      for (int q = 0; q < 12; ++q)
        if (m.dofNumbers[p] <= n && m.dofNumbers[q] <= n)
          k(m.dofNumbers[p] - 1, m.dofNumbers[q] - 1) += km(p, q);
  }
  std::vector<bool> done(n, false);
  for (int step = 0; step < n; ++step) {
    int p = -1;
    for (int i = 0; i < n; ++i)
      if (!done[i] && (p < 0 || std::abs(k(i, i)) > std::abs(k(p, p)))) p = i;
    done[p] = true;
    const double d = k(p, p);
    k(p, p) = 1;
    k.row(p) /= d;
    for (int i = 0; i < n; ++i) {
      if (i == p) continue;
      const double t = k(i, p);
      k(i, p) = 0;
      k.row(i) -= t * k.row(p);
    }
  }
  const Eigen::VectorXd reference = k * model.jointLoads.col(0).head(n);
  for (int i = 0; i < n; ++i)
    EXPECT_EQ(analysis::formatFixed(model.displacements(i, 0), 13, 15),
              analysis::formatFixed(reference(i), 13, 15))
        << "freedom " << i + 1;
}

// ---- the engine ------------------------------------------------------------------------------

const char* const kResultFiles[] = {"APM1.DOC", "APM1.CVL", "ELE.DAT",   "ELE1.DAT", "MOMENT.FIX",
                                    "COL13.CVL", "COL14.CVL", "COL15.CVL", "DISPL.DAT"};

TEST(SpaceFrameEngine, WritesTheSameFilesAsTheRunForm) {
  for (bool unstable : {false, true}) {
    SCOPED_TRACE(unstable ? "unstable frame" : "one-bay frame");
    testing::Suite suite;
    SpaceFrame frame = oneBayFrame();
    if (unstable) frame.freeJoints = 5;  // joint 5 is reached by no member
    frame.write(suite.drive());
    if (unstable) suite->allowUnscriptedMsgBoxes(true);
    suite.form<SPACEFRAMEFRM>("SPACEFRAMEFRM").Load();
    std::map<std::string, std::string> fromForm;
    for (const char* name : kResultFiles) {
      fromForm[name] = suite.drive().read(std::string("C:\\KVT\\") + name);
      std::filesystem::remove(suite.drive().real(std::string("C:\\KVT\\") + name));
    }
    ASSERT_FALSE(fromForm["APM1.DOC"].empty());

    // Started in the working folder with nothing else to go by, as the suite starts it.
    const std::string engine = std::string(KVT_ENGINES_DIR) + "/FRAME3D.EXE";
    const std::string command = "cd '" + suite.drive().real("C:\\KVT").string() +
                                "' && env -u KVT_DRIVE_C '" + engine + "'";
    const int status = std::system(command.c_str());
    EXPECT_EQ(WEXITSTATUS(status), unstable ? 2 : 0);
    for (const char* name : kResultFiles)
      EXPECT_EQ(suite.drive().read(std::string("C:\\KVT\\") + name), fromForm[name]) << name;
  }
}

// The launcher's 3D "Run Analysis" starts the engine in the working folder; its report is there
// for "Output" when it ends.
TEST(SpaceFrameEngine, RunsFromTheProgramLauncher) {
  testing::Suite suite;
  testing::cantilever().write(suite.drive());
  std::filesystem::copy_file(std::string(KVT_ENGINES_DIR) + "/FRAME3D.EXE",
                             suite.drive().real("C:\\KVT\\FRAME3D.EXE"));
  auto& launcher = suite.form<ProgramList>("ProgramList");
  launcher.Show();
  launcher.APM1cmd.userClick();
  host::waitForStartedPrograms();
  EXPECT_EQ(suite.journal("start"), (std::vector<std::string>{"start C:\\KVT\\FRAME3D.EXE"}));
  EXPECT_NE(suite.drive().read("C:\\KVT\\APM1.DOC").find("BENDING MOMENT 1=           -40.00"),
            std::string::npos);
  EXPECT_EQ(records(suite.drive().read("C:\\KVT\\DISPL.DAT")).size(), 6u);
}

}  // namespace
}  // namespace kvt
