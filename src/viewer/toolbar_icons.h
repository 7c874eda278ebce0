// The pictures of the editor window's toolbar, drawn here as small pixel maps.
#pragma once

#include <string>

#include "ui/types.h"

namespace kvt {

// A 16 x 16 picture for a toolbar key ("file_new", "edit_copy" ...); an empty frame for a key
// without a drawing.
ui::PicturePtr toolbarIcon(const std::string& key);

}  // namespace kvt
