#include "quantity/forms.h"

#include "quantity/excavation_form.h"
#include "quantity/finish_forms.h"
#include "quantity/footing_form.h"
#include "quantity/member_form.h"
#include "quantity/quantity_menu.h"
#include "quantity/steel_form.h"
#include "quantity/wall_forms.h"
#include "ui/application.h"

namespace kvt {

void registerQuantityForms() {
  auto& r = ui::forms();
  r.add<quantity::QUANTITYANALYSISFRM>("QUANTITYANALYSISFRM");
  r.add<quantity::QAExcavationfrm>("QAExcavationfrm");
  r.add<quantity::QAFoundationfrm>("QAFoundationfrm");
  r.add<quantity::QACOLUMNFRM>("QACOLUMNFRM");
  r.add<quantity::QATILEFRM>("QATILEFRM");
  r.add<quantity::QTWATERPROOFFRM>("QTWATERPROOFFRM");
  r.add<quantity::QAPLASTERFRM>("QAPLASTERFRM");
  r.add<quantity::QTYMASONARYFRM>("QTYMASONARYFRM");
  r.add<quantity::QAOUTERPLASTERFRM>("QAOUTERPLASTERFRM");
  r.add<quantity::QASTEELSTRUCTUREFRM>("QASTEELSTRUCTUREFRM");
}

}  // namespace kvt
