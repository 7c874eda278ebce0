// The member rules of the design library against values worked by hand and the design aids
// (SP 16) for the same sections.
#include "design/core/is456.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "analysis/run_end.h"
#include "design/core/params.h"
#include "design/core/report.h"
#include "host/temp_drive.h"
#include "runtime/files.h"

namespace kvt::design {
namespace {

TEST(Is456, LimitingSectionAndFlexuralSteel) {
  EXPECT_NEAR(xuMaxRatio(415), 0.479, 0.001);
  EXPECT_NEAR(xuMaxRatio(250), 0.531, 0.001);
  EXPECT_NEAR(limitingMomentFactor(20, 415), 2.76, 0.01);  // SP 16 Table C
  EXPECT_NEAR(limitingMomentFactor(25, 500), 3.33, 0.02);  // SP 16 rounds xu/d to 0.46

  // 230 x 450 effective, M20 / Fe 415, 100 kN.m: Mu/bd2 = 2.147, pt = 0.695 % by SP 16 Table 2.
  Flexure s = flexuralSteel(100, 230, 450, 50, 20, 415);
  EXPECT_FALSE(s.doubly);
  EXPECT_NEAR(s.ast, 719.6, 1.0);
  EXPECT_NEAR(momentOfResistance(s.ast, 230, 450, 20, 415), 100, 0.5);

  // 180 kN.m on the same section: Mu,lim = 128.3 kN.m; the compression steel at d' = 50 mm
  // strains 0.00269 and works at about 350 N/mm2; Asc = 51.7e6 / ((350 - 8.9) x 400).
  Flexure dbl = flexuralSteel(180, 230, 450, 50, 20, 415);
  EXPECT_TRUE(dbl.doubly);
  EXPECT_NEAR(dbl.mulim, 128.3, 0.2);
  EXPECT_NEAR(dbl.fsc, 350, 3);
  EXPECT_NEAR(dbl.asc, 379, 5);
  EXPECT_NEAR(dbl.ast, 0.36 * 20 * 230 * dbl.xu / (0.87 * 415) + dbl.asc * (dbl.fsc - 8.92) / 361.05,
              1);

  // Mild steel below its yield strain is elastic: at d' = 100 mm of xu,max = 132.8 mm it strains
  // 0.000865 and works at 173.0 N/mm2, not 217.5; beyond xu,max it cannot work at all.
  Flexure mild = flexuralSteel(80, 230, 250, 100, 20, 250);
  EXPECT_NEAR(mild.fsc, 173.0, 0.05);
  EXPECT_THROW(flexuralSteel(80, 230, 250, 140, 20, 250), std::runtime_error);
}

// IS 456 Table 19 as printed, M15 to M40, at its rows and between the first two (read by a
// straight line): tau c is the first row itself at little steel, elsewhere never above the table
// beyond its rounding (0.005 N/mm2), and held at the last row beyond 3 %.
TEST(Is456, TauCFollowsTable19) {
  const double grades[] = {15, 20, 25, 30, 35, 40};
  const struct Row {
    double pt;
    double tc[6];
  } table[] = {
      {0.10, {0.28, 0.28, 0.29, 0.29, 0.29, 0.30}},
      {0.15, {0.28, 0.28, 0.29, 0.29, 0.29, 0.30}},
      {0.20, {0.315, 0.32, 0.325, 0.33, 0.33, 0.34}},
      {0.25, {0.35, 0.36, 0.36, 0.37, 0.37, 0.38}},
      {0.50, {0.46, 0.48, 0.49, 0.50, 0.50, 0.51}},
      {0.75, {0.54, 0.56, 0.57, 0.59, 0.59, 0.60}},
      {1.00, {0.60, 0.62, 0.64, 0.66, 0.67, 0.68}},
      {2.00, {0.71, 0.79, 0.82, 0.84, 0.86, 0.88}},
      {3.00, {0.71, 0.82, 0.92, 0.96, 0.99, 1.01}},
      {3.50, {0.71, 0.82, 0.92, 0.96, 0.99, 1.01}},
  };
  for (const Row& r : table)
    for (int g = 0; g < 6; ++g) {
      SCOPED_TRACE("M" + std::to_string(static_cast<int>(grades[g])) + " at pt " +
                   std::to_string(r.pt));
      const double tc = tauC(grades[g], r.pt);
      if (r.pt <= 0.15) {
        EXPECT_DOUBLE_EQ(tc, r.tc[g]);
      } else {
        EXPECT_LE(tc, r.tc[g] + 0.005);  // never above the table beyond its rounding
        EXPECT_GE(tc, r.tc[g] - 0.01);   // the fit falls a little below it at places (M40 0.25 %)
      }
    }
}

TEST(Is456, ShearBondAndColumns) {
  struct Case {
    double got, want, tol;
  } cases[] = {
      {tauC(20, 0.5), 0.48, 0.005},  // Table 19
      {tauC(25, 1.0), 0.64, 0.005},
      // Table 19's first row (pt <= 0.15) as the table prints it, not the fit held at 0.15
      // (0.2875, 0.2909, 0.2936 for M20, M25, M30); between the grades a straight line.
      {tauC(20, 0.13), 0.28, 1e-12},
      {tauC(20, 0.15), 0.28, 1e-12},
      {tauC(15, 0.05), 0.28, 1e-12},
      {tauC(25, 0.1), 0.29, 1e-12},
      {tauC(30, 0.15), 0.29, 1e-12},
      {tauC(35, 0.12), 0.29, 1e-12},
      {tauC(40, 0.15), 0.30, 1e-12},
      {tauC(45, 0.15), 0.30, 1e-12},
      {tauC(22.5, 0.15), 0.285, 1e-12},
      {tauC(20, 0.0), 0.28, 1e-12},
      {tauC(20, 0.25), 0.36, 0.005},  // the fit from the second row on
      {tauC(20, 0.20), (0.28 + tauC(20, 0.25)) / 2, 1e-12},  // and a straight line to it
      {tauC(20, 0.1501), 0.28, 1e-4},
      {tauCMax(25), 3.1, 1e-9},                // Table 20
      {tauCMax(22.5), 2.95, 1e-9},
      {slabShearFactor(160), 1.28, 1e-9},      // 40.2.1.1
      {slabShearFactor(350), 1.00, 1e-9},
      {developmentLength(16, 20, 415), 752.2, 0.5},  // 47 dia
      {developmentLength(20, 25, 500, true), 20 * 435 / (4 * 1.4 * 1.6 * 1.25), 0.5},
      {shortColumnCapacity(90000, 1000, 20, 415), 990.05, 0.01},  // 39.3
      {minimumEccentricity(3000, 300), 20, 1e-9},                 // 25.4
      {minimumEccentricity(6000, 600), 32, 1e-9},
      {barArea(16), 201.06, 0.01},
      {minSlabSteel(1000, 150, 415), 180, 1e-9},
      {minSlabSteel(1000, 150, 250), 225, 1e-9},
  };
  for (const Case& c : cases) EXPECT_NEAR(c.got, c.want, c.tol);

  // 150 kN on 230 x 450, pt 1 %, M20 / Fe 415, 2-legged 8 mm: tauV 1.449, tauC 0.62,
  // Vus = 150 - 64.2 = 85.8 kN, sv = 0.87 x 415 x 100.5 x 450 / 85 800 = 190 mm.
  Stirrups st = designStirrups(150, 230, 450, 1.0, 20, 415);
  EXPECT_NEAR(st.tauV, 1.449, 0.001);
  EXPECT_NEAR(st.vus, 85.8, 0.3);
  EXPECT_DOUBLE_EQ(st.spacing, 190);
  EXPECT_FALSE(st.nominalOnly);
  Stirrups light = designStirrups(20, 230, 450, 1.0, 20, 415);
  EXPECT_TRUE(light.nominalOnly);
  EXPECT_DOUBLE_EQ(light.spacing, 335 > 300 ? 300 : 335);  // min(0.87 fy Asv / 0.4 b, 0.75 d, 300)
}

TEST(Is456, BarsOfBeamsAndSlabs) {
  SlabBars s = chooseSlabBars(400, 300);
  EXPECT_DOUBLE_EQ(s.dia, 8);
  EXPECT_DOUBLE_EQ(s.spacing, 125);
  EXPECT_EQ(s.text(), "8 mm dia @ 125 mm c/c (402 mm2/m)");
  EXPECT_DOUBLE_EQ(chooseSlabBars(100, 300).spacing, 300);  // held to the limit
  EXPECT_DOUBLE_EQ(chooseSlabBars(1000, 300).dia, 12);

  BeamBars b = chooseBeamBars(720, 230, 25, 8);
  EXPECT_EQ(b.text(), "4 - 16 mm dia (804 mm2)");
  BeamBars two = chooseBeamBars(4000, 230, 25, 8);
  EXPECT_EQ(two.layers, 2);
  EXPECT_TRUE(two.gapOk);  // 3 of 32 mm in 164 mm leave 34 mm >= 32 mm
}

// 26.3.2: bars never closer than max(dia, 25 mm) clear. The largest bar is taken when no size
// reaches 100 mm; below the gap the bars fail in their own text, whoever prints them.
TEST(Is456, BarsKeepTheClearGapOrSayTheyFail) {
  struct Case {
    double ast;
    std::vector<double> sizes;
    double dia, spacing;
    bool ok;
  };
  const std::vector<Case> cases{
      {5230, {8, 10, 12, 16, 20}, 20, 60, true},      // 40 mm clear
      {6970, {8, 10, 12, 16, 20}, 20, 45, true},      // 25 mm clear: just enough
      {7850, {8, 10, 12, 16, 20}, 20, 40, false},     // 20 mm clear
      {17870, {12, 16, 20, 25, 32}, 32, 45, false},   // 13 mm clear (an Intz raft's old bars)
      {19600, {8, 10, 12, 16, 20, 25}, 25, 25, false}, // bars touching
  };
  for (const Case& c : cases) {
    const SlabBars b = chooseSlabBars(c.ast, 300, c.sizes);
    EXPECT_DOUBLE_EQ(b.dia, c.dia) << c.ast;
    EXPECT_DOUBLE_EQ(b.spacing, c.spacing) << c.ast;
    EXPECT_EQ(b.gapOk, c.ok) << c.ast;
    EXPECT_EQ(b.text().find("FAILS IS 456 26.3.2") != std::string::npos, !c.ok) << b.text();
  }
  EXPECT_EQ(chooseSlabBars(17870, 300, {12, 16, 20, 25, 32}).text(),
            "32 mm dia @ 45 mm c/c (17872 mm2/m) - clear gap 13 mm < 32 mm: FAILS IS 456 26.3.2");

  // Two layers vertically in line (26.3.2 (c)) where one cannot keep the gap: 17870 mm2/m is
  // 8935 a layer, 32 mm @ 90 mm with 58 mm clear, the centroid 32 mm (bar + gap) / 2 lower.
  const SlabBars two = chooseLayeredSlabBars(17870, 300, {12, 16, 20, 25, 32});
  EXPECT_EQ(two.text(), "32 mm dia @ 90 mm c/c in 2 layers (17872 mm2/m)");
  EXPECT_DOUBLE_EQ(two.centroidShift(), 32);
  EXPECT_EQ(chooseLayeredSlabBars(5230, 300, {8, 10, 12, 16, 20}).layers, 1);
  EXPECT_FALSE(chooseLayeredSlabBars(60000, 300, {12, 16, 20, 25, 32}).gapOk);  // 32 @ 25

  // Bars at no more than their own size apart touch or overlap: no such layout exists, and no
  // report gives them a clear gap, least of all a negative one.
  const SlabBars touching = chooseSlabBars(19600, 300, {8, 10, 12, 16, 20, 25});
  const SlabBars overlapping = chooseLayeredSlabBars(60000, 300, {12, 16, 20, 25, 32});
  EXPECT_TRUE(barsOverlap(touching));
  EXPECT_TRUE(barsOverlap(overlapping));
  EXPECT_FALSE(barsOverlap(two));
  EXPECT_EQ(touching.text(),
            "25 mm dia @ 25 mm c/c (19635 mm2/m) - no bar fits: the bars would touch: FAILS IS "
            "456 26.3.2");
  EXPECT_EQ(noBarFitsText(60000, overlapping),
            "no bar size up to 32 mm fits 60000 mm2/m: even in two layers 32 mm bars at 25 mm "
            "c/c would overlap");
  {
    host::TempDrive d;
    d.makeFolder("C:\\KVT");
    const int n = runtime::FreeFile();
    runtime::Open("C:\\KVT\\R.DOC", runtime::OpenMode::Output, n);
    Report r(n);
    EXPECT_FALSE(checkClearGap(r, overlapping, "thicken"));
    runtime::Close(n);
    EXPECT_EQ(d.read("C:\\KVT\\R.DOC"),
              "  Cl. 26.3.2  clear gap between 32 mm bars, at least max(bar, 20 mm aggregate + 5): "
              "none, no bar fits: 32 mm bars at 25 mm c/c would overlap  FAILS\r\n"
              "      -> thicken\r\n");
  }

  // Ten 32 mm bars in a 230 mm beam: five a layer leave 1 mm between them.
  const BeamBars crowded = chooseBeamBars(8000, 230, 25, 8);
  EXPECT_EQ(crowded.layers, 2);
  EXPECT_FALSE(crowded.gapOk);
  EXPECT_NE(crowded.text().find("FAILS IS 456 26.3.2"), std::string::npos);
}

TEST(Is456, DeflectionFits) {
  EXPECT_DOUBLE_EQ(basicSpanDepthRatio(Support::Simple, 12), 20 * 10 / 12.0);
  EXPECT_DOUBLE_EQ(basicSpanDepthRatio(Support::Cantilever, 12), 7);
  EXPECT_NEAR(tensionModificationFactor(1.0, 240), 1.0, 0.01);
  EXPECT_DOUBLE_EQ(tensionModificationFactor(0.05, 240), 2.0);
  EXPECT_NEAR(compressionModificationFactor(1.0), 1.25, 1e-12);
  EXPECT_DOUBLE_EQ(compressionModificationFactor(3.0), 1.5);
}

TEST(DesignReport, ChecksCarryClauseVerdictAndRemedy) {
  host::TempDrive d;
  d.makeFolder("C:\\KVT");
  const int n = runtime::FreeFile();
  runtime::Open("C:\\KVT\\R.DOC", runtime::OpenMode::Output, n);
  Report r(n);
  EXPECT_TRUE(r.check("26.5.1.1", "tension steel", 402.12, ">=", 180, 0, "mm2", ""));
  EXPECT_FALSE(r.check("23.2.1", "span / effective depth", 31.2, "<=", 26, 1, "",
                       "deepen the slab"));
  EXPECT_THROW(r.value("x", std::nan(""), 2, "kN"), std::runtime_error);
  r.summary();
  runtime::Close(n);
  EXPECT_EQ(d.read("C:\\KVT\\R.DOC"),
            "  Cl. 26.5.1.1  tension steel: 402 mm2 >= 180 mm2  PASS\r\n"
            "  Cl. 23.2.1  span / effective depth: 31.2 <= 26.0  FAILS\r\n"
            "      -> deepen the slab\r\n"
            "\r\n"
            "  1 of 2 checks FAIL: revise the design as noted beside each.\r\n");
}

// Figures that round to the same text would read as the other verdict: the row carries as
// many more places (up to three) as it takes for the printed figures to agree with it; other
// rows keep their places.
TEST(DesignReport, RoundedFiguresNeverReadAsTheOtherVerdict) {
  struct Case {
    double actual;
    const char* relation;
    double limit;
    int decimals;
    const char* row;
  };
  const Case cases[] = {
      {376.3, "<=", 375.7, 0, "d: 376.3 mm <= 375.7 mm  FAILS"},
      {375.6, "<", 376, 0, "d: 375.6 mm < 376.0 mm  PASS"},
      {0.33245, "<=", 0.3321, 3, "d: 0.3325 mm <= 0.3321 mm  FAILS"},
      {165.96, ">=", 166.04, 0, "d: 165.96 mm >= 166.04 mm  FAILS"},
      {166, ">=", 166, 0, "d: 166 mm >= 166 mm  PASS"},
      {402.12, ">=", 180, 0, "d: 402 mm >= 180 mm  PASS"},
      // Alike even at three more places: equal far inside any input's rounding, and the verdict
      // is the one the figures read.
      {418.879 - 1e-11, ">=", 418.879, 0, "d: 418.879 mm >= 418.879 mm  PASS"},
      {200.0000000001, "<=", 200, 2, "d: 200.00000 mm <= 200.00000 mm  PASS"},
      {5 - 1e-12, "<", 5, 1, "d: 5.0000 mm < 5.0000 mm  FAILS"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    host::TempDrive d;
    d.makeFolder("C:\\KVT");
    const int n = runtime::FreeFile();
    runtime::Open("C:\\KVT\\R.DOC", runtime::OpenMode::Output, n);
    Report r(n);
    r.check("", "d", c.actual, c.relation, c.limit, c.decimals, "mm", "");
    runtime::Close(n);
    EXPECT_EQ(d.read("C:\\KVT\\R.DOC"), "  " + std::string(c.row) + "\r\n");
  }
}

// A large value is printed whole up to fifteen digits and in exponent form beyond, never cut to
// a number of another magnitude.
TEST(DesignReport, LargeValuesKeepTheirMagnitude) {
  EXPECT_EQ(fixed(4e300, 2), "4.00E+300");
  EXPECT_EQ(fixed(-4e300, 0), "-4E+300");
  EXPECT_EQ(fixed(123456789012345.0, 0), "123456789012345");
  EXPECT_EQ(fixed(1e15, 1), "1.0E+15");
  EXPECT_EQ(fixed(99999.125, 2), "99999.13");
  EXPECT_EQ(fixed(-0.001, 2), "0.00");
}

TEST(DesignParameters, MissingFileAndValuesOutOfRange) {
  host::TempDrive d;
  d.write("C:\\KVT\\sb.cvl", "20,415\r\n2.5\r\n");
  try {
    ParameterFile f("C:\\KVT\\", "SBS.CVL", "the slab form");
    FAIL();
  } catch (const analysis::InputFault& e) {
    EXPECT_STREQ(e.what(),
                 "SBS.CVL is missing from the working folder C:\\KVT\\: fill in the slab form "
                 "and press its Finish button first");
  }
  ParameterFile f("C:\\KVT\\", "SB.CVL", "the slab form");
  auto l1 = f.next("the grades");
  EXPECT_DOUBLE_EQ(number(l1, 0, "fck in N/mm2", 15, 50), 20);
  EXPECT_THROW(number(l1, 1, "fy in N/mm2", 250, 400), analysis::InputFault);
  // The faults of a parameter file read in the reports' sentence case, never in capitals.
  const auto says = [](const auto& read) {
    try {
      read();
    } catch (const analysis::InputFault& e) {
      return std::string(e.what());
    }
    return std::string("no fault");
  };
  EXPECT_EQ(says([&] { number(l1, 2, "a third value", 0, 1); }),
            "SB.CVL line 1: holds 2 values where 3 are needed");
  EXPECT_EQ(says([&] { l1.whole(1, 1, 10, "the count"); }),
            "SB.CVL line 1: the count 415 is not from 1 to 10");
  auto l2 = f.next("the count");
  try {
    wholeNumber(l2, 0, "the number of panels", 1, 10);
    FAIL();
  } catch (const analysis::InputFault& e) {
    EXPECT_STREQ(e.what(), "SB.CVL line 2: the number of panels 2.5 is not a whole number");
  }
  EXPECT_EQ(says([&] { f.next("the loads"); }),
            "SB.CVL ends before line 3, which should hold the loads");
}

TEST(DesignParameters, AnalysisFaultsInSentenceCase) {
  const std::pair<const char*, const char*> cases[] = {
      {"TINPUT2.DAT LINE 3: MEMBER 2 HAS NO LENGTH (DX = 0, DY = 0)",
       "TINPUT2.DAT line 3: member 2 has no length (dx = 0, dy = 0)"},
      {"mnt1.cvl ENDS BEFORE LINE 3, WHICH SHOULD HOLD ITS END LINE",
       "mnt1.cvl ends before line 3, which should hold its end line"},
      {"INP.DOC IS NOT CURRENT: RUN M1.CVL again", "INP.DOC is not current: run M1.CVL again"},
  };
  for (const auto& [capitals, sentence] : cases)
    EXPECT_EQ(analysis::sentenceCase(capitals), sentence);
  try {
    readInSentenceCase([]() -> int { throw analysis::InputFault("COOD.DAT LINE 1: BAD"); });
    FAIL();
  } catch (const analysis::InputFault& e) {
    EXPECT_STREQ(e.what(), "COOD.DAT line 1: bad");
  }
}

}  // namespace
}  // namespace kvt::design
