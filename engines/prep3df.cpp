// PREP3DF: prepares the space-frame analysis input from the geometry and the member loads that
// the 3D input forms saved.
#include "analysis/engine_drive.h"
#include "analysis/space_input.h"

int main(int argc, char** argv) {
  return kvt::analysis::engineMain(argc, argv, "PREP3DF", "INPUT3.DOC",
                                   [] { return kvt::analysis::prepareSpaceFrameInput(); },
                                   kvt::analysis::ResultSet::ReportRows::Plain);
}
