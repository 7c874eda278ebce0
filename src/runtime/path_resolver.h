// How the runtime's file statements turn a program path (C:\KVT\TINPUT2.DAT) into a file of
// this machine. The host layer installs its drive mapping here at start; until then a path is
// taken as it stands, with backslashes read as slashes.
#pragma once

#include <filesystem>
#include <functional>
#include <string_view>

namespace runtime {

enum class PathUse { Read, Create };

// Raises runtime::Error (75 or 76) when the path cannot be mapped.
using PathResolver = std::function<std::filesystem::path(std::string_view path, PathUse use)>;

void setPathResolver(PathResolver resolver);
std::filesystem::path resolvePath(std::string_view path, PathUse use);

}  // namespace runtime
