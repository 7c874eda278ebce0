// The base of every control. A control's state lives here, in one plain struct, so that a form
// can put every control back to its designed state when it is unloaded and loaded again, and
// so that a backend has one place to mirror from.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ui/event.h"
#include "ui/types.h"

namespace ui {

class Form;
class ControlArrayBase;

enum class ControlKind {
  CommandButton,
  Label,
  TextBox,
  OptionButton,
  CheckBox,
  ComboBox,
  ListBox,
  Frame,
  PictureBox,
  Image,
  Line,
  Shape,
  Timer,
  HScrollBar,
  VScrollBar,
  ProgressBar,
  Slider,
  TabStrip,
  Toolbar,
  ImageList,
  StatusBar,
  Menu,
  RichTextBox,
  OLE,
  CommonDialog,
  Grid,
};
const char* kindName(ControlKind kind);

// What changed, so that a backend can mirror only that.
enum class Prop {
  All,
  Geometry,
  Text,
  Visible,
  Enabled,
  Colors,
  Font,
  ToolTip,
  Value,
  List,
  Selection,
  Picture,
  Style,
  Items,  // tabs, toolbar buttons, status-bar panels, menu items
  Focus,
  ZOrder,
};

struct ControlState {
  Rect rect;         // twips, relative to the client area of the container
  std::string text;  // Caption or Text
  Color foreColor = vbButtonText;
  Color backColor = vbButtonFace;
  Font font;
  bool visible = true;
  bool enabled = true;
  std::string toolTip;
  std::string tag;
  int tabIndex = 0;
  bool tabStop = true;
  int mousePointer = 0;

  // value of OptionButton (0/-1 as Boolean), CheckBox (0, 1, 2), scroll bars, slider, progress
  int value = 0;
  int min = 0;
  int max = 100;
  int smallChange = 1;
  int largeChange = 1;

  // lists of ComboBox and ListBox
  std::vector<std::string> items;
  std::vector<long> itemData;
  int listIndex = -1;
  bool sorted = false;
  std::vector<bool> selected;  // ListBox with MultiSelect

  // TextBox and RichTextBox
  bool multiLine = false;
  bool locked = false;
  int maxLength = 0;  // 0: no limit
  int selStart = 0;
  int selLength = 0;
  bool digitsOnly = false;
  char passwordChar = 0;
  int scrollBars = 0;  // 0 none, 1 horizontal, 2 vertical, 3 both
  int alignment = 0;   // 0 left, 1 right, 2 centre

  // CommandButton
  bool isDefault = false;
  bool isCancel = false;
  int style = 0;  // ComboBox: 0 dropdown combo, 1 simple, 2 dropdown list; buttons: 0 standard

  // Label
  bool wordWrap = false;
  bool autoSize = false;
  int backStyle = 1;    // 0 transparent, 1 opaque (Label, Shape)
  int borderStyle = 0;  // Label/PictureBox/TextBox: 0 none, 1 fixed single; Line/Shape: 0..6

  // Line
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  int borderWidth = 1;
  Color borderColor = vbWindowText;

  // Shape
  int shape = 0;  // 0 rectangle, 1 square, 2 oval, 3 circle, 4 rounded rectangle, 5 rounded square
  int fillStyle = 1;  // 0 solid, 1 transparent, 2.. hatches
  Color fillColor = vbBlack;

  // Image and PictureBox
  PicturePtr picture;
  bool stretch = false;

  // Timer
  int interval = 0;
};

class Control {
 public:
  Control(Form& form, ControlKind kind, std::string name, Control* container = nullptr);
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;
  virtual ~Control();

  Form& form() const { return form_; }
  ControlKind kind() const { return kind_; }
  const std::string& name() const { return name_; }
  // The name with its index for a member of a control array: "Label2(0)".
  std::string fullName() const;
  int index() const { return index_; }  // -1 outside a control array
  Control* container() const { return container_; }
  void setContainer(Control* c);
  bool isContainer() const;
  // Labels, lines, shapes and images have no window of their own: they lie beneath the
  // windowed controls of their container.
  bool isLightweight() const;
  bool canHaveFocus() const;
  bool isDesigned() const { return designed_; }

  const ControlState& state() const { return s_; }

  // Common properties.
  double left() const { return s_.rect.left; }
  double top() const { return s_.rect.top; }
  double width() const { return s_.rect.width; }
  double height() const { return s_.rect.height; }
  const Rect& rect() const { return s_.rect; }
  void setLeft(double v);
  void setTop(double v);
  void setWidth(double v);
  void setHeight(double v);
  void move(double left, double top);
  void move(double left, double top, double width, double height);

  bool visible() const { return s_.visible; }
  void setVisible(bool v);
  bool enabled() const { return s_.enabled; }
  void setEnabled(bool v);
  Color foreColor() const { return s_.foreColor; }
  void setForeColor(Color c);
  Color backColor() const { return s_.backColor; }
  void setBackColor(Color c);
  const Font& font() const { return s_.font; }
  void setFont(const Font& f);
  void setFontName(const std::string& n);
  void setFontSize(double points);
  void setFontBold(bool b);
  void setFontItalic(bool b);
  const std::string& toolTipText() const { return s_.toolTip; }
  void setToolTipText(const std::string& t);
  const std::string& tag() const { return s_.tag; }
  void setTag(const std::string& t) { s_.tag = t; }
  // TabIndex: each control that has one holds its own place in the form's tab order, from 0
  // up without gaps; a new control comes last, and giving one a place moves the others along.
  bool hasTabIndex() const;
  int tabIndex() const { return s_.tabIndex; }
  void setTabIndex(int i);
  bool tabStop() const { return s_.tabStop; }
  void setTabStop(bool b) { s_.tabStop = b; }
  int mousePointer() const { return s_.mousePointer; }
  void setMousePointer(int p);

  // Whether the control and every container above it are visible and enabled.
  bool effectivelyVisible() const;
  bool effectivelyEnabled() const;

  // SetFocus: error 5 when the control (or its form) cannot take the focus.
  void setFocus();
  bool hasFocus() const;
  // ZOrder: 0 to the front of its layer, 1 to the back.
  void zOrder(int position = 0);
  int zOrderPosition() const { return zOrderPosition_; }

  // Events common to the controls; each kind raises those it has.
  Event<> Click;
  Event<> DblClick;
  Event<> Change;
  Event<> GotFocus;
  Event<> LostFocus;
  Event<int&, int> KeyDown;  // KeyCode (by reference; 0 drops the key), Shift
  Event<int&> KeyPress;      // KeyAscii (by reference; 0 drops the key)
  Event<int&, int> KeyUp;
  Event<int, int, float, float> MouseDown;  // Button, Shift, X, Y (container scale)
  Event<int, int, float, float> MouseMove;
  Event<int, int, float, float> MouseUp;

  // What the user does, as the backends report it. Each raises the events in the platform's
  // order and changes the state as the control would.
  virtual void userClick();
  virtual void userDblClick();
  virtual void userMouseDown(int button, int shift, double x, double y);
  virtual void userMouseMove(int button, int shift, double x, double y);
  virtual void userMouseUp(int button, int shift, double x, double y);
  // MouseUp alone: the second release of a double click, a release outside a button, or a
  // list whose Click comes with the choice.
  void userMouseUpOnly(int button, int shift, double x, double y);
  // A key pressed while the control has the focus: KeyDown, then KeyPress for a key that
  // gives a character, then KeyUp. `ch` is the character (0 for none).
  virtual void userKey(int keyCode, int shift, char ch);
  virtual void userGotFocus();
  virtual void userLostFocus();

  // For the form and the backends.
  void saveDesign();
  void restoreDesign();
  void notify(Prop p);
  void* peer = nullptr;  // the backend's object for this control

 protected:
  friend class Form;
  friend class ControlArrayBase;
  friend void copyState(Control& to, const Control& from);
  friend void markLoaded(Control& c);
  // What a key does to the control after its events: text controls insert the character.
  virtual void applyKeyPress(char ch);
  virtual void applyKeyDown(int keyCode, int shift);
  virtual void saveDesignExtra() {}
  // The font changed.
  virtual void fontChanged() {}
  // Enabled changed (a timer starts or stops with it).
  virtual void enabledChanged() {}
  // The size or place changed (from code or from the user).
  virtual void geometryChanged(const Rect& before) { (void)before; }
  virtual void restoreDesignExtra() {}
  // Raise the control's events (and its array's, with the index) under its form's trap.
  void fireChange();
  void fireKeyDown(int& keyCode, int shift);
  void fireKeyPress(int& keyAscii);
  void fireKeyUp(int& keyCode, int shift);
  void ensureFormLoaded() const;

  ControlState s_;

 private:
  Form& form_;
  ControlKind kind_;
  std::string name_;
  int index_ = -1;
  ControlArrayBase* array_ = nullptr;
  Control* container_ = nullptr;
  ControlState design_;
  bool designed_ = true;  // made by the form's constructor rather than loaded at run time
  int zOrderPosition_ = 0;
};

}  // namespace ui
