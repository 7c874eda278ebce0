// A form: a window with its controls, its events and a surface to draw on. Each form class of
// the suite has one default instance, made by the form registry, that lives for the whole
// process: unloading destroys the window and puts the controls back as designed, while the
// form's own member variables survive, as on the platform.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ui/control.h"
#include "ui/surface.h"

namespace ui {

class Menu;
class CommandButton;
class ControlArrayBase;

enum class StartUpPosition { Manual = 0, CenterOwner = 1, CenterScreen = 2, WindowsDefault = 3 };
enum class WindowState { Normal = 0, Minimized = 1, Maximized = 2 };
// Border styles: 0 none, 1 fixed single, 2 sizable, 3 fixed dialog, 4 fixed tool, 5 sizable tool
enum class BorderStyle {
  None = 0,
  FixedSingle = 1,
  Sizable = 2,
  FixedDialog = 3,
  FixedToolWindow = 4,
  SizableToolWindow = 5
};
// Why a form is being unloaded (QueryUnload's UnloadMode).
enum UnloadMode {
  vbFormControlMenu = 0,
  vbFormCode = 1,
  vbAppWindows = 2,
  vbAppTaskManager = 3,
  vbFormMDIForm = 4,
  vbFormOwner = 5
};
enum ShowMode { vbModeless = 0, vbModal = 1 };

class Form : public Surface {
 public:
  explicit Form(std::string name);
  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;
  ~Form() override;

  const std::string& name() const { return name_; }
  void setName(std::string n) { name_ = std::move(n); }  // the registry's name for the form

  // Life.
  bool loaded() const { return loaded_; }
  void Load();  // loads without showing (Load statement); runs Form_Load once per load
  // Show modeless; a loaded form is only brought forward.
  void Show(Form* owner = nullptr);
  // Show modal: returns when the form has been hidden or unloaded, however that happened.
  void ShowModal(Form* owner = nullptr);
  void Show(ShowMode mode, Form* owner = nullptr);
  void Hide();
  // Unload: QueryUnload and Unload may cancel (returns false then).
  bool Unload(UnloadMode mode = vbFormCode);
  // The form goes for good (the registry drops it): a window still open goes, unasked.
  void discardWindow();
  bool isModal() const { return modal_; }
  Form* owner() const { return owner_; }
  bool visible() const { return visible_; }
  void setVisible(bool v);

  // Window properties.
  const std::string& caption() const { return caption_; }
  void setCaption(const std::string& c);
  // Client area in twips.
  double clientWidth() const { return clientWidth_; }
  double clientHeight() const { return clientHeight_; }
  void setClientSize(double widthTwips, double heightTwips);
  // Outer size and place in twips (screen coordinates). Frame sizes are those of the
  // platform's standard window frame.
  double left() const { return left_; }
  double top() const { return top_; }
  double width() const;
  double height() const;
  void setLeft(double v);
  void setTop(double v);
  void setWidth(double v);
  void setHeight(double v);
  void move(double left, double top);
  void move(double left, double top, double width, double height);
  // A window larger than the form's designed client area shows that area, at its designed
  // size, in its middle (the client area the form sees is then the designed one).
  bool centredClientArea() const { return centredClientArea_; }
  void setCentredClientArea(bool b) { centredClientArea_ = b; }
  double designedClientWidth() const;
  double designedClientHeight() const;
  // How far right and down the form's own drawing reaches, twips, where it runs past the client
  // area (a zoomed drawing): the window scrolls to show it. 0, 0 for a drawing that fits.
  void setDrawingExtent(double right, double bottom);
  double drawingRight() const { return drawingRight_; }
  double drawingBottom() const { return drawingBottom_; }
  StartUpPosition startUpPosition() const { return startUpPosition_; }
  void setStartUpPosition(StartUpPosition p) { startUpPosition_ = p; }
  BorderStyle borderStyle() const { return borderStyle_; }
  void setBorderStyle(BorderStyle b);
  bool minButton() const { return minButton_; }
  void setMinButton(bool b) { minButton_ = b; }
  bool maxButton() const { return maxButton_; }
  void setMaxButton(bool b) { maxButton_ = b; }
  bool controlBox() const { return controlBox_; }
  void setControlBox(bool b) { controlBox_ = b; }
  bool showInTaskbar() const { return showInTaskbar_; }
  void setShowInTaskbar(bool b) { showInTaskbar_ = b; }
  WindowState windowState() const { return windowState_; }
  void setWindowState(WindowState s);
  Color backColor() const { return backColor_; }
  void setBackColor(Color c);
  Color foreColor() const { return foreColor_; }
  void setForeColor(Color c) { foreColor_ = c; }
  const Font& font() const { return font_; }
  void setFont(const Font& f) { font_ = f; }
  void setFontBold(bool b) { font_.bold = b; }
  void setFontSize(double s) { font_.size = s; }
  void setFontName(const std::string& n) { font_.name = n; }
  PicturePtr icon() const { return icon_; }
  void setIcon(PicturePtr p);
  // The program's icon from the program folder, as every form of the suite loads it first;
  // raises 53 when it is missing, so that the rest of a load handler does not run.
  void loadProgramIcon();
  PicturePtr picture() const { return picture_; }
  void setPicture(PicturePtr p);
  bool keyPreview() const { return keyPreview_; }
  void setKeyPreview(bool b) { keyPreview_ = b; }
  int mousePointer() const { return mousePointer_; }
  void setMousePointer(int p);
  bool enabled() const { return enabled_; }
  void setEnabled(bool b);
  Trap defaultTrap() const { return defaultTrap_; }
  // Forms whose handlers set no error trap of their own.
  void setDefaultTrap(Trap t) { defaultTrap_ = t; }
  void Refresh();
  void ZOrder(int position = 0);
  void SetFocus();

  // Form events: a form class overrides those it handles. Each runs under the form's trap.
  virtual void Form_Load() {}
  // Show() on a form already on show, which only brings it forward (and activates it): a form
  // whose showing asks for something (the output viewer's report) hears of the new request here.
  virtual void shownAgain() {}
  virtual void Form_Activate() {}
  virtual void Form_Deactivate() {}
  virtual void Form_Resize() {}
  virtual void Form_Paint() {}
  virtual void Form_QueryUnload(int& /*cancel*/, int /*unloadMode*/) {}
  virtual void Form_Unload(int& /*cancel*/) {}
  virtual void Form_GotFocus() {}
  virtual void Form_LostFocus() {}
  virtual void Form_Click() {}
  virtual void Form_DblClick() {}
  virtual void Form_KeyDown(int& /*keyCode*/, int /*shift*/) {}
  virtual void Form_KeyPress(int& /*keyAscii*/) {}
  virtual void Form_KeyUp(int& /*keyCode*/, int /*shift*/) {}
  virtual void Form_MouseDown(int /*button*/, int /*shift*/, float /*x*/, float /*y*/) {}
  virtual void Form_MouseMove(int /*button*/, int /*shift*/, float /*x*/, float /*y*/) {}
  virtual void Form_MouseUp(int /*button*/, int /*shift*/, float /*x*/, float /*y*/) {}

  // Controls, in the order they were made (the platform's z-order within a layer).
  const std::vector<Control*>& controls() const { return controls_; }
  Control* controlNamed(const std::string& fullName) const;
  Control* activeControl() const { return activeControl_; }
  std::vector<Control*> childrenOf(const Control* container) const;  // null: the form
  std::vector<Menu*> menus() const;  // the top-level menus, in order

  // What the user does (reported by the backends; also the headless test actions).
  void userClose();  // the close box: QueryUnload with vbFormControlMenu, then Unload
  void userResize(double clientWidthTwips, double clientHeightTwips);
  void userMoved(double left, double top);
  void userActivated();
  void userMouseDown(int button, int shift, double x, double y);  // x, y in twips
  void userMouseMove(int button, int shift, double x, double y);
  void userMouseUp(int button, int shift, double x, double y);
  void userClick();
  void userDblClick();
  // A key pressed in the form: goes to the active control, with KeyPreview to the form
  // first; Enter and Escape reach the Default and Cancel buttons; Tab moves the focus.
  void userKey(int keyCode, int shift, char ch);
  // The same in two halves, for a backend whose widgets edit text themselves: the events of a
  // key going down (and its character), and of the key coming up. `consumed`: the key did
  // its work already (Default or Cancel button, Tab) and the widget must not see it; a
  // keyCode or keyAscii of 0: a handler dropped it.
  struct KeyResult {
    bool consumed = false;
    int keyCode = 0;
    int keyAscii = 0;
  };
  KeyResult keyDownAndPress(int keyCode, int shift, char ch);
  void keyUp(int keyCode, int shift);
  void userWindowState(WindowState s);
  // The backend repaints an AutoRedraw-less surface: Cls, then Paint.
  void userPaint();

  // For controls and backends.
  void registerControl(Control* c);
  // Gives a control place `index` in the tab order (clamped), moving the others along.
  void placeInTabOrder(Control& c, int index);
  void registerArray(ControlArrayBase* a) { arrays_.push_back(a); }
  void unregisterArray(ControlArrayBase* a);
  void unregisterControl(Control* c);
  void controlChanged(Control& c, Prop p);
  // Focus bookkeeping; raises LostFocus/GotFocus. Focus that comes from the keyboard (the Tab
  // order, or a handler's SetFocus as an Enter chain does) selects what a one-line text box
  // holds, so that typing replaces an offered value; a click places the caret instead.
  enum class FocusBy { Pointer, Keyboard };
  void setActiveControl(Control* c, FocusBy by = FocusBy::Pointer);
  // The control that takes the focus when the hidden form is next shown (SetFocus in Load).
  void focusWhenShown(Control* c) { focusOnShow_ = c; }
  void moveFocus(bool forward);
  void* peer = nullptr;  // the backend's window
  bool designing() const { return designing_; }
  void finishDesign();  // called once the constructor of the form class is done
  void ensureLoaded();  // touching a control of an unloaded form loads it

  // Surface
  double clientWidthTwips() const override { return clientWidth_; }
  double clientHeightTwips() const override { return clientHeight_; }
  Color surfaceBackColor() const override { return backColor_; }
  Color surfaceForeColor() const override { return foreColor_; }
  const Font& surfaceFont() const override { return font_; }

 public:
  // The client area the window has when maximised on this screen.
  Rect maximisedClient() const;

 protected:
  void surfaceChanged() override;

 private:
  struct Design;
  void fireResize();
  void resetToDesign();
  bool doUnload(UnloadMode mode);
  CommandButton* findButton(bool wantDefault) const;

  std::string name_;
  bool designing_ = true;
  bool loaded_ = false;
  bool loading_ = false;
  bool unloading_ = false;
  bool visible_ = false;
  bool modal_ = false;
  Form* owner_ = nullptr;

  std::string caption_;
  double clientWidth_ = 4800, clientHeight_ = 3600;
  double left_ = 0, top_ = 0;
  StartUpPosition startUpPosition_ = StartUpPosition::WindowsDefault;
  BorderStyle borderStyle_ = BorderStyle::Sizable;
  bool minButton_ = true, maxButton_ = true, controlBox_ = true, showInTaskbar_ = true;
  bool centredClientArea_ = false;
  double drawingRight_ = 0, drawingBottom_ = 0;
  WindowState windowState_ = WindowState::Normal;
  Color backColor_ = vbButtonFace;
  Color foreColor_ = vbButtonText;
  Font font_;
  PicturePtr icon_;
  PicturePtr picture_;
  bool keyPreview_ = false;
  int mousePointer_ = 0;
  bool enabled_ = true;
  Trap defaultTrap_ = Trap::Silent;

  std::vector<Control*> controls_;
  int tabbed_ = 0;  // how many of them have a place in the tab order
  std::vector<ControlArrayBase*> arrays_;
  Control* activeControl_ = nullptr;
  Control* focusOnShow_ = nullptr;
  std::unique_ptr<Design> design_;
};

}  // namespace ui
