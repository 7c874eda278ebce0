// The index of the information pages: every page and both calculators are registered under
// their names with their captions exactly as the index gives them; every button of a page opens
// a registered form; and the pages that open maximised do.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "../app/suite.h"
#include "pages/page_loader.h"
#include "runtime/text.h"
#include "ui/application.h"

namespace {

struct IndexEntry {
  const char* name;
  const char* caption;
};

// The whole index: 142 pages, the launcher's load-transfer figure and the two calculators.
const std::vector<IndexEntry>& pageIndex() {
  static const std::vector<IndexEntry> index = {
      {"ANCHORAGEFRM", "ANCHORAGE VALUE OF HOOKS AND BENDS AS PER SP-16"},
      {"APPROXIMATEMETHODFRM", "APPROXIMATE METHOD THEORY"},
      {"ASSUMPTIONFRM", "FIGURE"},
      {"AXIALFRM", "FIGURE"},
      {"AXIALTENSIONCOLFRM", "COLUMN IN PURE AXIAL TENSION"},
      {"BEAMCOLUMNSELECTIONFRM", "CHOOSING OF PRELIMINARY SECTION FOR BEAM /  COLUMN AND SLAB."},
      {"BEAMINFORMATIONFRM", "INFORMATION REGARDING DESIGN OF BEAM"},
      {"BEAMREVIEWFRM", "IMPORTANT INFORMATIONS"},
      {"BEAMSTIFFFRM", "EXPAINATION FOR BEAM STIFFNESS"},
      {"BEARINGFRM", "DETAILS"},
      {"BEARINGSTRESSFRM", "TRANSFER OF FORCE AT COLUMN BASE (BEARING STRESS)"},
      {"CANTIRETAININGWALLDETAILINGFRM", "DEMO DETAILING FOR CANTILEVER RETAINING WALL"},
      {"CIRCOLTHEORYFRM", "EXPLAINATION"},
      {"CIRCULARFRM", "ANALYSE CIRCULAR COLUMN SECTION OPTION-(2)"},
      {"CIRCULARREINFORCEMENTFRM", "FIGURE"},
      {"circularslabfrm", "FORMULA"},
      {"COLSTRESSFRM", "3D VIEW"},
      {"COLUMNCLASSIFICATONFRM", "COLUMN CLASSIFICATION"},
      {"COLUMNINFORMATIONFRM", "INFORMATION REGARDING DESIGN OF COLUMN"},
      {"COLUMNSTRESSFRM", "EXPLAINATION FOR STRESS IN I - SECTION COLUMN"},
      {"COLUMNTIEFRM", "SPACING OF LATERAL TIES"},
      {"COMBINEFRM", "3D VIEW"},
      {"CONCRETECURVEFRM", "DESIGN CURVE FOR CONCRETE (FOR STANDARD CONCRETE)"},
      {"CONFINEFRM", "INFORMATION"},
      {"COVERFRM", "CONCRETE GRADE AS PER IS 456 2000"},
      {"CRACKFRM", "FORMULA TO CALCULATE CRACK WIDTH (singly under reinforced section)"},
      {"curvaturefrm", "DETAILS"},
      {"DBSP16FRM", "SP 16"},
      {"DECLARATION2FRM", "CONTINUATION OF TERMS AND CONDITIONS."},
      {"DECLARATIONFRM", "TERMS AND CONDITION FOR GRANT OF LICENCE ABOUT USER END."},
      {"DEFLECTIONFORMULAFRM", "FORMULA FOR FINDING DEFLECTION UNDER FOLLOWING LOADS"},
      {"designbasicinformationfrm", "Design Basic Information (Limit state design )"},
      {"DIMENSIONCONVERTIONFRM", "CONVERTION OF DIMENSION UNIT"},
      {"DOUBLYREINFORCEDFRM", "DOUBLY REINFORCED RECTANGULAR SECTION"},
      {"DOUBLYSTRESSFRM", "3D VIEW"},
      {"DRAWDRAWINGEXPLAINATIONFRM", "EXPLAINATION REGARDING DRAWING PAPER"},
      {"DUCTILE1FRM", "TIPS FOR DUCTILE DETAILING (IS 13920 : 2016)"},
      {"DUCTILE2FRM", "TIPS FOR DUCTILE DETAILING (IS 13920 : 2016)"},
      {"DUCTILE3FRM", "TIPS FOR DUCTILE DETAILING (IS 13920 : 2016 )"},
      {"DUCTILEBEAMFRM", "FIGURE"},
      {"DUCTILECOL1FRM", "FORMULA"},
      {"DUCTILECOL2FRM", "FORMULA"},
      {"EARTHQUAKEINFORMATIONFRM", "Basic Information Regarding Calculation Of Lateral Load Due to Earthquake"},
      {"ECCFOOTINGDETAILINGFRM", "DEMO DETAILING OF ECCENTRIC FOOTING"},
      {"ECCFRM", "FIGURE"},
      {"EFFECTIVESPANFRM", "EFFECTIVE SPAN"},
      {"EFFLEN1FRM", "TABLE 28 IS 456 2000"},
      {"EFFLEN2FRM", "TABLE 28 IS 456 2000"},
      {"EQ1FRM", "FIND CENTRE OF RIGIDITY"},
      {"EQ2FRM", "ROTATIONAL RIGIDITY"},
      {"EQ3FRM", "ADDITIONAL SHEAR DUE TO TORSION"},
      {"EQFRM", "FIND CENTRE OF MASS "},
      {"FE415FRM", "STRESS-STRAIN DESIGN CURVE FOR COLD-WORKED STEELS , FY = 415 AND 500 N/mm2"},
      {"FE500FRM", "CHARACTERISTIC / DESIGN CURVE"},
      {"FIGFRM", "FIGURE"},
      {"FLATSLABINFORMATIONFRM", "Basic information regarding flat slab"},
      {"FLATSLABTHEORYFRM", "THEORY FOR FLAT SLAB"},
      {"FOLDEDPLATEINFORMATIONFRM", "ASSUMPTIONS AND LIMITATION OF SIMPSON THEOREY FOR FOLDED PLATES"},
      {"FOLDEDSTEELDETAILFRM", "DEMO DETAILING FOR FOLDED STAIRCASE"},
      {"FOOTINGFRM", "THEORY FOR SHALLOW FOUNDATION ISOLATED FOOTING."},
      {"FOOTINGINFORMATIONFRM", "INFORMATION REGARDING DESIGN OF ISOLATED FOOTING"},
      {"FOOTINGSTRESSFRM", "STRESS - STRAIN DIAGRAM FOR FOOTING"},
      {"FREEBODYFRM", "HOW TO FIND UNKNOWN FORCES IN FREE BODY DIAGRAM OF SPACE DIAGRAM (MEMBERS WITH NEGLIGIBLE MOMENT OF INERTIA.)"},
      {"GREATERTHANTWOFRM", "L/B > 2"},
      {"ILLUSTRATIVEFRM", "ILLUSTRATIVE EXAMPLE (No of steel layers @ X-X axis = 3 and that @ Y-Y axis = 2)"},
      {"INFORMATIOMFRM", "INFORMATION"},
      {"LESSTHANTWOFRM", "L/B < 2"},
      {"LIMITSTATEFRM", "STANDARD CYLINDER vs STANDARD CUBE COMPRESSIVE STRENGTH"},
      {"LOADTRANSFERFRM", "LOAD TRANSFER FROM SLAB TO BEAM"},
      {"MATRIXEXPLAINATIONFRM", "DIRECT ELLEMENT MATRIX ANALYSIS"},
      {"MATRIXINFORMATIONFRM", "BASIC INFORMATION REGARDING ANALYSIS"},
      {"MINIMUMDEPTHFRM", "MINIMUM DEPTH FOR FOOTING AND PILECAP"},
      {"MODIFACTORFRM", "VERTICAL DEFLECTION LIMITS"},
      {"MOMENTFORCEFRM", "Form1"},
      {"MOMENTFRM", "Only joint moments from adjoining cantilever are applicable."},
      {"MOMENTSECTIONFRM", "CRITICAL SECTION FOR MOMENT"},
      {"NAFRM", "HOW TO FIND NA AND M.I FOR CRACKED TRANSFORMED SECTION"},
      {"NONRECTANGULARFRM", "NON RECTANGULAR FLEXURE MEMBER"},
      {"NOTEFRM", "MAXIMUM TOTAL LOAD ON BEAM (W)"},
      {"ONEWAYSECTIONFRM", "CRITICAL SECTION FOR ONE WAY SHEAR"},
      {"PBLOADFRM", "BALANCE LOAD"},
      {"PEDESTALFRM", "PLAIN CONCRETE FOOTING"},
      {"PILEINFORMATIONFRM", "BASIC INFORMATION REGARDING FRICTION PILE AND PILECAP"},
      {"PILESBASICFRM", "BASICS OF PILE FOUNDATION"},
      {"PILETHEORYFRM", "PILE WITH MOMENT AND POINT LOAD"},
      {"POINT1FRM", "POINT2"},
      {"POINT2FRM", "POINT3"},
      {"POINT2MFRM", "POINT2"},
      {"POINT3FRM", "POINT4"},
      {"POINT3MFRM", "POINT3"},
      {"POINT4FRM", "POINT5"},
      {"POINT4MFRN", "POINT4"},
      {"POINT5FRM", "POINT6"},
      {"POINT5MFRM", "POINT5"},
      {"POINT6FRM", "POINT7"},
      {"POINT6MFRM", "POINT6"},
      {"POINT7FRM", "POINT 8"},
      {"POINT7MFRM", "POINT7"},
      {"POLARMOMENTFRM", "POLAR MOMENT OF INERTIA"},
      {"PROGRAMCONTEINTFRM", "CONTENTS OF THE SOFTWARE \"KVT SYSTEM\""},
      {"PUNCHINGFRM", "PUNCHING SHEAR "},
      {"RESULTENTFRM", "RESOLVE FORCES ABOUT X,Y,Z AXIS"},
      {"RETAININGWALLINFORMATIONFRM", "BASIC INFORMATION REGARDING CANTILEVER TYPE RETAINING WALL"},
      {"REVIEWLSMFRM", "REVIEW QUESTIONS"},
      {"SHWALLINFORMATIONFRM", "BASIC INFORMATION REGARDING SHEAR WALL"},
      {"SINGLEMEMBERFRM", "FOR SINGLE MEMBER ANALYSIS PROGRAM"},
      {"SINGLYREINFORCEDFRM", "LIMIT STATE OF COLLAPSE FOR SINGLY REINFORCED SECTION"},
      {"SLABINFORMATIONFRM", "INFORMATION REGARDING DESIGN OF SLAB AS PER IS-456"},
      {"SLABTHEORYFRM", "THEORY FOR ONE WAY AND TWO WAY SLAB"},
      {"SLENDERCOLUMNTHEORYFRM", "THEORY FOR SLENDER COLUMN (RECTANGULAR / CIRCULAR SECTION)"},
      {"SP16CHARTFRM", "CHARTS IN SP-16"},
      {"SPACINGFRM", "SPACING OF REINFORCEMENT"},
      {"STAIRDETAILFRM", "STAIR DETAILS"},
      {"STEELDETAILFRM", "INFORMATION REGARDING DETAILING OF STEEL REINFORCEMENT.(BEAM/COLUMN)"},
      {"STEELFRM", "LAYOUT FOR STEEL IN SLAB"},
      {"STEELSTRUCTUREFRM", "BASIC THEOREY FOR DESIGN OF TRUSS MEMBERS AND FILLET WELD"},
      {"STIRRUPSTHEORYFRM", "EXTRA INFORMATION"},
      {"STRAINFRM", "FIGURE"},
      {"STRENGTHFRM", "TABLES"},
      {"STRESSFRM", "3D VIEW OF CONCRETE STRESS - STRAIN DIAGRAM"},
      {"SUPERPOSITONLAWFRM", "PRINCIPLE OF SUPERPOSITION FOR A LINEARLY ELASTIC MEMBER."},
      {"SUPPORTSETTLEMENTFRM", "When there is support settlement in a Frame or Continuous beam following procedure is to be followed to get final moments and shear."},
      {"tablefrm", "TABLE OF STRESS / STRAIN FOR STEEL"},
      {"TABLESHEARFRM", "Permissible shear stress of concrete (working stress method)"},
      {"TANKBASICFRM", "STEPS FOR CIRCULAR TANK DESIGN"},
      {"TANKTHEORYFRM", "BASIC THEORY FOR CIRCULAR / RECTANGULAR WATER TANK CONTAINER WALL FOR SMALL CAPACITY"},
      {"TBEAMEQUATIONONEFRM", "CODE FORMULA"},
      {"TBEAMSTRESS", "3D VIEW OF T-BEAM STRESS-STRAIN DIAGRAM"},
      {"TEEBEAMFRM", "LIMIT STATE OF COLLAPSE FOR T - BEAM "},
      {"TEEEQUATIONTWOFRM", "CODE FORMULA"},
      {"TEEFRM", " THEORY FOR T - BEAM SINGLY REINFORCED (UNDER REINFORCED SECTION)"},
      {"TEIFRM", "ARRANGEMENT OF TRANSVERESE REINFORCEMENT"},
      {"TENSIONMOMENTCOLFRM", "COLUMN WITH AXIAL TENSION AND MOMENT"},
      {"THREEDINFORMATIONFRM", "EXPAINATION FOR 3D ANALYSIS"},
      {"TORSIONTHEORYFRM", "THEORY"},
      {"TWODEXPLAINATIONFRM", "EXPLAINATION FOR 2D FRAME/TRUSS/CONTI. BEAM/FLAT SLAB/FOLDED PLATE"},
      {"UNBALANCEDMFRM", "UNBALANCED MOMENTS IN ADJACENT SPANS"},
      {"UNSUPPORTEDLENGTHFRM", "UNSUPPORTED LENGTH"},
      {"VIEWUNSUPPORTEDLENGTHFRM", "3D VIEW"},
      {"VVVIMPNOTEFRM", "IMP. POINTS TO BE UNDERSTOOD FOR 2D / SPACE FRAME."},
      {"WALLMINIMUMREINFORCEMENTFRM", "Minimum reinforcement to be provided in both the perpendicular direction in walls"},
      {"WATERTANKINFORMATIONFRM", "BASIC INFORMATION REGARDING DESIGN OF WATERTANK"},
      {"WORKINGCOLUMNINFORMATIONFRM", "EXPLAINATION REGARDING DESIGN OF COLUMN"},
      {"YIELDLINE1FRM", "INCLINED YIELD LINE"},
      {"YIELDLINEFRM", "YIELD LINE"},
  };
  return index;
}

TEST(PageIndex, EveryPageIsRegisteredWithItsCaption) {
  kvt::testing::Suite s;
  ASSERT_EQ(pageIndex().size(), 145u);
  for (const IndexEntry& e : pageIndex()) {
    ui::Form* f = ui::forms().find(e.name);
    ASSERT_NE(f, nullptr) << e.name;
    EXPECT_EQ(f->caption(), e.caption) << e.name;
  }
}

TEST(PageIndex, EveryDescribedPageBelongsToTheIndexAndEveryButtonOpensARegisteredForm) {
  kvt::testing::Suite s;
  std::set<std::string> index;
  for (const IndexEntry& e : pageIndex()) index.insert(runtime::LCase(e.name));
  int buttons = 0;
  for (const kvt::pages::PageDescription& page : kvt::pages::storedPages()) {
    EXPECT_TRUE(index.count(runtime::LCase(page.name))) << page.name;
    for (const kvt::pages::PageControl& c : page.controls) {
      if (c.action == kvt::pages::PageAction::Open) {
        ++buttons;
        EXPECT_TRUE(ui::forms().isBuilt(c.target)) << page.name << " " << c.name << " -> "
                                                   << c.target;
        EXPECT_NE(runtime::LCase(c.target), runtime::LCase(page.name)) << page.name;
      }
      if (c.action == kvt::pages::PageAction::Note) {
        EXPECT_FALSE(c.target.empty()) << page.name;
      }
    }
  }
  EXPECT_GT(buttons, 100);
}

TEST(PageIndex, NoPageReachesItselfThroughThePagesItOpens) {
  // A chain of modal pages never holds one page twice.
  std::vector<const kvt::pages::PageDescription*> pages;
  for (const auto& p : kvt::pages::storedPages()) pages.push_back(&p);
  auto targets = [](const kvt::pages::PageDescription& p) {
    std::set<std::string> t;
    for (const auto& c : p.controls)
      if (c.action == kvt::pages::PageAction::Open) t.insert(runtime::LCase(c.target));
    return t;
  };
  for (const auto* start : pages) {
    std::set<std::string> seen, frontier = targets(*start);
    while (!frontier.empty()) {
      std::set<std::string> next;
      for (const std::string& n : frontier) {
        ASSERT_NE(n, runtime::LCase(start->name)) << start->name << " reaches itself";
        if (!seen.insert(n).second) continue;
        if (const auto* p = kvt::pages::findStoredPage(n))
          for (const std::string& t : targets(*p)) next.insert(t);
      }
      frontier = next;
    }
  }
}

TEST(PageIndex, ThePagesThatOpenMaximisedDo) {
  kvt::testing::Suite s;
  for (const char* name :
       {"BEAMREVIEWFRM", "EFFECTIVESPANFRM", "SINGLYREINFORCEDFRM", "DOUBLYREINFORCEDFRM",
        "MOMENTFORCEFRM", "TEEBEAMFRM", "designbasicinformationfrm", "COVERFRM", "CRACKFRM",
        "curvaturefrm", "DEFLECTIONFORMULAFRM", "BEAMCOLUMNSELECTIONFRM"})
    EXPECT_EQ(ui::forms().find(name)->windowState(), ui::WindowState::Maximized) << name;
  for (const char* name : {"BEAMINFORMATIONFRM", "ASSUMPTIONFRM", "FIGFRM", "tablefrm"})
    EXPECT_EQ(ui::forms().find(name)->windowState(), ui::WindowState::Normal) << name;
}

}  // namespace
