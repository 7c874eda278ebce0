// PREPTRUS: prepares the analysis input of the truss the truss editor saved, with the sections
// of the last section-property run.
#include "analysis/engine_drive.h"
#include "analysis/truss_prep.h"

int main(int argc, char** argv) {
  return kvt::analysis::engineMain(argc, argv, "PREPTRUS", "INPUT.DOC",
                                   [] { return kvt::analysis::prepareTrussInput(); },
                                   kvt::analysis::ResultSet::ReportRows::Plain);
}
