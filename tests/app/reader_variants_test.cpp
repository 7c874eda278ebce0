// A user's file that another editor has touched reads as the same file: a byte-order mark at its
// start, line ends of another system (or CRs doubled before an LF by a transfer), blanks left at
// the ends of lines, or a Ctrl-Z and whatever follows it change nothing that is read.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/shared_state.h"
#include "design/inputs/parameter_file.h"
#include "frame2d/frame_files.h"
#include "frame3d/frame_files.h"
#include "quantity/records.h"
#include "sketch/draw_drawing.h"
#include "suite.h"
#include "../support/utf16.h"
#include "ui/headless/headless.h"
#include "viewer/main_form.h"

namespace kvt {
namespace {

struct Variant {
  const char* what;
  std::string (*make)(const std::vector<std::string>& lines);
};

std::string joined(const std::vector<std::string>& lines, const char* end,
                   const char* blanks = "") {
  std::string bytes;
  for (const std::string& line : lines) bytes += line + blanks + end;
  return bytes;
}

const Variant kVariants[] = {
    {"CR LF", [](const auto& lines) { return joined(lines, "\r\n"); }},
    {"a byte-order mark", [](const auto& lines) { return "\xEF\xBB\xBF" + joined(lines, "\r\n"); }},
    {"LF", [](const auto& lines) { return joined(lines, "\n"); }},
    {"CR", [](const auto& lines) { return joined(lines, "\r"); }},
    {"CR CR LF", [](const auto& lines) { return joined(lines, "\r\r\n"); }},
    {"blanks at the line ends", [](const auto& lines) { return joined(lines, "\r\n", "  "); }},
    {"a Ctrl-Z and more",
     [](const auto& lines) {
       return joined(lines, "\r\n") +
              "\x1A"
              "9,9\r\n";
     }},
    {"UTF-16, low byte first",
     [](const auto& lines) { return testing::utf16(joined(lines, "\r\n"), true); }},
    {"UTF-16, high byte first",
     [](const auto& lines) { return testing::utf16(joined(lines, "\r\n"), false); }},
};

// Reads `lines` in every variant through `read`, which gives what the reader made of them as a
// text; every variant must give what the plain file gives.
void expectTheSameInEveryVariant(const char* file, const std::vector<std::string>& lines,
                                 const std::function<std::string(const std::string&)>& read) {
  testing::Suite s;
  s.drive().makeFolder(R"(C:\Work)");
  s.drive().makeFolder(R"(C:\KVT)");
  const std::string path = std::string(R"(C:\Work\)") + file;
  s.drive().write(path, kVariants[0].make(lines));
  const std::string plain = read(path);
  ASSERT_FALSE(plain.empty());
  for (const Variant& v : kVariants) {
    SCOPED_TRACE(std::string(file) + " with " + v.what);
    s.drive().write(path, v.make(lines));
    EXPECT_EQ(read(path), plain);
  }
}

std::string numbers(std::initializer_list<double> values) {
  std::string text;
  for (double v : values) text += std::to_string(v) + " ";
  return text;
}

TEST(ReaderVariants, ASpaceFrameGeometryReadsTheSame) {
  expectTheSameInEveryVariant(
      "column.CCC", {"2", "3", "1,1,2,0,3,0,.3,.45", "2,2,3,4,0,0,.3,.6", "0,0,0,0,0,0,0,0"},
      [](const std::string& path) {
        const frame3d::GeometryFile g = frame3d::ReadGeometryFile(path);
        std::string text = numbers({g.memberCount, g.jointCount});
        for (const frame3d::MemberRecord& m : g.members)
          text += numbers({m.member, m.ip, m.tp, m.x, m.y, m.z, m.width, m.depth});
        return text;
      });
}

TEST(ReaderVariants, ASavedPlaneFrameReadsTheSame) {
  expectTheSameInEveryVariant(
      "portalxy.txt",
      {"2", "0,0,0,30000,3,1,.3,.45,12.5", "0,30000,40000,30000,1,2,.3,.6,12.5", "-1,0,0,0,0,0"},
      [](const std::string& path) {
        frame2d::ReadFrameXyFile(path);
        const FrameModel2D& m = frameModel2D();
        std::string text = numbers({double(m.frameJointCount), double(m.membersRead)});
        for (int i = 0; i < m.membersRead; ++i)
          text += numbers({m.memberX1(i), m.memberY2(i), m.memberIp(i), m.memberTp(i),
                           m.memberWidth(i), m.memberDepth(i)});
        return text;
      });
  // The hinge at joint 3 stays at joint 3.
  expectTheSameInEveryVariant("portal.sup", {"3,13,0,0", "4,0,0,0", "-1,0,0,0"},
                              [](const std::string& path) {
                                frame2d::WriteCoodFromSupportFile(path);
                                return quantity::readWholeFile(R"(C:\KVT\COOD.DAT)").value_or("");
                              });
}

TEST(ReaderVariants, AnEstimateReadsTheSame) {
  expectTheSameInEveryVariant(
      "house.QTY", {"\"Footing F1\"", "1,2.5,1.5,.45", "2,3,2,.5", "0,0,0,0"},
      [](const std::string& path) {
        std::string text;
        for (const std::string& line : quantity::recordLines(*quantity::readWholeFile(path))) {
          for (const std::string& field : quantity::splitFields(line)) {
            text += field.starts_with('"') ? field.substr(0, field.find('"', 1) + 1)
                                           : std::to_string(quantity::fieldNumber(field));
            text += ",";
          }
          text += "|";
        }
        return text;
      });
}

TEST(ReaderVariants, AnElementFormsFileReadsTheSame) {
  expectTheSameInEveryVariant("raft.cvl", {"25,415,150", "12.5,8,3", "0,0,0"},
                              [](const std::string& path) {
                                std::string text;
                                for (const auto& record : inputs::savedRecords(path)) {
                                  for (double v : record) text += numbers({v});
                                  text += "|";
                                }
                                return text;
                              });
}

// The output viewer shows a report with its lines as they are, one paragraph a line, whatever
// ends them; its blanks and any Ctrl-Z are characters of the text an editor keeps.
TEST(ReaderVariants, AReportShowsItsLinesInTheViewerWhateverEndsThem) {
  testing::Suite s;
  const std::vector<std::string> lines = {"FRAME ANALYSIS", "", "MEMBER 1   12.5 KN"};
  for (const char* end : {"\r\n", "\n", "\r", "\r\r\n"}) {
    SCOPED_TRACE(::testing::PrintToString(std::string(end)));
    s.drive().write(R"(C:\KVT\APK12.DOC)", joined(lines, end));
    outputRequest().outputSelector = 6;
    outputRequest().outputSubCode = 6;
    auto& f = s.form<frmMain>("frmMain");
    f.Show();
    EXPECT_EQ(f.rtbMain.Text(), "FRAME ANALYSIS\r\n\r\nMEMBER 1   12.5 KN\r\n");
    f.Unload();
  }
}

// The sketch editor opens a drawing through its own menu: a mark or a Ctrl-Z must neither end the
// open with an error nor leave the file open.
TEST(ReaderVariants, ASketchReadsTheSame) {
  expectTheSameInEveryVariant(
      "plan.drg",
      {"100,100,125,125,125,125,3,1", "1200,600,3000,600,0,0,1,2", "0,0,0,0,0,0,0,0",
       "\"the note\""},
      [](const std::string& path) {
        auto& ui = static_cast<ui::headless::Backend&>(ui::app().backend());
        auto& f = static_cast<sketch::drawDrawing&>(*ui::forms().find("drawDrawing"));
        f.Show();
        f.writeBox.setText("");
        // The drawing read before gives way without being saved.
        if (f.entityCount > 0) ui.expectMsgBox(sketch::kOpenUnsavedQuestion).answer(ui::vbNo);
        ui.expectFileDialog().answerPaths({path});
        ui.click(f.mnuopen);
        ui.verifyAllShown();
        std::string text = numbers({double(f.entityCount)});
        for (int r = 0; r < f.entityCount; ++r)
          for (double v : f.entityTable[r]) text += numbers({v});
        text += f.writeBox.text();
        // The file was closed again: the drawing saves over itself.
        ui.expectFileDialog().answerPaths({path});
        ui.click(f.savebtn);
        ui.verifyAllShown();
        return text + "|" + quantity::readWholeFile(path).value_or("none");
      });
}

}  // namespace
}  // namespace kvt
