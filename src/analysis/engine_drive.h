// How an engine program finds drive C:: --drive-c or KVT_DRIVE_C as for the suite; else, when
// it was started in the working folder KVT, the folder above it, wherever the suite's drive is.
#pragma once

namespace kvt::analysis {

void configureEngineDrive(int argc, const char* const* argv);

}  // namespace kvt::analysis
