#include "design/forms.h"
#include "design/members/beam_graphs.h"
#include "design/members/bond.h"
#include "design/members/deflection.h"
#include "design/members/doubly_beams.h"
#include "design/members/eccentric_footing.h"
#include "design/members/figure_pages.h"
#include "design/members/folded_stair.h"
#include "design/members/fixed_moment.h"
#include "design/members/retaining_wall.h"
#include "design/members/serviceability.h"
#include "design/members/shear_graphs.h"
#include "design/members/singly_section.h"
#include "design/members/stirrup_legs.h"
#include "design/members/torsion.h"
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
  r.add<members::SINGLYFRM>("SINGLYFRM");
  r.add<members::BEAMGRAPHFRM>("BEAMGRAPHFRM");
  r.add<members::TBEAMFRM>("TBEAMFRM");
  r.add<members::BEAMDOUBLYFRM>("BEAMDOUBLYFRM");
  r.add<members::TBEAMDOUBLYFRM>("TBEAMDOUBLYFRM");
  r.add<members::SHEARGRAPHFRM>("SHEARGRAPHFRM");
  r.add<members::TWOWAYSHEARFRM>("TWOWAYSHEARFRM");
  r.add<members::BONDFRM>("BONDFRM");
  r.add<members::BONDSTRESSFRM>("BONDSTRESSFRM");
  r.add<members::STIRRUPLEGSFRM>("STIRRUPLEGSFRM");
  r.add<members::STIRRUPTORSIONFRM>("STIRRUPTORSIONFRM");
  r.add<members::TORTIONMOMENTFRM>("TORTIONMOMENTFRM");
  r.add<members::TORSIONALFRM>("TORSIONALFRM");
  r.add<members::FIXEDMOMENTFRM>("FIXEDMOMENTFRM");
  r.add<members::DEFLECTIONFRM>("DEFLECTIONFRM");
  r.add<members::EFFECTIVEIFRM>("EFFECTIVEIFRM");
  r.add<members::CALCRACKWIDTHFRM>("CALCRACKWIDTHFRM");
  r.add<members::FOLDEDSTAIRFRM>("FOLDEDSTAIRFRM");
  members::registerFigurePages();
}

}  // namespace kvt
