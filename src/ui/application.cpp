#include "ui/application.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "runtime/numbers.h"
#include "runtime/text.h"
#include "ui/controls.h"
#include "ui/dialogs.h"
#include "ui/printer.h"
#include "ui/value_check.h"

namespace ui {

// ---- FormRegistry -----------------------------------------------------------------------

std::string FormRegistry::notBuiltText(const std::string& name) {
  return "The window \"" + name + "\" is not part of this version of KVT yet, so nothing opens.";
}

bool FormRegistry::isNotBuiltText(const std::string& text) {
  static const std::string head = "The window \"";
  static const std::string tail = "\" is not part of this version of KVT yet, so nothing opens.";
  return text.size() > head.size() + tail.size() && text.starts_with(head) && text.ends_with(tail);
}

bool FormRegistry::isBuilt(const std::string& name) const {
  return factories_.count(runtime::LCase(name)) != 0;
}

std::vector<std::string> FormRegistry::names() const {
  std::vector<std::string> all;
  for (const auto& [key, name] : spelled_) all.push_back(name);
  return all;
}

Form* FormRegistry::find(const std::string& name) {
  std::string key = runtime::LCase(name);
  auto it = instances_.find(key);
  if (it != instances_.end()) return it->second.get();
  auto f = factories_.find(key);
  if (f == factories_.end()) return nullptr;
  auto form = f->second();
  form->finishDesign();
  Form* raw = form.get();
  instances_[key] = std::move(form);
  return raw;
}

Form* FormRegistry::loadedForm(const std::string& name) const {
  auto it = instances_.find(runtime::LCase(name));
  if (it == instances_.end() || !it->second->loaded()) return nullptr;
  return it->second.get();
}

void FormRegistry::show(const std::string& name, ShowMode mode, Form* owner) {
  Form* f = find(name);
  if (!f) {
    // Not built yet: nothing opens, and the user is told so rather than left with a click that
    // did nothing.
    app().note(std::string(mode == vbModal ? "show modal " : "show ") + name + " (not built)");
    MsgBox(notBuiltText(name), vbOKOnly + vbInformation);
    return;
  }
  f->Show(mode, owner);
}

void FormRegistry::unload(const std::string& name) {
  if (Form* f = loadedForm(name)) f->Unload();
}

std::vector<Form*> FormRegistry::loadedForms() const {
  std::vector<Form*> r;
  for (auto& [k, f] : instances_)
    if (f->loaded()) r.push_back(f.get());
  return r;
}

void FormRegistry::clearInstances() {
  for (auto& [k, f] : instances_)
    if (f->loaded()) f->Unload(vbAppWindows);
  // A form that refused to close goes all the same, and its window with it; so does one that
  // another form's unloading loaded again after its own turn had passed.
  for (auto& [k, f] : instances_) f->discardWindow();
  instances_.clear();
}

// ---- Application ------------------------------------------------------------------------

Application::Application() = default;
Application::~Application() = default;

Application& app() {
  static Application instance;
  return instance;
}

Backend& Application::backend() {
  if (!backend_) throw std::logic_error("no window system backend is set");
  return *backend_;
}

void Application::setBackend(Backend* b) {
  backend_ = b;
}

void Application::setMousePointer(int p) {
  mousePointer_ = p;
  if (backend_) backend_->setMousePointer(p);
}

double Application::screenWidth() {
  return backend().screenWidthTwips();
}
double Application::screenHeight() {
  return backend().screenHeightTwips();
}

std::string Application::clipboardText() {
  return backend().clipboardText();
}
void Application::setClipboardText(const std::string& t) {
  backend().setClipboardText(t);
}

Printer& Application::printer() {
  if (!printer_) printer_ = std::make_unique<Printer>();
  return *printer_;
}

void Application::timerChanged(Timer& t) {
  bool armed = t.enabled() && t.interval() > 0 && t.form().loaded();
  auto it = std::find(timers_.begin(), timers_.end(), &t);
  if (armed) {
    t.nextDue = backend().nowMs() + t.interval();
    if (it == timers_.end()) timers_.push_back(&t);
  } else if (it != timers_.end()) {
    timers_.erase(it);
  }
  if (backend_) backend_->timersChanged();
}

void Application::timerDestroyed(Timer& t) {
  timers_.erase(std::remove(timers_.begin(), timers_.end(), &t), timers_.end());
}

double Application::nextTimerDue() const {
  double best = -1;
  for (Timer* t : timers_)
    if (best < 0 || t->nextDue < best) best = t->nextDue;
  return best;
}

void Application::runDueTimers() {
  if (!backend_) return;
  double now = backend_->nowMs();
  // Fire in order of due time; a handler may stop or start timers, so look again each time.
  for (int guard = 0; guard < 100000; ++guard) {
    Timer* next = nullptr;
    for (Timer* t : timers_)
      if (t->nextDue <= now && !t->busy && (!next || t->nextDue < next->nextDue)) next = t;
    if (!next) break;
    next->nextDue += next->interval();
    if (next->nextDue <= now) next->nextDue = now + next->interval();  // no burst of catch-up
    next->tick();
  }
}

void Application::DoEvents() {
  if (backend_) backend_->doEvents();
}

void Application::formUnloaded(Form& f) {
  if (activeForm_ == &f) activeForm_ = nullptr;
  if (forms_.loadedForms().empty()) {
    quit_ = true;
    if (onQuit_) onQuit_();
  }
}

void Application::reportUntrapped(const std::string& message) {
  note("untrapped: " + message);
  if (backend_) backend_->msgBox(MsgBoxRequest{message, vbCritical, info_.title, {}, 0});
}

void Application::reset() {
  forms_.clearInstances();
  timers_.clear();
  journal_.clear();
  printer_.reset();
  mousePointer_ = 0;
  mouseButtons_ = 0;
  activeForm_ = nullptr;
  quit_ = false;
}

// ---- Dialog functions -------------------------------------------------------------------

int MsgBox(const std::string& prompt, int buttons, const std::string& title) {
  MsgBoxRequest r{prompt, buttons, title.empty() ? app().info().title : title, {}, 0};
  app().beforeMessage();
  return app().backend().msgBox(r);
}

std::string InputBox(const std::string& prompt, const std::string& title,
                     const std::string& defaultText) {
  InputBoxRequest r{prompt, title.empty() ? app().info().title : title, defaultText, {}, {}};
  auto answer = app().backend().inputBox(r);
  return answer ? *answer : std::string();
}

std::optional<double> InputSlot(const std::string& prompt, const std::string& what, long lo,
                                long hi, const std::string& title) {
  return InputWhole(prompt, "Number of the " + what, static_cast<double>(lo),
                    static_cast<double>(hi), title);
}

}  // namespace ui
