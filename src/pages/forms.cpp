#include "pages/forms.h"

#include "pages/info_page.h"
#include "pages/page_loader.h"
#include "pages/resultant_form.h"
#include "pages/sizing_form.h"
#include "ui/application.h"

namespace kvt {

void registerPagesForms() {
  auto& r = ui::forms();
  r.add<pages::RESULTENTFRM>("RESULTENTFRM");
  r.add<pages::BEAMCOLUMNSELECTIONFRM>("BEAMCOLUMNSELECTIONFRM");
  for (const std::string& name : pages::storedPageNames()) {
    // A few figure pages are built by the calculators that open them; those stay.
    if (r.isBuilt(name)) continue;
    r.add(name, [name] { return std::make_unique<pages::InfoPage>(*pages::findStoredPage(name)); });
  }
}

}  // namespace kvt
