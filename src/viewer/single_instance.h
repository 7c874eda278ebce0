// One viewer per user: the first viewer listens on a local socket in the user's runtime folder;
// a viewer (or a kvt) started later with a file hands that file to it instead of opening a
// second window. The socket is the user's alone, and only the path of an existing file is taken
// from it: nothing read from it is ever run.
#pragma once

#include <optional>
#include <string>

namespace kvt {

class ViewerInstance {
 public:
  ViewerInstance() = default;
  ~ViewerInstance();
  ViewerInstance(const ViewerInstance&) = delete;
  ViewerInstance& operator=(const ViewerInstance&) = delete;

  // In $XDG_RUNTIME_DIR, else in a folder of our own in the temporary folder, one per drive C:;
  // empty when no folder that only this user can enter is to be had.
  static std::string socketPath();

  // Starts listening unless another viewer does already. True when this one listens now.
  bool listen();
  bool listening() const { return fd_ >= 0; }
  // Stops listening (the window closes).
  void close();

  // A file handed over by a later viewer, if one is waiting: the path as it was sent, after
  // the checks (same user, one line of printable text, not too long).
  std::optional<std::string> takeHandedFile();

  // Sends a file to the viewer that listens; false when none listens or it cannot be reached.
  static bool handOver(const std::string& path);

 private:
  int fd_ = -1;
  std::string path_;
};

// The viewer instance of this process (listening while the viewer window is open).
ViewerInstance& viewerInstance();

}  // namespace kvt
