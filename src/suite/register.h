// Every form of the suite, made known to the form registry under its name.
#pragma once

namespace kvt {

void registerForms();

}  // namespace kvt
