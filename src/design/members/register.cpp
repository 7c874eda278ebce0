#include "design/forms.h"
#include "design/members/eccentric_footing.h"
#include "design/members/figure_pages.h"
#include "design/members/retaining_wall.h"
#include "design/members/spread_footing.h"
#include "design/members/strap_footing.h"
#include "ui/application.h"

namespace kvt {

void registerMemberForms() {
  auto& r = ui::forms();
  r.add<members::INDIVIDUALFOOTINGFRM>("INDIVIDUALFOOTINGFRM");
  r.add<members::ECCENTRICFRM>("ECCENTRICFRM");
  r.add<members::RTWALLTUTORIALFRM>("RTWALLTUTORIALFRM");
  r.add<members::RTWALLTHEORYFRM>("RTWALLTHEORYFRM");
  r.add<members::STRAPFOOTFRM>("STRAPFOOTFRM");
  members::registerFigurePages();
}

}  // namespace kvt
