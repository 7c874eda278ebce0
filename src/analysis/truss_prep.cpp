#include "analysis/truss_prep.h"

#include <map>
#include <memory>

#include "analysis/sections.h"

namespace kvt::analysis {

FrameInputOutcome prepareTrussInput(const std::string& folder) {
  PlaneInputSource source;
  source.engine = "PREPTRUS";
  source.memberFile = "TINPUT1.DAT";
  source.loadFile = "TINPUT1.LOD";
  source.reportTitle = "INPUT DATA OF 2D TRUSS";
  source.notPrepared = "THE 2D TRUSS INPUT WAS NOT PREPARED: ";
  // The sections are read once, when the first member asks for its own.
  auto sections = std::make_shared<std::map<int, SectionResult>>();
  auto loaded = std::make_shared<bool>(false);
  source.section = [folder, sections, loaded](int member, std::size_t line) {
    if (!*loaded) {
      for (const SectionResult& r : readSectionResults(folder)) (*sections)[r.member] = r;
      *loaded = true;
    }
    auto it = sections->find(member);
    if (it == sections->end() || !it->second.valid())
      throw InputFault(atLine("TINPUT1.DAT", line,
                              "MEMBER " + std::to_string(member) +
                                  " HAS NO SECTION IN " + kSectionResults +
                                  ": GIVE ITS SECTION WITH \"Find M.I\" AND RUN IT AGAIN"));
    return MemberSection{it->second.metres.area, it->second.metres.ixx};
  };
  return prepareFrameInput(folder, source);
}

}  // namespace kvt::analysis
