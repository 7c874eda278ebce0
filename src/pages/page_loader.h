// Reads the page descriptions (the *.page files of src/pages/content) and lays each page out.
// The format is one statement a line; the files themselves say how it reads.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "pages/page_description.h"

namespace kvt::pages {

// A description that cannot be read: the message names the file and line.
struct PageSyntaxError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Every page of one description text; `file` names it in messages.
std::vector<PageDescription> readPages(std::string_view text, const std::string& file);

// The pages stored with the program (read once, on first use).
const std::vector<PageDescription>& storedPages();
// The names of the stored pages, in the order they are stored, found without laying any out.
std::vector<std::string> storedPageNames();
// The stored page of that name (compared without regard to case), or null; laid out on first
// use.
const PageDescription* findStoredPage(const std::string& name);

}  // namespace kvt::pages
