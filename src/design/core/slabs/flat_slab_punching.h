// Punching shear at the columns of a flat slab analysed by the equivalent frame (IS 456 31.6), on
// the joints the strip design leaves, and the equivalent-frame run that checks it: what the
// EQFRAME program and its run form run.
#pragma once

#include <string>
#include <vector>

#include "analysis/flat_slab.h"

namespace kvt::design {

// The report's lines: at every joint the critical section at d/2 from the column's faces (three
// sides at the frame's end), tau v of the shear and of the moment's part by eccentric shear
// against ks 0.25 sqrt(fck), PASS or FAILS, then what is not checked.
std::vector<std::string> flatSlabPunching(const std::vector<analysis::FlatSlabJoint>& joints,
                                          double fck, bool drops);

analysis::RunEnd runEquivalentFrame(const std::string& folder = "C:\\KVT\\");

}  // namespace kvt::design
