// The platform's file attributes, kept per file and folder so that they survive the process:
// read-only is the owner's write bit of a file; hidden, system and archive (and read-only of a
// folder, which on the platform never stops files being made in it) are kept in the extended
// attribute user.DOSATTRIB as text ("0x22"). On a file system without user extended attributes
// they are kept in a hidden side file at the drive root, keyed by the lower-case path below the
// root and the entry's inode, so that a new file of a deleted one's name starts afresh.
//
// A file that carries no stored attributes reads as archive (every file written on the platform
// has that bit); a folder with none reads as directory alone. A normal file reads 0 (vbNormal).
#pragma once

#include <filesystem>
#include <string_view>

namespace host {

enum Attribute : int {
  vbNormal = 0,
  vbReadOnly = 1,
  vbHidden = 2,
  vbSystem = 4,
  vbVolume = 8,
  vbDirectory = 16,
  vbArchive = 32,
};

// Raises 53 when the entry is missing (76 when a folder on the way is missing).
int GetAttr(std::string_view programPath);

// Sets exactly the given attributes (read-only, hidden, system, archive; any other bit raises 5):
// SetAttr(folder, vbHidden) leaves the folder hidden alone. Raises 53 or 76 like GetAttr.
void SetAttr(std::string_view programPath, int attributes);

// The same on real paths of existing entries, for the other host modules.
int attributesOf(const std::filesystem::path& real);
void setAttributesOf(const std::filesystem::path& real, int attributes);

// Keeps the side file in step when an entry is renamed or deleted (extended attributes travel
// with the entry by themselves).
void attributesMoved(const std::filesystem::path& from, const std::filesystem::path& to);
void attributesRemoved(const std::filesystem::path& real);

// Where attributes are kept: chosen per file system (Automatic), or forced, for tests of the
// side file and for file systems whose extended attributes misbehave.
enum class AttributeStore { Automatic, ExtendedAttribute, SideFile };
void setAttributeStore(AttributeStore store);

}  // namespace host
