// The application object: the backend in use, the form registry, timers, and the platform's
// global objects (App, Screen, Clipboard, Printer, the command line).
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "runtime/text.h"
#include "ui/backend.h"
#include "ui/form.h"

namespace ui {

class Timer;
class Printer;

// Finds the default instance of a form by its name, so that a caller can be built before the
// form it opens. Showing a form that is not built yet tells the user so in a message box.
class FormRegistry {
 public:
  using Factory = std::function<std::unique_ptr<Form>()>;

  template <class T>
  void add(const std::string& name) {
    factories_[runtime::LCase(name)] = [name] {
      auto f = std::unique_ptr<Form>(new T());
      f->setName(name);
      return f;
    };
    types_[std::type_index(typeid(T))] = runtime::LCase(name);
    spelled_[runtime::LCase(name)] = name;
  }
  // One form class that serves many names (pages made from descriptions): `make` builds the
  // form for `name`.
  void add(const std::string& name, Factory make) {
    factories_[runtime::LCase(name)] = [name, make = std::move(make)] {
      auto f = make();
      f->setName(name);
      return f;
    };
    spelled_[runtime::LCase(name)] = name;
  }
  bool isBuilt(const std::string& name) const;
  // Every registered form's name as registered, in alphabetical order without regard to case.
  std::vector<std::string> names() const;
  // The default instance (made on first use); null when no form of that name is built.
  Form* find(const std::string& name);
  template <class T>
  T& get() {
    return static_cast<T&>(*find(types_.at(std::type_index(typeid(T)))));
  }
  // The default instance if it exists and is loaded.
  Form* loadedForm(const std::string& name) const;
  bool isLoaded(const std::string& name) const { return loadedForm(name) != nullptr; }

  void show(const std::string& name, ShowMode mode = vbModeless, Form* owner = nullptr);
  // The message that showing a form not built yet gives, and the test for it.
  static std::string notBuiltText(const std::string& name);
  static bool isNotBuiltText(const std::string& text);
  // Unloads a loaded form; a form that is not loaded is left alone.
  void unload(const std::string& name);
  std::vector<Form*> loadedForms() const;
  // Drops every instance (tests start afresh).
  void clearInstances();

 private:
  std::map<std::string, Factory> factories_;
  std::map<std::type_index, std::string> types_;
  std::map<std::string, std::string> spelled_;
  std::map<std::string, std::unique_ptr<Form>> instances_;
};

// App: facts about the program.
struct AppInfo {
  std::string title = "KVT";
  std::string path;  // the program folder (a path of this machine)
  std::string exeName = "kvt";
  std::string productName = "KVT";
  int major = 1, minor = 0, revision = 0;
  std::string legalCopyright;
  std::string comments;
  std::string command;  // the command line after the program name (Command$)
};

class Application {
 public:
  Application();
  ~Application();

  Backend& backend();
  bool hasBackend() const { return backend_ != nullptr; }
  void setBackend(Backend* b);

  FormRegistry& forms() { return forms_; }
  AppInfo& info() { return info_; }

  // A journal of what the layer did that a person would see or the machine would do (forms
  // shown, programs started), for the tests to read.
  void note(const std::string& entry) {
    journal_.push_back(entry);
    if (journalListener_) journalListener_(entry);
  }
  const std::vector<std::string>& journal() const { return journal_; }
  // Follows the journal as it is written (the scripted forms driver prints it).
  void setJournalListener(std::function<void(const std::string&)> l) {
    journalListener_ = std::move(l);
  }
  void clearJournal() { journal_.clear(); }

  // Called just before each message box shows (a calculation empties the results it has not
  // reached, so that none of the case before is read beside the message). Returns the one it
  // replaces, for the caller to put back.
  std::function<void()> exchangeBeforeMessage(std::function<void()> f) {
    std::swap(beforeMessage_, f);
    return f;
  }
  void beforeMessage() const {
    if (beforeMessage_) beforeMessage_();
  }

  // Screen.
  int mousePointer() const { return mousePointer_; }
  // The mouse buttons the user holds down over the suite's windows (vbLeftButton …), as the
  // controls and forms were told of presses and releases.
  int mouseButtons() const { return mouseButtons_; }
  void mouseButtonChanged(int button, bool down) {
    mouseButtons_ = down ? (mouseButtons_ | button) : (mouseButtons_ & ~button);
  }
  void setMousePointer(int p);
  double screenWidth();
  double screenHeight();
  double twipsPerPixelX() const { return kTwipsPerPixel; }
  double twipsPerPixelY() const { return kTwipsPerPixel; }
  Form* activeForm() const { return activeForm_; }
  void setActiveForm(Form* f) { activeForm_ = f; }

  // Clipboard.
  std::string clipboardText();
  void setClipboardText(const std::string& t);
  void clearClipboard() { setClipboardText({}); }

  Printer& printer();

  // Timers: armed while enabled, with an interval above 0, on a loaded form.
  void timerChanged(Timer& t);
  void timerDestroyed(Timer& t);
  // Fires every timer that is due at the backend's clock, in order of due time.
  void runDueTimers();
  // The earliest due time of an armed timer, or a negative value when none is armed.
  double nextTimerDue() const;

  void DoEvents();

  // Called when a form unloads: the process ends when no form is loaded any more.
  void formUnloaded(Form& f);
  bool quitRequested() const { return quit_; }
  void setQuitHandler(std::function<void()> h) { onQuit_ = std::move(h); }

  // Shows an error that no handler trapped, and keeps the suite running.
  void reportUntrapped(const std::string& message);

  // Drops forms, timers and journal (tests).
  void reset();

 private:
  Backend* backend_ = nullptr;
  FormRegistry forms_;
  AppInfo info_;
  std::vector<std::string> journal_;
  std::function<void(const std::string&)> journalListener_;
  std::function<void()> beforeMessage_;
  int mousePointer_ = 0;
  int mouseButtons_ = 0;
  Form* activeForm_ = nullptr;
  std::vector<Timer*> timers_;
  std::unique_ptr<Printer> printer_;
  bool quit_ = false;
  std::function<void()> onQuit_;
  bool inTimers_ = false;
};

Application& app();
inline FormRegistry& forms() {
  return app().forms();
}

}  // namespace ui
