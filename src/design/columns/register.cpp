#include "design/columns/biaxial.h"
#include "design/columns/diagram_page.h"
#include "design/columns/effective_length.h"
#include "design/columns/equivalent_section.h"
#include "design/columns/pages.h"
#include "design/columns/pm_page.h"
#include "design/columns/slender.h"
#include "design/columns/stress_strain_page.h"
#include "design/columns/teaching_pages.h"
#include "design/columns/tutorial.h"
#include "design/columns/wall_calcs.h"
#include "design/columns/wall_page.h"
#include "design/forms.h"
#include "ui/application.h"

namespace kvt {

void registerColumnForms() {
  auto& f = ui::forms();
  f.add<PMDIAFRM>("PMDIAFRM");
  f.add<DRAWINTERACTIONDIAGRAMFRM>("DRAWINTERACTIONDIAGRAMFRM");
  f.add<BIAXIALCOLFRM>("BIAXIALCOLFRM");
  f.add<slendercolfrm>("slendercolfrm");
  f.add<EFFLENGTHFRM>("EFFLENGTHFRM");
  f.add<EQUISECTIONFRM>("EQUISECTIONFRM");
  f.add<COLUMNTUTORIAL>("COLUMNTUTORIAL");
  f.add<LSMFRM>("LSMFRM");
  f.add<AXIALCOLUMNTHEORYFRM>("AXIALCOLUMNTHEORYFRM");
  f.add<UNIAXIALCOLUMNFRM>("UNIAXIALCOLUMNFRM");
  f.add<CONCRETESTEELSTRESSFRM>("CONCRETESTEELSTRESSFRM");
  f.add<SHWALLANALYSISFRM>("SHWALLANALYSISFRM");
  f.add<SHEARWALLSHEARFRM>("SHEARWALLSHEARFRM");
  f.add<SHEARWALLFRM>("SHEARWALLFRM");
  f.add<RECTSHWALLFRM>("RECTSHWALLFRM");
  f.add<ILLSHEARFRM>("ILLSHEARFRM");
  f.add<BIAXIALFRM>("BIAXIALFRM");
  f.add<SP16FRM>("SP16FRM");
  f.add<BRACEDFRM>("BRACEDFRM");
  f.add<colorientationfrm>("colorientationfrm");
  f.add<WSMFRM>("WSMFRM");
  f.add<COLSTRESSSTRAINFRM>("COLSTRESSSTRAINFRM");
}

}  // namespace kvt
