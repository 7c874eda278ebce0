// The forms of this folder, made known to the form registry under their names.
#pragma once

namespace kvt {

void registerFrame3dForms();

}  // namespace kvt
