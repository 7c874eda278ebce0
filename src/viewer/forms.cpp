#include "viewer/forms.h"

#include "ui/application.h"
#include "viewer/about_form.h"
#include "viewer/find_form.h"
#include "viewer/goto_line.h"
#include "viewer/main_form.h"

namespace kvt {

void registerViewerForms() {
  ui::forms().add<frmMain>("frmMain");
  ui::forms().add<frmFind>("frmFind");
  ui::forms().add<frmAbout>("frmAbout");
  ui::forms().add<frmGoToLine>("frmGoToLine");
}

}  // namespace kvt
