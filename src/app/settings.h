// Settings of the suite that an installation may change: the contact addresses shown on the
// start-up and start forms. They are read from the section [Contact] of kvt.ini in the program
// folder; missing entries take the defaults below.
#pragma once

#include <string>

namespace kvt {

struct ContactSettings {
  std::string supportEmail;
  std::string secondEmail;
  std::string website;
};

ContactSettings contactSettings();

}  // namespace kvt
