// What a plane editor tells the user about designing its frame, and asks before it closes, when
// the frame drawn is not saved (never saved, changed since, or its last save failed): the design
// form would find no file of the frame as drawn, and closing would lose the drawing.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace ui {
class TextBox;
template <class T>
class ControlArray;
}  // namespace ui

namespace kvt::frame2d {

inline constexpr const char* kDesignFrameMessage =
    "Please Open *Program list* on *design form* to design elements of this frame";
inline constexpr const char* kNotSavedDesignMessage =
    "This frame is not saved: its last save failed. Save it again before its elements are "
    "designed on *design form*.";
inline constexpr const char* kCloseNotSavedQuestion =
    "The last save of this frame failed, so the frame is not saved. Close the editor all the "
    "same, losing the frame?";
inline constexpr const char* kCloseNeverSavedQuestion =
    "The frame drawn here is not saved: closing the editor loses it. OK closes all the same; "
    "Cancel goes back to the drawing, to save it.";

// Asked before an editor closes whose frame has changed since it was saved as `savedAs`: the
// changes, not the frame, would be lost.
std::string closeChangedQuestion(const std::string& savedAs);

// The message of the "Design" button and of closing: the design pointer, or that the frame is
// not saved.
void tellHowToDesign(bool lastSaveFailed);
// Asked before the editor closes when the frame's last save failed, or when the frame drawn
// differs from what was saved last (`unsaved`; `savedAs` names that save, empty when there was
// none); true when it may close. Each question's default keeps the editor open.
bool mayCloseUnsaved(bool lastSaveFailed, bool unsaved = false,
                     const std::string& savedAs = std::string());

// A digest of what an editor saves of its frame: every member slot of the shared model (ends,
// joints, projections, sizes and loads), and what the editor adds, its own tables and the texts
// of its joint boxes. Kept at each save, it tells a drawing changed since from one saved.
class DrawingPrint {
 public:
  DrawingPrint();  // the shared model's slots
  // Nothing of the shared model: a print of what the caller adds alone (another drawing's own).
  struct Bare {};
  explicit DrawingPrint(Bare) {}
  DrawingPrint& add(double v);
  DrawingPrint& add(const std::string& text);
  DrawingPrint& add(ui::ControlArray<ui::TextBox>& boxes);
  std::uint64_t value() const { return hash_; }

 private:
  std::uint64_t hash_ = 1469598103934665603ull;
};

// The print of an editor's frame: the shared model, its `drawn` members as its table holds them
// (`cell(row, column)`, seven columns), its joint boxes and its support count box.
std::uint64_t EditorDrawingPrint(int drawn, const std::function<double(int, int)>& cell,
                                 ui::ControlArray<ui::TextBox>& joints,
                                 const std::string& supports);
// Whether an editor closed (`unloadMode`) may go: a drawing of `drawn` members whose print is
// not the one saved (as the set `savedAs`, empty when never saved) is asked about when the user
// or the suite closes it, not on the program's own road.
bool editorMayClose(int unloadMode, bool lastSaveFailed, int drawn, std::uint64_t print,
                    std::uint64_t savedPrint, const std::string& savedAs);

}  // namespace kvt::frame2d
