// The shell's forms, made known to the form registry under their names.
#pragma once

namespace kvt {

// The forms of the application shell (the whole suite registers through suite/register.h).
void registerShellForms();

// Each group of forms registers its own.
void registerMenuForms();
void registerLauncherForms();
void registerPanelForms();

}  // namespace kvt
