// PREPBEAM: prepares the plane analysis input of the continuous beam the beam editor saved.
#include "analysis/engine_drive.h"
#include "analysis/frame_input.h"

int main(int argc, char** argv) {
  return kvt::analysis::engineMain(argc, argv, "PREPBEAM", "INPUT.DOC",
                                   [] { return kvt::analysis::prepareBeamInput(); },
                                   kvt::analysis::ResultSet::ReportRows::Plain);
}
