// The raft by the conventional rigid method (IS 2950 Part 1): the resultant of the column loads,
// the pressures at the corners by P/A +- M/Z, strips along the bay lines each way taken as free
// bodies (their columns' loads balanced by a straight line of soil pressure under each), the
// thickness from punching at corner, edge and interior columns and from one-way shear, and the
// steel top and bottom both ways.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "analysis/run_end.h"

namespace kvt::design {

// Whether a column (its places x, y in m) stands inside the outermost lines of columns both
// ways: a raft of 2 x n columns has no interior column. The engine then designs no interior
// column and the raft form does not ask for its row.
bool hasInteriorColumn(const std::vector<std::pair<double, double>>& places);

// RAFTFDN: reads tfl.cvl, raft.cvl, ra.cvl, raf.cvl and rg1.cvl of `folder` and writes Raft.DOC
// there.
analysis::RunEnd runRaft(const std::string& folder = "C:\\KVT\\");

}  // namespace kvt::design
