// The program launcher: one window of seventeen button groups from which the user starts the
// element programs (calculation engines), opens the design calculators and the information
// pages, and opens the output viewer on the report of the last program started.
#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "runtime/numbers.h"
#include "ui/controls.h"
#include "ui/form.h"

namespace kvt {

class ProgramList : public ui::Form {
 public:
  ProgramList();

  // Groups, left column.
  ui::Frame Frame1;
  ui::Frame Frame2;
  ui::Frame Frame3;
  ui::Frame Frame4;
  ui::Frame Frame5;
  // Middle column.
  ui::Frame Frame6;
  ui::Frame Frame7;
  ui::Frame Frame10;
  ui::Frame Frame11;
  ui::Frame Frame8;
  ui::Frame Frame9;
  // Right column.
  ui::Frame Frame12;
  ui::Frame Frame14;
  ui::Frame Frame13;
  ui::Frame Frame15;
  ui::Frame frame16;
  ui::Frame Frame17;

  // Material curves and section properties (mintermcmd sits on the form, over Frame1).
  ui::CommandButton mintermcmd;
  ui::CommandButton Minertforcmd;
  ui::CommandButton Command26;
  // Analysis inputs (all but Inputforcmd sit on the form, over Frame2).
  ui::CommandButton Inputcmd;
  ui::CommandButton Inputforcmd;
  ui::CommandButton Coninputcmd;
  ui::CommandButton Input1cmd;
  ui::CommandButton Input3cmd;
  // 2D analysis and lateral loads (the header sits on the form, over Frame3).
  ui::CommandButton Analysiscmd;
  ui::CommandButton APK12cmd;
  ui::CommandButton Windloadcmd;
  ui::CommandButton earthldcmd;
  // 3D analysis.
  ui::CommandButton D3Analysiscmd;
  ui::CommandButton APM1cmd;
  // Slabs and stairs.
  ui::CommandButton SLABcmd;
  ui::CommandButton Command20;
  ui::CommandButton Command4;
  ui::CommandButton Command3;
  ui::CommandButton Command21;
  ui::CommandButton Slabprgcmd;
  ui::CommandButton Slabccmd;
  ui::CommandButton Flatcmd;
  ui::CommandButton Command27;
  ui::CommandButton CTslabcmd;
  // Beam deflection and slab loads on beams.
  ui::CommandButton LOADcmd;
  ui::CommandButton Loadforcmd;
  ui::CommandButton Command25;
  // Beams.
  ui::CommandButton BEAMcmd;
  ui::CommandButton Command14;
  ui::CommandButton Cbeamcmd;
  ui::CommandButton Command13;
  ui::CommandButton Desbmcmd;
  ui::CommandButton Command7;
  ui::CommandButton Command8;
  // Columns.
  ui::CommandButton COLUMNcmd;
  ui::CommandButton Command2;
  ui::CommandButton Command10;
  ui::CommandButton Columnprgcmd;
  ui::CommandButton Command11;
  ui::CommandButton Descolcmd;
  ui::CommandButton Command23;
  ui::CommandButton Command9;
  // Footings and piles.
  ui::CommandButton Footingscmd;
  ui::CommandButton Command6;
  ui::CommandButton Command5;
  ui::CommandButton Spreddcmd;
  ui::CommandButton Comforcmd;
  ui::CommandButton Despitecmd;
  ui::CommandButton Command24;
  ui::Label Label2;
  ui::CommandButton Rattcmd;
  // Shear walls.
  ui::CommandButton SHWallcmd;
  ui::CommandButton Command15;
  ui::CommandButton Command12;
  // Dome, stirrups, crack width.
  ui::CommandButton DOmccmd;
  ui::CommandButton Command17;
  ui::CommandButton Command22;
  // Water tanks.
  ui::CommandButton WaterTankcmd;
  ui::CommandButton CTankcmd;
  ui::CommandButton CFTankcmd;
  ui::CommandButton OHTankcmd;
  ui::CommandButton UGtankcmd;
  ui::CommandButton Intzcmd;
  // Folded plates.
  ui::CommandButton FOLDEDPLATEScmd;
  ui::CommandButton GenFoldcmd;
  ui::CommandButton Foldetcmd;
  ui::CommandButton MorthLitcmd;
  // Shells.
  ui::CommandButton SHELLcmd;
  ui::CommandButton ashellcmd;
  // Retaining walls.
  ui::CommandButton RetainingWallcmd;
  ui::CommandButton RTWallcmd;
  ui::CommandButton Command16;
  // Truss.
  ui::CommandButton TRUSScmd;
  ui::CommandButton Trussprgcmd;
  // Torsion and bond.
  ui::CommandButton Command18;
  ui::CommandButton Command19;
  // Bottom row and notes.
  ui::CommandButton outputbtn;
  ui::CommandButton chartbtn;
  ui::CommandButton Command1;
  ui::Label Label1;
  ui::Label Label3;

  // Which folded-plate stages were started since the last report was shown (-1 set, 0 clear).
  // They outlive the window: only generalRun and foldctRun are cleared when it opens again.
  runtime::Integer generalRun = 0;
  runtime::Integer northLightRun = 0;
  runtime::Integer foldctRun = 0;

 private:
  void Form_Load() override;
  void outputbtn_Click();
  void chartbtn_Click();

  // The three ways a calculator or information page is opened.
  void showCalculator(const std::string& form, ui::ShowMode mode);  // launcher out of the way
  void showPageThenRestore(const std::string& form);
  void showPage(const std::string& form, ui::ShowMode mode);

  // The decorative lines: a header joined through a spine to its element buttons, a plain
  // line, and a line ending in an arrowhead (frame coordinates).
  void drawTree(ui::Frame& frame, const ui::Control& header,
                std::initializer_list<const ui::Control*> leaves);
  void drawLine(ui::Frame& frame, double x1, double y1, double x2, double y2);
  void drawArrow(ui::Frame& frame, double x1, double y1, double x2, double y2);
  std::vector<std::unique_ptr<ui::Line>> lines_;
};

}  // namespace kvt
