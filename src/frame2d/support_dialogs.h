// The two questions asked of every support joint when a frame is finished: its kind, and for a
// roller the direction it lets the frame move. Each opens with nothing chosen and the answer
// cleared, so a dialog closed without a choice reads 0 rather than the last joint's answer.
#pragma once

#include <optional>
#include <string>

#include "ui/controls.h"
#include "ui/form.h"

namespace kvt {

namespace frame2d {
// The most joints a plane drawing can number: one joint box each.
inline constexpr int kMostJointBoxes = 1001;

// Finish's two counts, the frame joints and the supports, each asked by its prompt until it is a
// whole number ("9o" or "1,0" is refused, quoting it, and asked again); the joint count is shown
// in `jointCountBox` as it is answered. None when a prompt is cancelled: Finish then ends
// without a word.
struct JointCounts {
  double joints = 0, supports = 0;
};
std::optional<JointCounts> askJointCounts(const std::string& jointsPrompt,
                                          const std::string& supportsPrompt,
                                          ui::TextBox& jointCountBox);

// The support file Finish writes (C:\KVT\COOD.DAT) while the supports are asked. It is put in
// place whole by close(); a file that cannot be opened or written (a full disk) is told with its
// name and why, and the file it was to replace stays. Left without close (an error), it is
// given up.
class FinishSupportFile {
 public:
  FinishSupportFile();
  ~FinishSupportFile();
  FinishSupportFile(const FinishSupportFile&) = delete;
  FinishSupportFile& operator=(const FinishSupportFile&) = delete;
  bool opened() const { return number_ != 0; }
  int number() const { return number_; }
  // The end row -1,0,0,0, with `endRow`, then the close; false when a failure was told.
  bool close(bool endRow);

 private:
  int number_ = 0;
};
}  // namespace frame2d

class supportfrm : public ui::Form {
 public:
  supportfrm();
  ui::Label Label1;
  ui::OptionButton Option1, Option2, Option3;
  ui::CommandButton Command1;

 private:
  void Form_Load() override;
  void Command1_Click();
};

class RollerSupport : public ui::Form {
 public:
  RollerSupport();
  ui::Label Label1, Label2;
  ui::OptionButton Option1, Option2;
  ui::CommandButton Command1;
  // The figure: a member end resting on a roller, its base and hatching.
  ui::Line Line1, Line2, Line3, Line4, Line5, Line6;
  ui::Shape Shape1, Shape2, Shape3, Shape4, Shape5, Shape6;

 private:
  void Form_Load() override;
  void Command1_Click();
};

// What a support dialog says when OK is pressed before an option.
inline constexpr const char* kChooseSupportMessage = "Please select one of the options";

}  // namespace kvt
