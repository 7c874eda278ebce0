// File and folder operations with the platform's semantics and error numbers. The language's
// own statements keep their names (MkDir, RmDir, Kill, Name, FileCopy, FileLen, FileDateTime);
// the scripting runtime's file-system object calls are written in lower camel case
// (folderExists, fileExists, createFolder, copyFile, deleteFile), because their rules differ.
#pragma once

#include <chrono>
#include <cstdint>
#include <string_view>

namespace host {

// True for an existing folder (hidden or not); never raises.
bool folderExists(std::string_view programPath);

// True for an existing file, hidden and system files included; false for a folder or a bad path.
// Never raises. This is the file-system object's test, not the program's own FileExists, which
// lists with the plain-file filter and so misses hidden files.
bool fileExists(std::string_view programPath);

// Makes a folder as spelled. 75 when an entry of that name exists, 76 when the parent is missing.
void MkDir(std::string_view programPath);

// The file-system object's folder creation: 58 when it exists, 76 when the parent is missing.
void createFolder(std::string_view programPath);

// Removes an empty folder: 76 when missing, 75 when it holds entries or is read-only.
void RmDir(std::string_view programPath);

// Deletes the plain files that match a pattern ('*' and '?' in the last name), in listing order;
// folders, hidden and system files are not touched. 53 when none matches, 76 when the folder is
// missing, 75 at the first read-only file (the files before it are gone).
void Kill(std::string_view pattern);

// The file-system object's delete: every file that matches, hidden and system ones included.
// 53 when none matches, 76 when the folder is missing, 70 for a read-only file unless forced.
void deleteFile(std::string_view pattern, bool force = false);

// Renames or moves a file or folder (a folder keeps its contents); a new spelling of the same
// name changes only its case. 53 when the source is missing, 58 when the target exists, 76 when
// the target's folder is missing, 75 for a folder moved into itself.
void Name(std::string_view oldPath, std::string_view newPath);

// Copies a file over any existing target. 53 when the source is missing or a folder, 76 when the
// target's folder is missing, 75 when the target is read-only, a folder, or the source itself.
// The copy carries the source's attributes and the archive bit.
void FileCopy(std::string_view source, std::string_view destination);

// The file-system object's copy: a destination ending in a separator is a folder to copy into.
// 58 when the target exists and overwrite is false; 70 when the target is read-only, a folder or
// the source itself; otherwise the errors of FileCopy.
void copyFile(std::string_view source, std::string_view destination, bool overwrite = true);

// Size in bytes (0 for a folder); 53 when missing.
std::int64_t FileLen(std::string_view programPath);

// Time of the last change; 53 when missing.
std::chrono::system_clock::time_point FileDateTime(std::string_view programPath);

}  // namespace host
