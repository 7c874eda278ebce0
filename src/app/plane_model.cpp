#include "app/plane_model.h"

#include "runtime/text.h"
#include "ui/application.h"

namespace kvt {

namespace {
constexpr const char* kHolders[] = {"Analisisfrm", "Analisisfrmbeam", "Analisisfrmtruss",
                                    "SINGLESTATICMEMBERFRM", "Designfrm"};

bool holdsPlaneModel(const std::string& form) {
  for (const char* name : kHolders)
    if (runtime::equalsText(name, form)) return true;
  return false;
}
}  // namespace

bool mayShowOnPlaneModel(const std::string& form) {
  if (!holdsPlaneModel(form) || ui::forms().isLoaded(form)) return true;
  for (const char* name : kHolders) {
    if (runtime::equalsText(name, form)) continue;
    ui::Form* open = ui::forms().loadedForm(name);
    if (!open) continue;
    open->userClose();
    if (open->loaded()) {
      open->ZOrder(0);
      return false;
    }
  }
  return true;
}

void showOnPlaneModel(const std::string& form, ui::ShowMode mode, ui::Form* owner) {
  if (mayShowOnPlaneModel(form)) ui::forms().show(form, mode, owner);
}

}  // namespace kvt
