// Draw Drawing: the free sketch board of the design workspace. Dots, straight lines and
// three-point arcs are entered with the mouse on a canvas over a grid of points, in the colours
// of a five-box palette, with a note beside them; the sketch is saved to and opened from *.drg
// files, taken back entity by entity, and printed.
#pragma once

#include <array>
#include <string>

#include "sketch/sketch_rules.h"
#include "ui/common_dialog.h"
#include "ui/control_array.h"
#include "ui/controls.h"
#include "ui/form.h"
#include "ui/menu.h"

namespace kvt::sketch {

inline constexpr const char* kCloseUnsavedQuestion =
    "This drawing is not saved. Save it before the window closes? (No closes it without saving; "
    "Cancel goes back to it.)";
inline constexpr const char* kClearUnsavedQuestion =
    "This drawing is not saved. Save it before the board is cleared? (No clears it without "
    "saving; Cancel goes back to it.)";
inline constexpr const char* kOpenUnsavedQuestion =
    "This drawing is not saved. Save it before another is opened? (No opens the other without "
    "saving it; Cancel goes back to it.)";

class drawDrawing : public ui::Form {
 public:
  drawDrawing();

  ui::PictureBox picCanvas;
  ui::TextBox writeBox;
  ui::CommandButton undocmd, cmdClear, printcmd, cmdExit;
  ui::Label lblCurrentColor;
  ui::ControlArray<ui::PictureBox> picColor;
  ui::CommandButton linecmd, arccmd, pointcmd, savebtn, Command1;
  ui::CommonDialog CommonDialog1;
  ui::Menu mnufile, mnuopen, mnusave, mnuprintsetup, mnuprintfrm, mnuexit;

  // The sketch.
  EntityTable entityTable{};
  int entityCount = 0;

  // The editor's state; it outlives the window, as the form object does.
  bool lineMode = false, arcMode = false, dotMode = false;
  int currentColor = 1;
  ui::Color previousColor = ui::vbButtonText;
  Single anchorX = 0, anchorY = 0;
  Single currentX = 0, currentY = 0;
  std::array<bool, 4> arcStage{};    // 1 centre, 2 start point, 3 end point
  std::array<Single, 4> arcParam{};  // 1 radius, 2 start angle, 3 end angle
  int arcClickCount = 0;
  std::array<bool, 3> lineStage{};   // 1 start point, 2 end point
  Single lineStartX = 0, lineStartY = 0;
  bool lineClicked = false;
  std::string sketchPath;
  std::string savedPath;  // the file this sketch was last saved to: saving there again asks nothing
  // The sketch as its file holds it, when it was last saved or opened (or the empty sketch the
  // window opened with): a sketch that differs is asked about before the window closes.
  std::string savedText;

  void ResetArcState();

 private:
  // How each row was put on the canvas, so that the canvas can be drawn again after an undo:
  // its colour, and whether entry marked it with a cross.
  struct RowLook {
    ui::Color color = 0;
    bool crossed = false;
  };
  std::array<RowLook, kEntityRows> looks_{};
  int previousBox_ = 1;                     // the palette box chosen before the last click
  ui::Color pendingLineColor_ = 0;          // the colour of the line drawn at the next move
  Single lineClickX_ = 0, lineClickY_ = 0;  // the start point of a pending line, as clicked
  bool gridShown_ = false;                  // the canvas shows the grid of points

  void Form_Load() override;
  void Form_QueryUnload(int& cancel, int unloadMode) override;
  void Form_Unload(int& cancel) override;
  bool unsaved() const;
  // Asks about a sketch not saved: true when the window may close.
  bool mayClose();
  // Whether the drawing shown may give way (to a close, to another drawing), asking `question`
  // when it is not saved: Yes saves it first, No leaves it, Cancel goes back to it.
  bool mayLeave(const char* question);
  void pointcmd_Click();
  void linecmd_Click();
  void arccmd_Click();
  void picCanvas_MouseDown(int button, int shift, float x, float y);
  void picCanvas_MouseMove(int button, int shift, float x, float y);
  void picColor_Click(int index);
  void picColor_DblClick(int index);
  void cmdClear_Click();
  void cmdExit_Click();
  void Command1_Click();
  void savebtn_Click();
  void mnuopen_Click();
  void undocmd_Click();
  void printcmd_Click();
  void mnuprintsetup_Click();
  void mnuprintfrm_Click();

  void dotClick(Single x, Single y);
  void arcClick(Single x, Single y);
  void lineClick(Single x, Single y);
  bool takeArcClick();
  void storeCode(EntityRow& row) const;
  void cancelPendingLine(bool redraw = true);
  void cancelPendingEntities();
  void drawGrid();
  void drawCross(double x, double y);
  void drawCircle(const RowCircle& c, ui::Color color);
  // Draws a row: a line from its straightened start, anything else as the circle its points give.
  void drawRow(const EntityRow& row, ui::Color colour);
  void redrawCanvas();
};

}  // namespace kvt::sketch
