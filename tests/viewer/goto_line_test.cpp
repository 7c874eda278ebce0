// The go-to-line dialog and the selection saver.
#include <gtest/gtest.h>

#include "editor_host.h"
#include "viewer/goto_line.h"
#include "viewer/sel_pos_saver.h"

namespace kvt {
namespace {

using testing::numberedLines;
using testing::openEditor;
using testing::Suite;

TEST(GoToLine, TakesDigitsOnlyAndEnterActsAsOk) {
  Suite s;
  ui::forms().add<frmGoToLine>("frmGoToLine");
  auto& d = s.form<frmGoToLine>("frmGoToLine");
  s->onModal("frmGoToLine", [&](ui::Form&) {
    s->type(d.txtLine, "2x5");
    EXPECT_EQ(d.txtLine.text(), "25");
    s->pressKey(d.txtLine, ui::vbKeyReturn);
  });
  d.Show(ui::vbModal);
  EXPECT_EQ(d.Button, 2);
  EXPECT_FALSE(d.visible());
  d.Unload();
  s->onModal("frmGoToLine", [&](ui::Form&) { s->click(d.cmdCancel); });
  d.Show(ui::vbModal);
  EXPECT_EQ(d.Button, 1);
  EXPECT_EQ(d.txtLine.text(), "1");
}

TEST(SelectionSaver, PutsSelectionAndFirstVisibleLineBack) {
  Suite s;
  auto& e = openEditor(s).rtbMain;
  e.setText(numberedLines(100));
  clsRTBSelPosSaver fresh;
  fresh.AssignToRichTextBox(e.rtbBody);
  e.setFirstVisibleLine(50);
  e.setSelStart(e.getLineIndex(60));
  fresh.Restore();  // never saved: the start of the text, at the top
  EXPECT_EQ(e.SelStart(), 0);
  EXPECT_EQ(e.SelLength(), 0);
  EXPECT_EQ(e.getFirstVisibleLine(), 1);

  e.setFirstVisibleLine(40);
  e.setSelStart(e.getLineIndex(45) + 2);
  e.setSelLength(7);
  clsRTBSelPosSaver saver;
  saver.AssignToRichTextBox(e.rtbBody);
  saver.Save();
  EXPECT_EQ(saver.FirstVisibleLine, 40);
  e.setSelStart(e.getLineIndex(90));
  e.setFirstVisibleLine(3);
  saver.Restore();
  EXPECT_EQ(e.SelStart(), e.getLineIndex(45) + 2);
  EXPECT_EQ(e.SelLength(), 7);
  EXPECT_EQ(e.getFirstVisibleLine(), 40);

  clsRTBSelPosSaver unbound;
  unbound.Save();
  unbound.Restore();
  EXPECT_EQ(unbound.SelStart, 0);
}

}  // namespace
}  // namespace kvt
