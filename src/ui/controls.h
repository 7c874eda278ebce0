// The controls a form is made of. Each is a thin face over the state in Control.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "ui/control.h"
#include "ui/surface.h"

namespace ui {

// Position and size of a control as its form's control table gives them (twips).
struct Place {
  double left = 0, top = 0, width = 0, height = 0;
};

class CommandButton : public Control {
 public:
  CommandButton(Form& f, std::string name, Place p = {}, std::string caption = {},
                Control* container = nullptr);
  const std::string& caption() const { return s_.text; }
  void setCaption(const std::string& c);
  bool isDefault() const { return s_.isDefault; }
  void setDefault(bool b);
  bool isCancel() const { return s_.isCancel; }
  void setCancel(bool b) { s_.isCancel = b; }
  // Setting Value to true clicks the button, as on the platform.
  void setValue(bool v);
  void userClick() override;
  void userMouseUp(int button, int shift, double x, double y) override;

 protected:
  void applyKeyDown(int keyCode, int shift) override;
};

class Label : public Control {
 public:
  Label(Form& f, std::string name, Place p = {}, std::string caption = {},
        Control* container = nullptr);
  const std::string& caption() const { return s_.text; }
  void setCaption(const std::string& c);
  bool wordWrap() const { return s_.wordWrap; }
  void setWordWrap(bool b);
  bool autoSize() const { return s_.autoSize; }
  void setAutoSize(bool b);
  int backStyle() const { return s_.backStyle; }
  void setBackStyle(int s);
  int alignment() const { return s_.alignment; }
  void setAlignment(int a);
  int borderStyle() const { return s_.borderStyle; }
  void setBorderStyle(int b);

 protected:
  void fontChanged() override { fitToText(); }

 private:
  // With AutoSize the label takes the size of its caption.
  void fitToText();
};

class TextBox : public Control {
 public:
  TextBox(Form& f, std::string name, Place p = {}, std::string text = {},
          Control* container = nullptr);
  const std::string& text() const { return s_.text; }
  // Setting the text raises Change when it differs, and puts the caret at the start.
  void setText(const std::string& t);
  bool multiLine() const { return s_.multiLine; }
  void setMultiLine(bool b);
  bool locked() const { return s_.locked; }
  void setLocked(bool b);
  int maxLength() const { return s_.maxLength; }
  void setMaxLength(int n) { s_.maxLength = n; }
  bool digitsOnly() const { return s_.digitsOnly; }
  void setDigitsOnly(bool b) { s_.digitsOnly = b; }
  char passwordChar() const { return s_.passwordChar; }
  void setPasswordChar(char c);
  int alignment() const { return s_.alignment; }
  void setAlignment(int a);
  int scrollBars() const { return s_.scrollBars; }
  void setScrollBars(int s);
  int borderStyle() const { return s_.borderStyle; }
  void setBorderStyle(int b);

  int selStart() const { return s_.selStart; }
  void setSelStart(int v);  // error 380 when negative; beyond the end goes to the end
  int selLength() const { return s_.selLength; }
  void setSelLength(int v);
  std::string selText() const;
  void setSelText(const std::string& t);  // replaces the selection, raises Change

  // What the backend reports when the user edited the text in place, or moved the selection.
  void userEdited(const std::string& newText, int caret);
  void userSelect(int start, int length);

  // The words that name the box to the user where the labels around it cannot (a box of a
  // table under a group's heading, a box beside a teaching figure); empty where its label does.
  const std::string& label() const { return label_; }
  void setLabel(std::string words) { label_ = std::move(words); }

 protected:
  void applyKeyPress(char ch) override;
  void applyKeyDown(int keyCode, int shift) override;

 private:
  std::string label_;
};

class OptionButton : public Control {
 public:
  OptionButton(Form& f, std::string name, Place p = {}, std::string caption = {},
               Control* container = nullptr);
  const std::string& caption() const { return s_.text; }
  void setCaption(const std::string& c);
  bool value() const { return s_.value != 0; }
  // Setting true clears the other options of the container and raises Click.
  void setValue(bool v);
  void userClick() override;
};

class CheckBox : public Control {
 public:
  CheckBox(Form& f, std::string name, Place p = {}, std::string caption = {},
           Control* container = nullptr);
  const std::string& caption() const { return s_.text; }
  void setCaption(const std::string& c);
  int value() const { return s_.value; }  // 0 unchecked, 1 checked, 2 grayed
  void setValue(int v);                   // raises Click when it changes
  void userClick() override;
};

// ComboBox (Style 0 dropdown combo, 1 simple combo, 2 dropdown list) and ListBox share their
// list behaviour.
class ListControl : public Control {
 public:
  using Control::Control;
  void AddItem(const std::string& item, std::optional<int> index = std::nullopt);
  void RemoveItem(int index);
  void Clear();
  int ListCount() const { return static_cast<int>(s_.items.size()); }
  std::string List(int index) const;  // "" outside the list, as on the platform
  void setList(int index, const std::string& item);
  long ItemData(int index) const;
  void setItemData(int index, long v);
  int listIndex() const { return s_.listIndex; }
  // Raises Click when the index changes; error 380 outside -1 .. ListCount-1.
  void setListIndex(int i);
  bool sorted() const { return s_.sorted; }
  void setSorted(bool b) { s_.sorted = b; }
  int NewIndex() const { return newIndex_; }
  // The user picked an item.
  void userSelect(int index);

 protected:
  int newIndex_ = -1;
};

class ComboBox : public ListControl {
 public:
  ComboBox(Form& f, std::string name, Place p = {}, std::string text = {},
           Control* container = nullptr);
  int style() const { return s_.style; }
  void setStyle(int s);
  const std::string& text() const { return s_.text; }
  void setText(const std::string& t);  // raises Change (editable styles)
  int selStart() const { return s_.selStart; }
  void setSelStart(int v);
  int selLength() const { return s_.selLength; }
  void setSelLength(int v);
  void userEdited(const std::string& newText);

 protected:
  void applyKeyPress(char ch) override;
};

class ListBox : public ListControl {
 public:
  ListBox(Form& f, std::string name, Place p = {}, Control* container = nullptr);
  std::string text() const;  // the selected item
  bool selected(int index) const;
  void setSelected(int index, bool b);
  int multiSelect() const { return multiSelect_; }
  void setMultiSelect(int m) { multiSelect_ = m; }
  int topIndex() const { return topIndex_; }
  void setTopIndex(int i);
  int SelCount() const;

 private:
  int multiSelect_ = 0;
  int topIndex_ = 0;
};

class Frame : public Control {
 public:
  Frame(Form& f, std::string name, Place p = {}, std::string caption = {},
        Control* container = nullptr);
  const std::string& caption() const { return s_.text; }
  void setCaption(const std::string& c);
  int borderStyle() const { return s_.borderStyle; }
  void setBorderStyle(int b);
};

// A picture box: a container and a surface to draw on.
class PictureBox : public Control, public Surface {
 public:
  PictureBox(Form& f, std::string name, Place p = {}, Control* container = nullptr);
  PicturePtr picture() const { return s_.picture; }
  void setPicture(PicturePtr p);
  int borderStyle() const { return s_.borderStyle; }
  void setBorderStyle(int b);
  bool autoSize() const { return s_.autoSize; }
  void setAutoSize(bool b);

  Event<> Paint;
  Event<> Resize;

  // Surface
  double clientWidthTwips() const override;
  double clientHeightTwips() const override;
  Color surfaceBackColor() const override { return s_.backColor; }
  Color surfaceForeColor() const override { return s_.foreColor; }
  const Font& surfaceFont() const override { return s_.font; }
  // The backend repaints a surface without AutoRedraw: Cls, then Paint.
  void userPaint();
  void userResized();
  // Changing the background clears what was drawn.
  void setBackColor(Color c);

 protected:
  void surfaceChanged() override;
  // A new size raises Resize, and Paint when the box draws in Paint.
  void geometryChanged(const Rect& before) override;
  void saveDesignExtra() override;
  void restoreDesignExtra() override;

 private:
  SurfaceState designSurface_;
};

class Image : public Control {
 public:
  Image(Form& f, std::string name, Place p = {}, Control* container = nullptr);
  PicturePtr picture() const { return s_.picture; }
  void setPicture(PicturePtr p);
  bool stretch() const { return s_.stretch; }
  void setStretch(bool b);
};

class Line : public Control {
 public:
  Line(Form& f, std::string name, double x1, double y1, double x2, double y2,
       Control* container = nullptr);
  double X1() const { return s_.x1; }
  double Y1() const { return s_.y1; }
  double X2() const { return s_.x2; }
  double Y2() const { return s_.y2; }
  void setX1(double v);
  void setY1(double v);
  void setX2(double v);
  void setY2(double v);
  Color borderColor() const { return s_.borderColor; }
  void setBorderColor(Color c);
  int borderWidth() const { return s_.borderWidth; }
  void setBorderWidth(int w);
  int borderStyle() const { return s_.borderStyle; }
  void setBorderStyle(int s);
};

class Shape : public Control {
 public:
  Shape(Form& f, std::string name, Place p = {}, int shape = 0, Control* container = nullptr);
  int shape() const { return s_.shape; }
  void setShape(int s);
  Color borderColor() const { return s_.borderColor; }
  void setBorderColor(Color c);
  int borderWidth() const { return s_.borderWidth; }
  void setBorderWidth(int w);
  int borderStyle() const { return s_.borderStyle; }
  void setBorderStyle(int s);
  int fillStyle() const { return s_.fillStyle; }
  void setFillStyle(int s);
  Color fillColor() const { return s_.fillColor; }
  void setFillColor(Color c);
  int backStyle() const { return s_.backStyle; }
  void setBackStyle(int s);
};

// A timer: raises Timer every Interval milliseconds while enabled and its form is loaded.
// An interval of 0 never fires.
class Timer : public Control {
 public:
  Timer(Form& f, std::string name, int intervalMs = 0, bool enabled = true);
  int interval() const { return s_.interval; }
  void setInterval(int ms);
  Event<> TimerEvent;
  // Kept by the application's clock.
  double nextDue = 0;
  bool busy = false;  // its handler is running (a timer does not interrupt itself)
  void tick();

 protected:
  void enabledChanged() override;
  void restoreDesignExtra() override;
};

class ScrollBar : public Control {
 public:
  ScrollBar(Form& f, ControlKind kind, std::string name, Place p = {},
            Control* container = nullptr);
  int value() const { return s_.value; }
  void setValue(int v);  // raises Change; error 380 outside Min..Max
  int min() const { return s_.min; }
  void setMin(int v);
  int max() const { return s_.max; }
  void setMax(int v);
  int smallChange() const { return s_.smallChange; }
  void setSmallChange(int v) { s_.smallChange = v; }
  int largeChange() const { return s_.largeChange; }
  void setLargeChange(int v) { s_.largeChange = v; }
  Event<> Scroll;
  void userScroll(int v, bool final);
};
class HScrollBar : public ScrollBar {
 public:
  HScrollBar(Form& f, std::string name, Place p = {}, Control* container = nullptr)
      : ScrollBar(f, ControlKind::HScrollBar, std::move(name), p, container) {}
};
class VScrollBar : public ScrollBar {
 public:
  VScrollBar(Form& f, std::string name, Place p = {}, Control* container = nullptr)
      : ScrollBar(f, ControlKind::VScrollBar, std::move(name), p, container) {}
};

class ProgressBar : public Control {
 public:
  ProgressBar(Form& f, std::string name, Place p = {}, Control* container = nullptr);
  double value() const { return value_; }
  void setValue(double v);  // error 380 outside Min..Max
  double min() const { return min_; }
  void setMin(double v);
  double max() const { return max_; }
  void setMax(double v);

 protected:
  void saveDesignExtra() override;
  void restoreDesignExtra() override;

 private:
  double value_ = 0, min_ = 0, max_ = 100;
  double dValue_ = 0, dMin_ = 0, dMax_ = 100;
};

class Slider : public ScrollBar {
 public:
  Slider(Form& f, std::string name, Place p = {}, Control* container = nullptr);
  int tickFrequency() const { return tickFrequency_; }
  void setTickFrequency(int t) { tickFrequency_ = t; }

 private:
  int tickFrequency_ = 1;
};

}  // namespace ui
