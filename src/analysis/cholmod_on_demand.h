// CHOLMOD is opened on first use (see cholmod_on_demand.cpp).
#pragma once

namespace kvt::analysis {

// Opens CHOLMOD if it is not open yet; false when it cannot be (large frames are then factorised
// by the slower simplicial LDLᵀ).
bool supernodalFactorAvailable();

}  // namespace kvt::analysis
