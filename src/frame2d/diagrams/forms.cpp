#include "frame2d/diagrams/member_viewer.h"
#include "frame2d/diagrams/single_member.h"
#include "frame2d/forms.h"
#include "ui/application.h"

namespace kvt {

void registerFrame2dDiagramForms() {
  auto& r = ui::forms();
  r.add<HIHFRM>("HIHFRM");
  r.add<signconventionfrm>("signconventionfrm");
  r.add<SINGLESTATICMEMBERFRM>("SINGLESTATICMEMBERFRM");
}

}  // namespace kvt
