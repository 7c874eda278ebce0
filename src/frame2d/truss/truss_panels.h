// The truss run panel (section properties, input preparation, analysis, each step's report) and
// the explanation pages of the plane analyses.
#pragma once

#include "ui/controls.h"
#include "ui/form.h"
#include "ui/richtext.h"

namespace kvt {

class frmtrussprop : public ui::Form {
 public:
  frmtrussprop();
  ui::CommandButton minertcmd, runinputcmd, runappcmd, outputcmd;
  ui::Label Label1;

  void minertcmd_Click();
  void runinputcmd_Click();
  void runappcmd_Click();

 private:
  void Form_Load() override;
};

class explainfrm : public ui::Form {
 public:
  explainfrm();
  ui::CommandButton Command1, Command2, Command3;

 private:
  void Form_Load() override;
  void Form_Unload(int& cancel) override;
};

// One explanation page: a caption, and for two of them a document in an OLE container.
class ExplanationPage : public ui::Form {
 public:
  ExplanationPage(const char* name, const char* caption, double width, double height);

 private:
  void Form_Load() override;
};

// The embedded word-processor documents of two pages are shown as read-only text.
class exp2dframe : public ExplanationPage {
 public:
  exp2dframe();
  ui::RichTextBox OLE1;
};

class expforload : public ExplanationPage {
 public:
  expforload();
  ui::RichTextBox OLE1;
};

void registerTrussForms();

}  // namespace kvt
