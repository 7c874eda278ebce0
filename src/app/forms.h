// The suite's forms, made known to the form registry under their names.
#pragma once

namespace kvt {

void registerForms();

// Each group of forms registers its own.
void registerMenuForms();
void registerLauncherForms();
void registerPanelForms();

}  // namespace kvt
