#include "sketch/draw_drawing.h"

#include <algorithm>
#include <cmath>

#include "app/save_failure.h"
#include "app/file_function.h"
#include "app/plane_model.h"
#include "host/fileops.h"
#include "runtime/files.h"
#include "runtime/text.h"
#include "sketch/printing.h"
#include "ui/application.h"
#include "ui/dialogs.h"

namespace kvt::sketch {

namespace {

constexpr ui::Color kMarker = 255;
constexpr const char* kSketchFolder = R"(c:\KVT\qubren)";
constexpr const char* kArcHint =
    "Draw arc in anti-clock wise direction,This is three point arc, first point is center "
    "point,second is start point on arc,and third point is end of the arc";

// The palette boxes: button face, black, red, blue, yellow. Boxes 1 to 4 show the colour of
// their code, which is the colour a sketch reopens in.
constexpr ui::Color kPalette[5] = {ui::vbButtonFace, 0, 255, 16711680, 65535};

// The code an entity is saved with. Box 0 is the erase colour and has no code of its own: it
// draws black and saves the code of black, so that no entity takes a code left in its row.
int codeOfBox(int index) {
  return index >= 1 && index <= 4 ? index : 1;
}

ui::Place paletteBox(int index) {
  return {6720.0 + 600.0 * index, 9720, 492, 492};
}

}  // namespace

drawDrawing::drawDrawing()
    : ui::Form("drawDrawing"),
      picCanvas(*this, "picCanvas", {240, 0, 14775, 9735}),
      writeBox(*this, "writeBox", {11880, 0, 2775, 9735}, "", &picCanvas),
      undocmd(*this, "undocmd", {1200, 9720, 855, 495}, "Undo"),
      cmdClear(*this, "cmdClear", {2280, 9720, 972, 492}, "&Clear"),
      printcmd(*this, "printcmd", {3480, 9720, 975, 495}, "Print"),
      cmdExit(*this, "cmdExit", {4680, 9720, 972, 492}, "E&xit"),
      lblCurrentColor(*this, "lblCurrentColor", {5880, 9720, 615, 495}, "\xB7"),
      picColor(*this, "picColor"),
      linecmd(*this, "linecmd", {9720, 9720, 735, 495}, "Line"),
      arccmd(*this, "arccmd", {10560, 9720, 855, 495}, "Arc"),
      pointcmd(*this, "pointcmd", {11520, 9720, 855, 495}, "Dot"),
      savebtn(*this, "savebtn", {12480, 9720, 855, 495}, "Save"),
      Command1(*this, "Command1", {13440, 9720, 1215, 495}, "Delete File"),
      CommonDialog1(*this, "CommonDialog1"),
      mnufile(*this, "mnufile", "&File"),
      mnuopen(*this, "mnuopen", "open", &mnufile),
      mnusave(*this, "mnusave", "save", &mnufile),
      mnuprintsetup(*this, "mnuprintsetup", "Print Setup", &mnufile),
      mnuprintfrm(*this, "mnuprintfrm", "print form", &mnufile),
      mnuexit(*this, "mnuexit", "Exit", &mnufile) {
  setCaption("Draw Drawing");
  setClientSize(15255, 10335);
  picCanvas.setBackColor(ui::vbHighlightText);
  writeBox.setMultiLine(true);
  writeBox.setScrollBars(2);  // a long note scrolls rather than being cut off
  undocmd.setToolTipText("undo last activity");
  cmdClear.setToolTipText("clear screen");
  linecmd.setToolTipText("command button to draw line");
  arccmd.setToolTipText("Draw Arc in Anti-clockwise direction");
  pointcmd.setToolTipText("command button to draw dot");
  lblCurrentColor.setFont(ui::Font{"Symbol", 18, true});
  lblCurrentColor.setAlignment(2);
  for (int i = 0; i < 5; ++i) picColor.add(i, paletteBox(i)).setBackColor(kPalette[i]);

  pointcmd.Click = [this] { pointcmd_Click(); };
  linecmd.Click = [this] { linecmd_Click(); };
  arccmd.Click = [this] { arccmd_Click(); };
  picCanvas.MouseDown = [this](int b, int s, float x, float y) { picCanvas_MouseDown(b, s, x, y); };
  picCanvas.MouseMove = [this](int b, int s, float x, float y) { picCanvas_MouseMove(b, s, x, y); };
  picColor.Click = [this](int i) { picColor_Click(i); };
  picColor.DblClick = [this](int i) { picColor_DblClick(i); };
  cmdClear.Click = [this] { cmdClear_Click(); };
  cmdExit.Click = [this] { cmdExit_Click(); };
  mnuexit.Click = [this] {
    if (mayClose()) Unload();
  };
  Command1.Click = [this] { Command1_Click(); };
  savebtn.Click = [this] { savebtn_Click(); };
  // The menu's save does what the button does, rather than nothing.
  mnusave.Click = [this] { savebtn_Click(); };
  mnuopen.Click = [this] { mnuopen_Click(); };
  undocmd.Click = [this] { undocmd_Click(); };
  printcmd.Click = [this] { printcmd_Click(); };
  mnuprintsetup.Click = [this] { mnuprintsetup_Click(); };
  mnuprintfrm.Click = [this] { mnuprintfrm_Click(); };
}

void drawDrawing::Form_Load() {
  loadProgramIcon();
  ResetArcState();
  entityCount = 0;
  arcClickCount = 0;
  currentColor = 1;
  picCanvas.setAutoRedraw(true);
  anchorX = anchorY = 0;
  drawGrid();
  savedText = sketchFileText(entityTable, entityCount, writeBox.text());
}

bool drawDrawing::unsaved() const {
  // An empty board has nothing to lose.
  if (entityCount == 0 && writeBox.text().empty()) return false;
  return sketchFileText(entityTable, entityCount, writeBox.text()) != savedText;
}

bool drawDrawing::mayClose() {
  return mayLeave(kCloseUnsavedQuestion);
}

bool drawDrawing::mayLeave(const char* question) {
  if (!unsaved()) return true;
  const int answer =
      ui::MsgBox(question, ui::vbYesNoCancel + ui::vbQuestion + ui::vbDefaultButton3);
  if (answer == ui::vbNo) return true;
  if (answer == ui::vbYes) {
    try {
      savebtn_Click();
    } catch (const runtime::Error& e) {
      if (e.number() != runtime::errCancel) throw;
    }
    return !unsaved();  // saved: it gives way
  }
  return false;
}

void drawDrawing::Form_QueryUnload(int& cancel, int unloadMode) {
  // Closed by the user's close box (Exit asks before it unloads); the program's own unloading
  // and the end of the session ask nothing.
  if (unloadMode == ui::vbFormControlMenu && !mayClose()) cancel = 1;
}

void drawDrawing::Form_Unload(int& /*cancel*/) {
  cancelPendingLine(false);
  picCanvas.Cls();
  anchorX = anchorY = 0;
  ResetArcState();
}

void drawDrawing::ResetArcState() {
  arcStage = {};
  arcParam = {};
}

// ---- tools ------------------------------------------------------------------------------

void drawDrawing::pointcmd_Click() {
  cancelPendingLine();
  dotMode = true;
  lineMode = arcMode = false;
  arcStage = {};
}

void drawDrawing::linecmd_Click() {
  lineMode = true;
  arcMode = dotMode = false;
  arcStage = {};
}

void drawDrawing::arccmd_Click() {
  cancelPendingLine();
  arcMode = true;
  lineMode = dotMode = false;
  if (arcClickCount == 0) ui::MsgBox(kArcHint, ui::vbOKOnly);
}

// A line whose start was clicked and whose end was not is dropped, with its cross; a finished
// line still waiting for the pointer to move is drawn now.
void drawDrawing::cancelPendingLine(bool redraw) {
  if (lineStage[1] && lineStage[2]) {
    if (redraw) picCanvas.Line(lineStartX, lineStartY, currentX, currentY, pendingLineColor_);
  } else if (lineStage[1]) {
    lineStage = {};
    lineClicked = false;
    if (redraw) redrawCanvas();
  }
  lineStage = {};
  lineClicked = false;
}

// Drops a line or an arc that is half entered.
void drawDrawing::cancelPendingEntities() {
  cancelPendingLine();
  if (arcStage[1] && !arcStage[3]) {
    arcStage = {};
    redrawCanvas();
  }
}

// ---- mouse entry ------------------------------------------------------------------------

void drawDrawing::picCanvas_MouseDown(int /*button*/, int /*shift*/, float x, float y) {
  if (entityCount >= kEntityRows) return;  // the table is full: nothing more is taken
  if (dotMode) dotClick(x, y);
  if (arcMode) arcClick(x, y);
  if (lineMode) lineClick(x, y);
}

void drawDrawing::storeCode(EntityRow& row) const {
  row[7] = codeOfBox(currentColor);
}

void drawDrawing::dotClick(Single x, Single y) {
  anchorX = x;
  anchorY = y;
  EntityRow& row = entityTable[entityCount];
  row[0] = x;
  row[1] = y;
  row[2] = row[4] = static_cast<double>(x) + 25;
  row[3] = row[5] = static_cast<double>(y) + 25;
  row[6] = kDot;
  storeCode(row);
  const RowCircle c = circleOf(row);
  arcParam[1] = c.radius;
  arcParam[2] = c.start;
  arcParam[3] = c.end;
  const ui::Color colour = codeColor(row[7]);
  drawCircle(c, colour);
  looks_[entityCount] = {colour, false};
  ++entityCount;
}

bool drawDrawing::takeArcClick() {
  if (arcClickCount < 0 || arcClickCount > 500) return false;
  ++arcClickCount;
  return true;
}

void drawDrawing::arcClick(Single x, Single y) {
  EntityRow& row = entityTable[entityCount];
  if (arcStage[1] && arcStage[2] && arcStage[3]) {
    // an arc was just finished and the pointer has not moved since
  } else if (arcStage[2]) {
    // End point. The counter is asked first, so that a refused click draws nothing either.
    if (!takeArcClick()) return;
    currentX = x;
    currentY = y;
    row[4] = x;
    row[5] = y;
    row[6] = kArc;
    storeCode(row);
    arcParam[3] = ATan3(currentX - anchorX, currentY - anchorY);
    const ui::Color colour = codeColor(row[7]);
    drawCircle({anchorX, anchorY, arcParam[1], arcParam[2], arcParam[3]}, colour);
    looks_[entityCount] = {colour, true};
    ++entityCount;
    arcStage[3] = true;
  } else if (arcStage[1]) {
    // Start point. An arc of no size at the canvas's corner would read back as the end of the
    // sketch, so it is not taken.
    if (x == 0 && y == 0 && anchorX == 0 && anchorY == 0) return;
    if (!takeArcClick()) return;
    currentX = x;
    currentY = y;
    row[2] = x;
    row[3] = y;
    const Single dx = currentX - anchorX, dy = currentY - anchorY;
    arcParam[1] = static_cast<Single>(std::sqrt(static_cast<double>(dx) * dx +
                                                static_cast<double>(dy) * dy));
    arcParam[2] = ATan3(dx, dy);
    arcStage[2] = true;
  } else {
    if (!takeArcClick()) return;
    row[0] = x;
    row[1] = y;
    anchorX = x;
    anchorY = y;
    drawCross(x, y);
    arcStage[1] = true;
  }
  currentX = x;
  currentY = y;
}

void drawDrawing::lineClick(Single x, Single y) {
  lineClicked = true;
  if (!lineStage[1]) {
    lineStartX = lineClickX_ = x;
    lineStartY = lineClickY_ = y;
    entityTable[entityCount][0] = x;
    entityTable[entityCount][1] = y;
    anchorX = x;
    anchorY = y;
    drawCross(x, y);
    lineStage[1] = true;
  } else if (!lineStage[2]) {
    if (x == 0 && y == 0 && lineClickX_ == 0 && lineClickY_ == 0) {
      // A line of no length at the canvas's corner would read back as the end of the sketch.
      cancelPendingLine();
      return;
    }
    currentX = x;
    currentY = y;
    straighten(lineStartX, lineStartY, x, y);
    // Both points are written now, so that a row another tool used meanwhile cannot lend the
    // line its start.
    EntityRow& row = entityTable[entityCount];
    row[0] = lineClickX_;
    row[1] = lineClickY_;
    row[2] = x;
    row[3] = y;
    row[4] = row[5] = 0;
    row[6] = kLine;
    storeCode(row);
    pendingLineColor_ = codeColor(row[7]);
    looks_[entityCount] = {pendingLineColor_, true};
    ++entityCount;
    lineStage[2] = true;
  }
}

void drawDrawing::picCanvas_MouseMove(int /*button*/, int /*shift*/, float x, float y) {
  if (arcMode) {
    if (!arcStage[1]) {
    } else if (!arcStage[2]) {
      currentX = x;
      currentY = y;
    } else if (!arcStage[3]) {
      currentX = x;
      currentY = y;
      arcParam[3] = ATan3(x - anchorX, y - anchorY);
      drawCircle({anchorX, anchorY, arcParam[1], arcParam[2], arcParam[3]},
                 picColor(0).backColor());
    } else {
      arcStage = {};
    }
  }
  if (lineMode && lineClicked) {
    if (lineStage[1] && lineStage[2]) {
      // In the colour of its saved code, as the sketch reopens.
      picCanvas.Line(lineStartX, lineStartY, currentX, currentY, pendingLineColor_);
      lineStage = {};
    }
    lineClicked = false;
  }
}

// ---- palette --------------------------------------------------------------------------

void drawDrawing::picColor_Click(int index) {
  previousColor = picCanvas.foreColor();
  previousBox_ = currentColor;
  // The drawing colour is the colour of the code the entities are saved with.
  const ui::Color c = codeColor(codeOfBox(index));
  picCanvas.setForeColor(c);
  lblCurrentColor.setForeColor(c);
  currentColor = index;
}

void drawDrawing::picColor_DblClick(int index) {
  // A double-click chooses the background: the drawing colour and its code stay as before.
  picCanvas.setForeColor(previousColor);
  lblCurrentColor.setForeColor(previousColor);
  currentColor = previousBox_;
  const ui::Color c = picColor(index).backColor();
  picCanvas.setBackColor(c);  // this erases the picture
  lblCurrentColor.setBackColor(c);
  gridShown_ = false;
}

// ---- drawing ----------------------------------------------------------------------------

void drawDrawing::drawCircle(const RowCircle& c, ui::Color color) {
  picCanvas.Circle(c.cx, c.cy, c.radius, color, canvasAngle(c.start), canvasAngle(c.end));
}

void drawDrawing::drawCross(double x, double y) {
  picCanvas.Line(x - 50, y, x + 50, y, kMarker);
  picCanvas.Line(x, y - 50, x, y + 50, kMarker);
}

void drawDrawing::drawGrid() {
  const Single r = static_cast<Single>(std::sqrt(2.0 * 2 + 2.0 * 2));
  const double a = canvasAngle(ATan3(2, 2));
  for (int j = 1; j <= 110; ++j)
    for (int i = 1; i <= 110; ++i) picCanvas.Circle(125.0 * i, 125.0 * j, r, 0, a, a);
  gridShown_ = true;
}

void drawDrawing::drawRow(const EntityRow& row, ui::Color colour) {
  if (row[6] == kLine) {
    Single x1 = static_cast<Single>(row[0]), y1 = static_cast<Single>(row[1]);
    straighten(x1, y1, static_cast<Single>(row[2]), static_cast<Single>(row[3]));
    picCanvas.Line(x1, y1, row[2], row[3], colour);
  } else {
    drawCircle(circleOf(row), colour);
  }
}

// The canvas drawn afresh from what the sketch holds: the grid when it was shown, then each
// entity in the colour and with the cross it was first drawn with.
void drawDrawing::redrawCanvas() {
  const bool grid = gridShown_;
  picCanvas.Cls();
  if (grid) drawGrid();
  for (int r = 0; r < entityCount; ++r) {
    const EntityRow& row = entityTable[r];
    drawRow(row, looks_[r].color);
    if (looks_[r].crossed) drawCross(row[0], row[1]);
  }
}

// ---- Clear, Exit, Delete File ------------------------------------------------------------

void drawDrawing::cmdClear_Click() {
  // A drawing not saved is cleared only as the user says, as at the close.
  if (!mayLeave(kClearUnsavedQuestion)) return;
  picCanvas.Cls();
  ResetArcState();
  // A line begun before the clear would go on from a point no longer shown.
  lineStage = {};
  lineClicked = false;
  arcClickCount = 0;
  entityCount = 0;
  anchorX = anchorY = 0;
  drawGrid();
  // The sketch on screen is no longer the file last opened.
  sketchPath.clear();
}

void drawDrawing::cmdExit_Click() {
  if (!mayClose()) return;  // the sketch not saved, and the user went back to it
  Unload();
  showOnPlaneModel("Designfrm");
}

void drawDrawing::Command1_Click() {
  // A name with wildcards would delete more than the one file.
  if (sketchPath.empty() || sketchPath.find_first_of("*?") != std::string::npos) {
    ui::MsgBox("File Not found", ui::vbOKOnly);
    return;
  }
  if (!confirmDeleting("Are you Sure want to delete this File?\r\n" + sketchPath)) return;
  if (!PathExists(sketchPath)) {
    ui::MsgBox("File Not found", ui::vbOKOnly);
    return;
  }
  host::deleteFile(sketchPath);
  sketchPath.clear();
  // The file is gone as the user asked; changes drawn since it was opened or saved are asked
  // about before the window closes, as its close asks: Cancel keeps them on the board.
  if (!mayClose()) return;
  writeBox.setText("");
  picCanvas.Cls();
  savedText = sketchFileText(entityTable, entityCount, writeBox.text());
  Unload();
}

// ---- sketch files -----------------------------------------------------------------------

void drawDrawing::savebtn_Click() {
  CommonDialog1.InitDir = kSketchFolder;
  CommonDialog1.CancelError = true;
  CommonDialog1.DialogTitle = "Save your Drawing File";
  CommonDialog1.DefaultExt = "drg";
  // The dialog offers the sketch's own name, the file it was saved to or opened from.
  CommonDialog1.FileName =
      !savedPath.empty() ? savedPath : !sketchPath.empty() ? sketchPath : std::string("*.drg");
  CommonDialog1.ShowSave();
  const std::string path = CommonDialog1.FileName;
  // Another drawing already under that name is replaced only when the user says so.
  if (!runtime::equalsText(path, savedPath) &&
      !confirmReplacingFile(path, sketchPath, "A drawing", "this drawing"))
    return;
  const std::string text = sketchFileText(entityTable, entityCount, writeBox.text());
  // Whole or not at all: a failed save says why and the drawing saved before stays as it was.
  if (saveOrTell(path, [&] { runtime::SaveWholeFile(path, text); })) {
    savedPath = path;
    savedText = text;
  }
}

void drawDrawing::mnuopen_Click() {
  // The drawing shown gives way to the one opened only as the user says.
  if (!mayLeave(kOpenUnsavedQuestion)) return;
  CommonDialog1.InitDir = kSketchFolder;
  CommonDialog1.CancelError = true;
  CommonDialog1.DialogTitle = "Save your Drawing File";
  CommonDialog1.DefaultExt = "drg";
  CommonDialog1.FileName = "*.drg";
  CommonDialog1.Filter = "*.drg";
  // The canvas is cleared only once a file is chosen: Cancel leaves the sketch as it is.
  CommonDialog1.ShowOpen();
  if (toldNotThere(CommonDialog1.FileName, "The drawing shown was kept as it was.")) return;
  cancelPendingEntities();
  picCanvas.Cls();
  gridShown_ = false;
  sketchPath = CommonDialog1.FileName;
  const int fn = runtime::FreeFile();
  runtime::Open(sketchPath, runtime::OpenMode::Input, fn);
  std::string text;
  try {
    text = runtime::InputRest(fn);
  } catch (...) {
    // Never left open: a later save over the same drawing would be refused as "already open".
    runtime::Close(fn);
    throw;
  }
  runtime::Close(fn);
  const ReadSketch read = readSketchText(text, entityTable);
  ui::Color colour = 0;
  for (int r = 0; r < read.count; ++r) {
    EntityRow& row = entityTable[r];
    if (isColorCode(row[7])) colour = codeColor(row[7]);
    if (row[6] == kLine) {
      // The row takes the line as it is drawn.
      Single x1 = static_cast<Single>(row[0]), y1 = static_cast<Single>(row[1]);
      straighten(x1, y1, static_cast<Single>(row[2]), static_cast<Single>(row[3]));
      if (y1 != static_cast<Single>(row[1])) row[1] = row[3];
      if (x1 != static_cast<Single>(row[0])) row[0] = row[2];
    }
    drawRow(row, colour);
    looks_[r] = {colour, false};
  }
  if (read.complete && read.note) writeBox.setText(*read.note);
  entityCount = read.count;
  savedText = sketchFileText(entityTable, entityCount, writeBox.text());
  // A drawing read only in part would be saved cut: the user hears what is missing first.
  const std::string shortfall = sketchReadShortfall(read, sketchPath);
  if (!shortfall.empty()) ui::MsgBox(shortfall, ui::vbExclamation);
}

// ---- undo -------------------------------------------------------------------------------

void drawDrawing::undocmd_Click() {
  // A line or arc half entered is what goes first.
  if ((lineStage[1] && !lineStage[2]) || (arcStage[1] && !arcStage[3])) {
    cancelPendingEntities();
    return;
  }
  cancelPendingLine();
  if (entityCount == 0) {
    ui::MsgBox("Nothing to undo", ui::vbOKOnly);
    return;
  }
  const int r = entityCount - 1;
  EntityRow& row = entityTable[r];
  const double kind = row[6];
  if (kind == kLine) {
    Single x1 = static_cast<Single>(row[0]), y1 = static_cast<Single>(row[1]);
    straighten(x1, y1, static_cast<Single>(row[2]), static_cast<Single>(row[3]));
    if (y1 != static_cast<Single>(row[1])) row[1] = row[3];
    if (x1 != static_cast<Single>(row[0])) row[0] = row[2];
  } else if (kind == kArc || kind == kDot) {
    const RowCircle c = circleOf(row);
    anchorX = c.cx;
    anchorY = c.cy;
    arcParam[1] = c.radius;
    arcParam[2] = c.start;
    arcParam[3] = c.end;
    // Entry counts three clicks for every arc.
    if (kind == kArc) arcClickCount = std::max(0, arcClickCount - 3);
  } else {
    return;
  }
  entityCount = r;
  redrawCanvas();
}

// ---- printing ---------------------------------------------------------------------------

void drawDrawing::printcmd_Click() {
  printSampleDocument();
}

void drawDrawing::mnuprintsetup_Click() {
  showPrintSetup();
}

void drawDrawing::mnuprintfrm_Click() {
  printFormImage(*this);
}

}  // namespace kvt::sketch
