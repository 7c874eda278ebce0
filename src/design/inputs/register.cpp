#include "design/forms.h"
#include "design/inputs/flat_slab_inputs.h"
#include "design/inputs/footing_inputs.h"
#include "design/inputs/load_inputs.h"
#include "design/inputs/pages.h"
#include "design/inputs/raft_inputs.h"
#include "design/inputs/shell_inputs.h"
#include "design/inputs/slab_column_inputs.h"
#include "design/inputs/tank_inputs.h"
#include "design/inputs/wall_inputs.h"
#include "ui/application.h"

namespace kvt {

void registerInputForms() {
  auto& r = ui::forms();
  r.add<inputs::DOMEFRM>("DOMEFRM");
  r.add<inputs::cshellfrm>("cshellfrm");
  r.add<inputs::genfoldfrm>("genfoldfrm");
  r.add<inputs::northlitfrm>("northlitfrm");
  r.add<inputs::rtfrm>("rtfrm");
  r.add<inputs::contiflatfrm>("contiflatfrm");
  r.add<inputs::slabfrm>("slabfrm");
  r.add<inputs::CTANKFRM>("CTANKFRM");
  r.add<inputs::TANKFRM>("TANKFRM");
  r.add<inputs::FOOTFRM>("FOOTFRM");
  r.add<inputs::intzfrm>("intzfrm");
  r.add<inputs::contiintzfrm>("contiintzfrm");
  r.add<inputs::CMFFRM>("CMFFRM");
  r.add<inputs::comfotfrm>("comfotfrm");
  r.add<inputs::pilefrm>("pilefrm");
  r.add<inputs::cbeamfrm>("cbeamfrm");
  r.add<inputs::earthldfrm>("earthldfrm");
  r.add<inputs::WINDLOADFRM>("WINDLOADFRM");
  r.add<inputs::cslabfrm>("cslabfrm");
  r.add<inputs::CTSLABFRM>("CTSLABFRM");
  r.add<inputs::BEMFRM>("BEMFRM");
  r.add<inputs::colfrm>("colfrm");
  r.add<inputs::COLUMNFRM>("COLUMNFRM");
  r.add<inputs::raftfrm>("raftfrm");
  r.add<inputs::RAFTFOOTINGFRM>("RAFTFOOTINGFRM");
  r.add<inputs::RTWALLFRM>("RTWALLFRM");
  r.add<inputs::shwallfrm>("shwallfrm");
  inputs::registerInputPages();
}

}  // namespace kvt
