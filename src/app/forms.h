// The suite's forms, made known to the form registry under their names.
#pragma once

namespace kvt {

void registerForms();

}  // namespace kvt
