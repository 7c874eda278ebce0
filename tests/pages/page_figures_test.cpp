// Figures of the information pages checked on their display lists: the angle marks stand at
// their joints, texts are drawn whole, a root sign has its line over the radicand, the load
// transfer figure, the shears of the ductile beam and the SP 16 derivation of the doubly
// reinforced tables are there.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "../app/suite.h"
#include "pages/info_page.h"
#include "ui/controls.h"

namespace {

using kvt::pages::InfoPage;
using kvt::testing::Suite;
using Kind = ui::DrawOp::Kind;

constexpr ui::Color kRed = ui::RGB(255, 0, 0);
constexpr double kPi = 3.14159265358979;

InfoPage& shown(Suite& s, const std::string& name) {
  InfoPage& p = s.form<InfoPage>(name);
  p.Show();
  return p;
}

std::vector<ui::DrawOp> ops(const ui::PictureBox& figure, Kind kind) {
  std::vector<ui::DrawOp> r;
  for (const ui::DrawOp& op : figure.displayList())
    if (op.kind == kind) r.push_back(op);
  return r;
}

std::vector<ui::DrawOp> textsNamed(const ui::PictureBox& figure, const std::string& text) {
  std::vector<ui::DrawOp> r;
  for (const ui::DrawOp& op : ops(figure, Kind::Text))
    if (op.text() == text) r.push_back(op);
  return r;
}

// Every angle figure of the three examples has, within 700 twips, a red arc of its own size
// centred on a joint, where a bar or a load arrow ends.
TEST(PageFigures, TheAngleMarksOfTheFreeBodyPageStandAtTheirJoints) {
  Suite s;
  InfoPage& p = shown(s, "FREEBODYFRM");
  int marks = 0;
  for (std::size_t k = 0; k < 3; ++k) {
    const ui::PictureBox& figure = p.figure(k);
    const std::vector<ui::DrawOp> lines = ops(figure, Kind::Line);
    for (const ui::DrawOp& t : ops(figure, Kind::Text)) {
      if (t.color != kRed || (t.text() != "45" && t.text() != "30")) continue;
      SCOPED_TRACE("example " + std::to_string(k + 1) + ", " + t.text());
      ++marks;
      bool found = false;
      for (const ui::DrawOp& a : ops(figure, Kind::Circle)) {
        if (!a.arc() || a.color != kRed) continue;
        if (std::hypot(a.x1 - t.x1, a.y1 - t.y1) > 700) continue;
        const double degrees = std::abs(a.end() - a.start()) * 180 / kPi;
        if (std::abs(degrees - std::stod(t.text())) > 0.01) continue;
        for (const ui::DrawOp& l : lines)
          if ((std::hypot(l.x1 - a.x1, l.y1 - a.y1) < 1 || std::hypot(l.x2 - a.x1, l.y2 - a.y1) < 1) &&
              l.color != kRed) {
            // The arc's rays run along that line: one of its ends is in the line's direction.
            const double dx = (l.x1 == a.x1 && l.y1 == a.y1) ? l.x2 - l.x1 : l.x1 - l.x2;
            const double dy = (l.x1 == a.x1 && l.y1 == a.y1) ? l.y2 - l.y1 : l.y1 - l.y2;
            const double along = std::atan2(-dy, dx);  // anticlockwise, y up on screen
            for (double ray : {a.start(), a.end()})
              if (std::abs(std::remainder(along - ray, 2 * kPi)) < 0.02) found = true;
          }
      }
      EXPECT_TRUE(found);
    }
  }
  EXPECT_EQ(marks, 5);
}

TEST(PageFigures, TextsAreDrawnWholeAndARootSignHasItsLineOverTheRadicand) {
  Suite s;
  // The under-reinforced stress reads to its end; no label patches it.
  InfoPage& singly = shown(s, "SINGLYREINFORCEDFRM");
  std::string all;
  for (const ui::DrawOp& t : ops(singly.figure(0), Kind::Text)) all += t.text() + " ";
  EXPECT_NE(all.find("0.87 fy (360.9 N/mm2)."), std::string::npos);
  EXPECT_EQ(singly.controlNamed("Label1"), nullptr);

  InfoPage& column = shown(s, "COLUMNINFORMATIONFRM");
  bool over = false;
  for (std::size_t k = 0; !over && k < 2; ++k) {
    const ui::PictureBox& figure = column.figure(k);
    for (const ui::DrawOp& fck : textsNamed(figure, "FCK"))
      for (const ui::DrawOp& l : ops(figure, Kind::Line))
        if (l.y1 == l.y2 && l.y1 < fck.y1 && fck.y1 - l.y1 < 60 && l.x1 < fck.x1 &&
            l.x2 > fck.x1 + 150)
          over = true;
    if (over) {
      EXPECT_EQ(textsNamed(figure, "5) MODULUS OF ELASTICITY FOR CONCRETE =5000*(").size(), 1u);
      EXPECT_EQ(textsNamed(figure, ") N/MM2").size(), 1u);
    }
  }
  EXPECT_TRUE(over);
}

TEST(PageFigures, TheDuctileBeamShowsItsEndShearsAndMoments) {
  Suite s;
  const ui::PictureBox& figure = shown(s, "DUCTILEBEAMFRM").figure(0);
  for (const char* label : {"Vu,left", "Vu,right"}) EXPECT_EQ(textsNamed(figure, label).size(), 2u);
  for (const char* label : {"1.4 M+ur,left", "1.4 M-ur,right", "1.4 M-ur,left", "1.4 M+ur,right"})
    EXPECT_EQ(textsNamed(figure, label).size(), 1u) << label;
  // An upward shear arrow at each end of both beams.
  for (double x : {480.0, 5280.0, 6600.0, 11400.0}) {
    bool arrow = false;
    for (const ui::DrawOp& l : ops(figure, Kind::Line))
      if (l.x1 == x && l.x2 == x && l.y1 > l.y2 && l.y2 > 3240 && l.y2 < 3400) arrow = true;
    EXPECT_TRUE(arrow) << x;
  }
}

// The launcher's "#" of the beam-deflection group: the slab, its 45-degree lines meeting the
// ridge along the longer span, and the label naming the spans.
TEST(PageFigures, TheLoadTransferPageShowsTheSlabsShares) {
  Suite s;
  InfoPage& p = shown(s, "LOADTRANSFERFRM");
  EXPECT_EQ(p.caption(), "LOAD TRANSFER FROM SLAB TO BEAM");
  const ui::Control* label = p.controlNamed("Label1");
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(static_cast<const ui::Label*>(label)->caption(),
            "Ly is the longer span and Lx is the shorter span of the two way slab");
  int diagonals = 0;
  for (const ui::DrawOp& l : ops(p.figure(0), Kind::Line))
    if (l.color == kRed && std::abs(std::abs(l.x2 - l.x1) - std::abs(l.y2 - l.y1)) < 1 &&
        l.x1 != l.x2)
      ++diagonals;
  EXPECT_EQ(diagonals, 4);
  EXPECT_EQ(textsNamed(p.figure(0), "Ly").size(), 1u);
  EXPECT_EQ(textsNamed(p.figure(0), "Lx").size(), 1u);
}

// The texts drawn on the row of `key` (same top), left to right.
std::vector<std::string> rowOf(const ui::PictureBox& figure, const std::string& key) {
  const std::vector<ui::DrawOp> found = textsNamed(figure, key);
  if (found.size() != 1) return {"\"" + key + "\" drawn " + std::to_string(found.size()) + " times"};
  std::vector<ui::DrawOp> row;
  for (const ui::DrawOp& t : ops(figure, Kind::Text))
    if (std::abs(t.y1 - found[0].y1) < 1) row.push_back(t);
  std::sort(row.begin(), row.end(), [](const ui::DrawOp& a, const ui::DrawOp& b) { return a.x1 < b.x1; });
  std::vector<std::string> r;
  for (const ui::DrawOp& t : row) r.push_back(t.text());
  return r;
}

using Row = std::vector<std::string>;

// The derivation page of the doubly reinforced design tables, as the picture page it is: at its
// picture's size, with the suite's mark as this page spells it, its table of pt,lim to two
// places, the relations the tables come from, the points of the Fe 415 curve and the closing line.
TEST(PageFigures, TheSp16DoublyReinforcedPageDerivesItsTables) {
  Suite s;
  auto* p = dynamic_cast<InfoPage*>(ui::forms().find("DBSP16FRM"));
  ASSERT_NE(p, nullptr) << "not an information page";
  p->Show();
  EXPECT_EQ(p->caption(), "SP 16");
  const ui::PictureBox& figure = p->figure(0);
  EXPECT_EQ(figure.width(), 1002 * 15);
  EXPECT_EQ(figure.rect().height, 609 * 15);

  int marks = 0;
  for (const ui::DrawOp& t : ops(figure, Kind::Text)) {
    if (t.color == kvt::pages::kMarkColour) {
      EXPECT_EQ(t.text(), "KVT PROGRAMS");
      ++marks;
    }
    EXPECT_EQ(t.text().find("K V T"), std::string::npos) << t.text();
  }
  EXPECT_EQ(marks, 1);

  const std::pair<const char*, Row> rows[] = {
      {"1.32", {"15", "1.32", "0.72", "0.57"}},
      {"1.76", {"20", "1.76", "0.96", "0.76"}},
      {"2.20", {"25", "2.20", "1.19", "0.94"}},
      {"2.64", {"30", "2.64", "1.43", "1.13"}},
      {"288.7", {"0.00144", "288.7"}},
      {"306.7", {"0.00163", "306.7"}},
      {"324.8", {"0.00192", "324.8"}},
      {"342.8", {"0.00241", "342.8"}},
      {"351.8", {"0.00276", "351.8"}},
      {"360.9", {">= 0.00380", "360.9"}},
  };
  for (const auto& [key, row] : rows) {
    Row got = rowOf(figure, key);
    // The two tables stand side by side: keep the cells of the table that holds the key.
    auto at = std::find(got.begin(), got.end(), row.front());
    Row cells(at, std::min(got.end(), at + static_cast<std::ptrdiff_t>(row.size())));
    EXPECT_EQ(cells, row) << key;
  }
  for (const char* stale : {"1.769", "0.961", "2.211", "1.201", "0.949", "2.653", "1.441", "1.138"})
    EXPECT_TRUE(textsNamed(figure, stale).empty()) << stale;

  std::string all;
  for (const ui::DrawOp& t : ops(figure, Kind::Text)) all += t.text() + " ";
  for (const char* relation : {
           "Ast = Ast-limit + Ast1",
           "pt,lim = 100 Ast-limit/(B d)",
           "pt = 100 Ast/(B d)",
           "pt1 = 100 Ast1/(B d)",
           "pc = 100 Asc/(B d)",
           "Mur = Mu-limit + Ma",
           "Ma = Tt (d - d')",
           "Tt = 0.87 fy Ast1",
           "Cc = Tt",
           "Cc = (Fsc - 0.447 fck) Asc",
           "Mu-limit = 0.87 fy (pt,lim B d/100)(d - 0.416 Xu-max)",
           "Ma = 0.87 fy ((pt - pt,lim) B d/100)(d - d')",
           "pt = pt,lim + pt1",
           "pc = (pt - pt,lim) x 0.87 fy/(Fsc - 0.447 fck)",
           "0.0035 (1 - d'/Xu-max)",
           "0.002 + 0.87 fy/Es",
           "0.447 fck",
           "d - 0.416 Xu-max",
           "d - d'",
           "SP-16 Tables 45 to 56",
           "Mu/(B d^2) and d'/d",
       })
    EXPECT_NE(all.find(relation), std::string::npos) << relation;
}

// IS 456 22.2 (b): an end span with one end free takes, besides half the effective depth, half
// the width of the discontinuous support, not the whole width.
TEST(PageFigures, TheEffectiveSpanOfAnEndSpanTakesHalfTheFreeSupport) {
  Suite s;
  const ui::PictureBox& figure = shown(s, "EFFECTIVESPANFRM").figure(0);
  EXPECT_EQ(textsNamed(figure,
                       "2) one end free and the other continuous : lesser of L-clear + d/2 and "
                       "L-clear + b/2")
                .size(),
            1u);
}

}  // namespace
