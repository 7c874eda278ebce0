// What a plane editor tells the user about designing its frame, and asks before it closes, when
// the frame's last save failed: the design form would find no file of the frame as drawn (or the
// earlier set the failed save left as it was), so the usual pointer to it would mislead.
#pragma once

namespace kvt::frame2d {

inline constexpr const char* kDesignFrameMessage =
    "Please Open *Program list* on *design form* to design elements of this frame";
inline constexpr const char* kNotSavedDesignMessage =
    "This frame is not saved: its last save failed. Save it again before its elements are "
    "designed on *design form*.";
inline constexpr const char* kCloseNotSavedQuestion =
    "The last save of this frame failed, so the frame is not saved. Close the editor all the "
    "same, losing the frame?";

// The message of the "Design" button and of closing: the design pointer, or that the frame is
// not saved.
void tellHowToDesign(bool lastSaveFailed);
// Asked before the editor closes; true when it may close.
bool mayCloseUnsaved(bool lastSaveFailed);

}  // namespace kvt::frame2d
