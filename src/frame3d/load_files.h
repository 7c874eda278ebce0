// The two files of a space frame's member loads: the load table <base>.CCL of the file set (one
// record per member: its number and its 34 load components, then a record of 35 zeros) and the
// 3D member load file C:\KVT\input6.lod that the input engine reads (per member the pairs
// component, value of its non-zero components, then 0, 0). The load form and the drawing
// paper's "Save Edit File" both write them through this one writer.
#pragma once

#include <array>
#include <exception>
#include <functional>
#include <string>

namespace kvt::frame3d {

inline constexpr int kLoadComponents = 34;

// Member number and components 1 to 34 (index 0 to 33) of one row of a load table.
struct MemberLoadRow {
  double member = 0;
  std::array<double, kLoadComponents> component{};
};

// Writes rows 1 to `rows` (the row function gives row r) to `cclPath` and to input6.lod.
void WriteMemberLoadFiles(const std::string& cclPath, int rows,
                          const std::function<MemberLoadRow(int row)>& row);

// Why WriteMemberLoadFiles did not save, from what it raised: the file and the reason.
std::string WhyLoadsNotSaved(const std::exception& e);

// Reads the records of a load table file up to the first whose member number is 0, handing
// record k (from 1) to `take`. A short record or a missing end record raises.
void ReadMemberLoadFile(const std::string& cclPath,
                        const std::function<void(int row, const MemberLoadRow&)>& take);

}  // namespace kvt::frame3d
