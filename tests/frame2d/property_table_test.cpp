// The member table and the support dialogs, driven through their boxes and buttons.
#include "frame2d/property_table.h"

#include <gtest/gtest.h>

#include "../app/suite.h"
#include "app/shared_state.h"
#include "frame2d/support_dialogs.h"
#include "ui/dialogs.h"

namespace kvt {
namespace {

using testing::Suite;

void enter(Suite& s, ui::TextBox& box, const std::string& text) {
  box.setText("");
  if (!text.empty()) s->type(box, text);
  s->pressKey(box, ui::vbKeyReturn);
}

PropertyTable& openNewMember(Suite& s, int slot, int ip, int tp) {
  frameModel2D().currentMember = static_cast<Integer>(slot);
  auto& r = shared().propertyTableRequest;
  r.pendingIp = static_cast<Integer>(ip);
  r.pendingTp = static_cast<Integer>(tp);
  auto& f = s.form<PropertyTable>("PropertyTable");
  f.Show();
  return f;
}

TEST(PropertyTable, NewMemberTakesItsJointsAtOnceAndEnterStoresEachBoxByItsLeadingNumber) {
  Suite s;
  auto& f = openNewMember(s, 4, 3, 7);
  FrameModel2D& m = frameModel2D();
  EXPECT_EQ(f.iptxt.text(), "3");
  EXPECT_EQ(f.tptxt.text(), "7");
  EXPECT_FALSE(f.iptxt.enabled());
  EXPECT_FALSE(f.tptxt.enabled());
  EXPECT_EQ(m.memberIp(4), 3);
  EXPECT_EQ(m.memberTp(4), 7);
  EXPECT_EQ(m.memberIndex(4), 4);
  // The joint boxes are disabled: the focus starts in the width box, and Tab walks the boxes
  // before the buttons.
  EXPECT_TRUE(f.selectedmemberwidth.hasFocus());
  for (ui::Control* next : {static_cast<ui::Control*>(&f.SelectedMemberDepth),
                            static_cast<ui::Control*>(f.loadprop[0].get())}) {
    s->pressKey(*f.activeControl(), ui::vbKeyTab);
    EXPECT_EQ(f.activeControl(), next);
  }
  f.loadprop[20]->setFocus();
  s->pressKey(*f.loadprop[20], ui::vbKeyTab);
  EXPECT_EQ(f.activeControl(), &f.reapetcmd);

  m.memberUdl(4) = 99;
  struct Case {
    ui::TextBox* box;
    const char* text;
    double stored;
  } cases[] = {{&f.selectedmemberwidth, "2.5kN", 2.5},
               {&f.SelectedMemberDepth, "1 2", 12},
               {f.loadprop[0].get(), "", 0},
               {f.loadprop[1].get(), "abc", 0},
               {f.loadprop[19].get(), "-5", -5}};
  for (const Case& c : cases) enter(s, *c.box, c.text);
  EXPECT_EQ(m.memberWidth(4), 2.5);
  EXPECT_EQ(m.memberDepth(4), 12);
  EXPECT_EQ(m.memberUdl(4), 0);
  EXPECT_EQ(m.memberTriLoad(4), 0);
  EXPECT_EQ(m.memberMomentIp(4), -5);
  EXPECT_TRUE(f.loaded());
  enter(s, *f.loadprop[20], "4");  // the last box closes the table
  EXPECT_EQ(m.memberMomentTp(4), 4);
  EXPECT_FALSE(f.loaded());
}

TEST(PropertyTable, EditShowsStoredValuesAndRepeatCopiesOnlyIntoTheBoxes) {
  Suite s;
  FrameModel2D& m = frameModel2D();
  m.memberWidth(1) = .3;
  m.memberDepth(1) = .45;
  m.memberP1(1) = 12.5;
  m.memberIp(1) = 2;
  auto& r = shared().propertyTableRequest;
  r.editingExisting = true;
  r.editInSerial = 0;
  r.editMember = 1;
  m.currentMember = 1;
  auto& f = s.form<PropertyTable>("PropertyTable");
  f.Show();
  EXPECT_EQ(f.iptxt.text(), "2");
  EXPECT_EQ(f.selectedmemberwidth.text(), "0.3");
  EXPECT_EQ(f.loadprop[2]->text(), "12.5");
  EXPECT_FALSE(r.editingExisting);
  f.Unload();

  // Entering member 5: member 2 can be repeated, member 5 and texts cannot.
  auto& g = openNewMember(s, 4, 3, 7);
  for (const char* answer : {"5", "x", "0"}) {
    s->expectInputBox("Enter Member No. whose Data are to Repeated").answer(answer);
    s->click(g.reapetcmd);
    EXPECT_EQ(g.selectedmemberwidth.text(), "") << answer;
  }
  s->expectInputBox("Enter Member No. whose Data are to Repeated").answer("2");
  s->click(g.reapetcmd);
  EXPECT_EQ(g.selectedmemberwidth.text(), "0.3");
  EXPECT_EQ(g.loadprop[2]->text(), "12.5");
  EXPECT_EQ(g.iptxt.text(), "3");
  EXPECT_EQ(m.memberWidth(4), 0);
  EXPECT_TRUE(g.selectedmemberwidth.hasFocus());
}

TEST(PropertyTable, TrussMemberHasNoSectionToType) {
  Suite s;
  shared().propertyTableRequest.noSectionSize = -1;
  frameModel2D().memberWidth(0) = 9;
  auto& f = openNewMember(s, 0, 1, 2);
  EXPECT_EQ(f.selectedmemberwidth.text(), "0");
  EXPECT_TRUE(f.selectedmemberwidth.locked());
  s->pressKey(f.selectedmemberwidth, ui::vbKeyReturn);
  EXPECT_EQ(frameModel2D().memberWidth(0), 0);
}

TEST(SupportDialogs, AnswerByOptionAndNeverReuseAnEarlierAnswer) {
  Suite s;
  SupportQuery& q = shared().supportQuery;
  q.currentSupport = 5;
  q.supportType = 3;  // the previous joint's answer
  s->onModal("supportfrm", [&](ui::Form& f) {
    auto& d = static_cast<supportfrm&>(f);
    EXPECT_EQ(d.Label1.caption(), "Support Number 5 is");
    EXPECT_EQ(q.supportType, 0);
    s->expectMsgBox(kChooseSupportMessage);
    s->click(d.Command1);  // OK before a choice keeps the dialog open
    EXPECT_TRUE(d.loaded());
    s->click(d.Option2);
    s->click(d.Command1);
  });
  ui::forms().show("supportfrm", ui::vbModal);
  EXPECT_EQ(q.supportType, 2);

  s->onModal("supportfrm", [](ui::Form&) {});  // closed with its close box
  ui::forms().show("supportfrm", ui::vbModal);
  EXPECT_EQ(q.supportType, 0);

  s->onModal("RollerSupport", [&](ui::Form& f) {
    auto& d = static_cast<RollerSupport&>(f);
    EXPECT_EQ(d.Label1.caption(), "The Roller Support Number5allows the Frame to displace ");
    s->click(d.Option2);
    s->click(d.Command1);
  });
  ui::forms().show("RollerSupport", ui::vbModal);
  EXPECT_EQ(q.rollerDirection, 20);
}

}  // namespace
}  // namespace kvt
