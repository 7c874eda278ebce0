// SECPROP: the centre of gravity and moment of inertia of the sections the section forms wrote.
#include "analysis/engine_drive.h"
#include "analysis/sections.h"

int main(int argc, char** argv) {
  return kvt::analysis::engineMain(argc, argv, "SECPROP", kvt::analysis::kSectionReport,
                                   [] { return kvt::analysis::computeSectionProperties(); },
                                   kvt::analysis::ResultSet::ReportRows::Plain);
}
