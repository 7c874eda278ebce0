// Private-profile strings: INI files read and written with the platform's rules. Section and key
// names are compared without regard to case; values lose surrounding blanks and one pair of
// enclosing quotes; lines starting with ';' are comments; other lines are kept as they stand
// when a key is written. The file is a program path on the drive, or a real path beside the
// executable (App.Path & "\KVT.INI").
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace host {

// The buffer the suite passes: a value comes back cut to its first 4,999 characters.
inline constexpr std::size_t kProfileBufferSize = 5000;

// The key's value, or the default (trailing blanks removed) when the file, the section or the key
// is missing; cut to bufferSize - 1 characters. With no key, the names of the section's keys, each
// followed by a NUL; with no section, the section names likewise (a list cut to fit loses its
// end, keeping bufferSize - 2 characters).
std::string GetPrivateProfileString(std::optional<std::string_view> section,
                                    std::optional<std::string_view> key,
                                    std::string_view defaultValue, std::string_view fileName,
                                    std::size_t bufferSize = kProfileBufferSize);

// Writes key=value in the section, replacing the key's line where it stands, adding the key at
// the end of the section, or the section at the end of the file (the file is made when missing).
// No key deletes the whole section; no value deletes the key; an empty value is kept as "key=".
// False when the file cannot be written (its folder missing, or the file read-only).
bool WritePrivateProfileString(std::string_view section, std::optional<std::string_view> key,
                               std::optional<std::string_view> value, std::string_view fileName);

}  // namespace host
