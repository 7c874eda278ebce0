// What the files of the Qt backend share: conversions, the painter of display lists, the peers
// that tie a form or a control to its widgets, and the object that does the backend's work.
#pragma once

#include <QColor>
#include <QCursor>
#include <QElapsedTimer>
#include <QEvent>
#include <QFont>
#include <QHash>
#include <QImage>
#include <QObject>
#include <QPixmap>
#include <QPointer>
#include <QScrollArea>
#include <QWheelEvent>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "ui/application.h"
#include "ui/backend.h"
#include "ui/control.h"
#include "ui/form.h"
#include "ui/richtext.h"
#include "ui/surface.h"

class QAction;
class QEventLoop;
class QKeyEvent;
class QMenu;
class QMenuBar;
class QMouseEvent;
class QPainter;
class QPrinter;

namespace ui::qt {

class Backend;

// ---- conversions (convert.cpp) ------------------------------------------------------------

// Program text is Latin-1.
inline QString qs(const std::string& latin1) {
  return QString::fromLatin1(latin1.data(), static_cast<qsizetype>(latin1.size()));
}
inline std::string ls(const QString& s) {
  return s.toLatin1().toStdString();
}

// Line ends: the forms keep CR LF, Qt's text widgets use LF.
QString toQtLines(const std::string& text);
std::string fromQtLines(const QString& text);
// Positions in a text whose line ends are CR LF (or a lone CR or LF) against the same text with
// one character per line end.
int toQtPos(const std::string& text, int pos);
int fromQtPos(const std::string& text, int qtPos);
// fromQtPos for rising Qt positions, taken in one walk through the text rather than one walk
// from its start a position (a document's line starts, thousands of them).
class FromQtPositions {
 public:
  explicit FromQtPositions(const std::string& text) : text_(text) {}
  int operator()(int qtPos);

 private:
  const std::string& text_;
  int at_ = 0, qtAt_ = 0;
};

QColor qcolor(Color c);  // system colours resolved
// The font as this machine shows it: the platform's sans-serif faces map to one we have, and
// the size becomes pixels at `dpi` (96 on the screen, so 8.25 pt is 11 px).
QFont qfont(const Font& f, double dpi = 96);
Font fromQFont(const QFont& f);

inline int px(double twips) {
  return static_cast<int>(std::lround(twips / kTwipsPerPixel));
}
inline double tw(double pixels) {
  return pixels * kTwipsPerPixel;
}

int keyCodeOf(const QKeyEvent& e);  // the platform's key code, 0 for a key it has none for
char charOf(const QKeyEvent& e);    // the Latin-1 character the key types, 0 for none
int shiftOf(Qt::KeyboardModifiers m);
int buttonOf(Qt::MouseButton b);
int buttonsOf(Qt::MouseButtons b);
std::optional<QCursor> cursorOf(int pointer);  // none: the default

// A picture decoded once and kept while it is in use.
QImage imageOf(const PicturePtr& p);
QPixmap pixmapOf(const PicturePtr& p);

// "Text (*.txt)|*.txt|All (*.*)|*.*" as Qt's name filters.
QStringList qtNameFilters(const std::string& filter);

// The page settings of the suite's printer on a QPrinter and back; what Qt does not know (the
// print quality, a bin it has no name for) comes back as `before` had it.
void applyPrinterSettings(QPrinter& printer, const PrinterSettings& s);
PrinterSettings printerSettingsOf(const QPrinter& printer, const PrinterSettings& before);

// A caption without its access-key marks ("&File" shows as "File").
QString withoutMnemonic(const QString& caption);

// Alignment 0 left, 1 right, 2 centre (labels, text boxes, grid cells).
Qt::Alignment horizontalAlignment(int alignment);

// ---- painting (painting.cpp) --------------------------------------------------------------

struct PaintScale {
  double pixelsPerTwip = 1.0 / kTwipsPerPixel;
  double fontDpi = 96;
  bool rasterOps = true;  // invert and xor pens (screens only)
};
void paintDisplayList(QPainter& p, const std::vector<DrawOp>& ops, const PaintScale& scale,
                      Color backColor);
Qt::BrushStyle brushOfFillStyle(int fillStyle);
Qt::PenStyle penOfStyle(int style);

// ---- peers --------------------------------------------------------------------------------

struct FormPeer;

// The widgets of one control. Deleted as soon as the control goes; its widgets are deleted
// later, since one of them may be handling the event that removed the control.
struct ControlPeer : QObject {
  Control* c = nullptr;
  FormPeer* form = nullptr;
  QPointer<QWidget> w;                        // the control's widget (none for timers, menus, ...)
  QPointer<QWidget> canvas;                   // where a container's children go, and where it draws
  QPointer<QAction> action;                   // a menu item
  QPointer<QMenu> menu;                       // a menu with items
  std::vector<QPointer<QWidget>> registered;  // widgets that report to this control
  int widgetType = 0;          // which widget class was made (a TextBox changes with MultiLine)
  bool waited = false;         // hidden when made: its widget is made when it is first shown
  bool syncing = false;        // the widget is being set from the control: no reports back
  bool dirty = false;          // a sync is pending
  bool afterDblClick = false;  // the next mouse-up is the double click's own
  bool selectionByPress = false;
  // A rich-text box: what its document shows, to rebuild it only when that changed.
  std::string shownText;
  std::vector<unsigned short> shownFormats;
  std::vector<CharFormat> shownTable;
  int shownFirstLine = -1;
  std::string toolbarShape;  // a tool bar: the buttons its actions were made for
};

// The window of one form.
struct FormPeer : QObject {
  Form* form = nullptr;
  QPointer<QWidget> window;
  QPointer<QWidget> client;
  // The client area sits in a scroll area: a form larger than the screen keeps its designed
  // size and scrolls, so that every control can be reached.
  QPointer<QScrollArea> scroller;
  QSize needed{0, 0};  // the client size the form needs where the window could not give it (0: none)
  // How far the form's own visible controls reach (see controlsExtent), kept until a control
  // is added, removed, moved, shown or hidden.
  std::optional<QSize> extent;
  QPointer<QMenuBar> menuBar;
  // A window whose buttons the window manager might not leave out draws its own caption and
  // frame; these are their widths (0 when the window manager frames it).
  QPointer<QWidget> captionBar;
  int frame = 0;    // the border on every side
  int caption = 0;  // the caption bar's height, under the top border
  QPointer<QObject> menuRoot;  // owns the menus' actions; replaced on a rebuild
  std::unordered_map<Control*, std::unique_ptr<ControlPeer>> controls;
  bool menusDirty = false;
  bool syncing = false;  // the window is being set from the form: no reports back
  bool afterDblClick = false;
};

// ---- the backend's work -------------------------------------------------------------------

// Whether a focus that moved for this reason is brought into view in a form that scrolls.
bool focusToBeSeen(Qt::FocusReason reason);

class Impl : public QObject {
 public:
  explicit Impl(Backend& backend);
  ~Impl() override;
  static Impl* instance();

  Backend& backend;
  QElapsedTimer clock;
  QTimer timer;  // fires when the next form timer is due
  QTimer programs;  // collects the ends of started programs while any runs
  std::unordered_map<Form*, std::unique_ptr<FormPeer>> forms;
  QHash<QObject*, ControlPeer*> controlOf;
  QHash<QObject*, FormPeer*> formOf;
  std::unordered_set<ControlPeer*> pending;
  bool flushQueued = false;
  // The canvas last told that its surface changed: a drawing tells of every line it draws, and
  // the next line is nearly always on the same surface.
  QPointer<QWidget> lastChangedCanvas;
  std::map<Form*, QEventLoop*> modalLoops;
  bool settingFocus = false;
  // Dialogs and modal forms run so far: a key whose handling ran one was taken by it.
  unsigned dialogsRun = 0;
  // Keys whose press reached a form and that are still down: only their release reaches the
  // form's KeyUp, not that of a key pressed in a dialog that has gone.
  std::unordered_set<int> keysDown;
  bool capsOn = false, numOn = false, insertOn = true;

  // Forms.
  FormPeer* peerOf(const Form& f) const;
  ControlPeer* peerOf(const Control& c) const;
  void createWindow(Form& f);
  void destroyWindow(Form& f);
  QWidget* showerOf(const FormPeer& fp) const;
  // Scrolling a form larger than its window.
  QScrollArea* formScrollerOf(QWidget* w, bool forWheel) const;
  bool wheelScrollsForm(QWidget* w, QWheelEvent* e);
  void bringFocusIntoView(QWidget* w);
  void handOnShown(QWidget* going);
  void syncWindow(FormPeer& fp, Prop p);
  // `above`: a window that this one, not owned, must stay in front of (the form that showed it).
  void applyWindowFlags(FormPeer& fp, QWidget* above = nullptr);
  void layoutWindow(FormPeer& fp);
  void setClientSize(FormPeer& fp);
  QSize controlsExtent(const Form& f) const;
  QSize formNeeds(const Form& f) const;
  QSize drawingExtent(const Form& f) const;
  void layoutAligned(FormPeer& fp);
  void rebuildMenus(FormPeer& fp);
  void syncMenu(ControlPeer& p);
  void windowResized(FormPeer& fp);
  void reportSizeLater(FormPeer& fp);
  void windowStateChanged(FormPeer& fp);
  void windowMoved(FormPeer& fp);
  void windowActivated(FormPeer& fp);
  void windowCloseRequested(FormPeer& fp);

  // Controls (controls.cpp).
  ControlPeer& addControl(FormPeer& fp, Control& c);
  void removeControl(Control& c);
  // Makes the control's widget, unless the control is hidden and of a kind whose widget can
  // wait until it is first shown (`evenHidden` makes it now): a form of thousands of hidden
  // boxes opens without making their widgets.
  void createWidget(ControlPeer& p, bool evenHidden = false);
  void sync(ControlPeer& p, Prop prop);
  void syncAll(ControlPeer& p);
  void syncGeometry(ControlPeer& p);
  void syncCommon(ControlPeer& p);
  void syncKind(ControlPeer& p);
  void restack(QWidget* parent);
  void stackLightweight(ControlPeer& p);
  void stackInFormOrder(ControlPeer& p);
  QWidget* parentFor(ControlPeer& p);
  void registerWidget(ControlPeer& p, QWidget* w);
  void schedule(ControlPeer& p);
  void flush();
  void flushPeer(ControlPeer& p);
  void queueFlush();
  void dropWidget(ControlPeer& p);
  void layoutPictureBox(ControlPeer& p);
  void syncRich(ControlPeer& p);
  void scrollRichToFirstLine(ControlPeer& p);
  std::vector<int> layoutRich(ControlPeer& p);
  void reportRichScroll(ControlPeer& p, int msg);
  void reportEdit(ControlPeer& p);
  void reportSelection(ControlPeer& p);
  void insertTyped(ControlPeer& p, char ch);
  void updateKeyStates();

  // Events of widgets.
  bool eventFilter(QObject* obj, QEvent* e) override;
  bool mouseEvent(QObject* obj, QMouseEvent* e);
  bool keyEvent(QObject* obj, QKeyEvent* e);
  bool menuShortcut(QObject* obj, QKeyEvent* e);
  void buttonReleased(ControlPeer& p, QMouseEvent* e, bool inside);
  void focusChanged(QWidget* old, QWidget* now);

  // Timers.
  void rearmTimers();
  void timerFired();
  // Before a nested loop: screens up to date, timers armed. A dialog or modal form counts in
  // dialogsRun.
  void beforeNestedLoop(bool dialog = true);

  // The window a box or common dialog is kept in front of: the active form's, else the form of
  // the suite on show in front of the others; never none while a form is on show.
  QWidget* dialogParent() const;
  QWidget* frontForm() const;
  // Forms' windows in the order they were last active, the latest last.
  std::vector<QPointer<QWidget>> activated;

 private:
  struct LastInput {
    QEvent::Type type = QEvent::None;
    quint64 timestamp = 0;
    QPointF global;
    int code = 0;
    int mods = 0;
    const QEvent* event = nullptr;
    bool operator==(const LastInput&) const = default;
  };
  LastInput last_;
  bool seenBefore(const LastInput& in);
};

}  // namespace ui::qt
