// Every registered form under a hostile user: shown headless, each visible text box given values
// a calculation cannot use, each visible button clicked, every dialog answered in a hurry. No
// error may escape a handler untold, no box or label may show a number that is not finite, and
// no handler may hang. A handler that ends on an error without a word fails the sweep unless it
// is kept so on purpose, with its reason, in the table below.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <optional>

#include "sweep.h"
#include "suite.h"
#include "ui/application.h"
#include "ui/controls.h"
#include "ui/headless/headless.h"

namespace kvt {
namespace {

// Values a user types by mistake or on purpose: negative, zero where it divides, beyond any
// table, a typing slip of many digits, and no number at all. Each box takes one per round.
const char* const kHostile[] = {"-5", "0", "999999999999", "abc", "1E308", "", ".", "-0.001"};
constexpr int kRounds = 3;

bool nonFinite(const std::string& text) {
  static const std::regex pattern(R"(#INF|#IND|#QNAN|#NAN|\b[-+]?(inf|nan)\b)",
                                  std::regex::icase);
  return std::regex_search(text, pattern);
}

// What the sweep is doing, for the watchdog to name when an action does not end.
std::string g_doing;
std::atomic<long> g_started{0};

class Watchdog {
 public:
  Watchdog() : thread_([this] { watch(); }) {}
  ~Watchdog() {
    stop_ = true;
    thread_.join();
  }

 private:
  void watch() {
    using namespace std::chrono;
    while (!stop_) {
      std::this_thread::sleep_for(milliseconds(100));
      const long started = g_started.load();
      const long now = duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
      if (started && now - started > 20000) {
        std::fprintf(stderr, "FORMS SWEEP: a handler hangs: %s\n", g_doing.c_str());
        std::fflush(stderr);
        std::_Exit(3);
      }
    }
  }
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

struct Findings {
  std::vector<std::string> untrapped, nonFinite, harness;
  std::map<std::string, std::map<std::string, std::string>> silent;  // handler -> error -> action
};

class Sweep {
 public:
  Sweep(HurriedUser& user, const std::string& name, Findings& found)
      : user_(user), name_(name), found_(found) {}

  void run() {
    form_ = ui::forms().find(name_);
    if (!form_) return;
    act("show", "Form_Load", [&] { showAgain(); });
    for (int round = 0; round < kRounds; ++round) {
      std::vector<ui::Control*> boxes, buttons;
      for (ui::Control* c : form_->controls()) {
        if (!c->effectivelyVisible() || !c->effectivelyEnabled()) continue;
        if (c->kind() == ui::ControlKind::TextBox) boxes.push_back(c);
        if (c->kind() == ui::ControlKind::CommandButton) buttons.push_back(c);
      }
      for (std::size_t i = 0; i < boxes.size(); ++i) {
        auto* box = static_cast<ui::TextBox*>(boxes[i]);
        if (box->locked()) continue;
        const std::string value = kHostile[(round * 3 + i) % std::size(kHostile)];
        act(box->fullName() + " = \"" + value + "\"", box->fullName() + "_Change",
            [&] {
              box->setText(value);
              // Many calculators take a value only when Enter is pressed in its box.
              if (box->effectivelyVisible() && box->effectivelyEnabled())
                user_.pressKey(*box, ui::vbKeyReturn);
            });
      }
      for (ui::Control* b : buttons) {
        if (!form_->loaded()) act("show", "Form_Load", [&] { showAgain(); });
        if (!b->effectivelyVisible() || !b->effectivelyEnabled()) continue;
        act("click " + b->fullName(), b->fullName() + "_Click", [&] { user_.click(*b); });
      }
    }
  }

 private:
  void showAgain() { form_->Show(); }

  template <class F>
  void act(const std::string& what, const std::string& handler, F&& f) {
    const std::string where = name_ + ": " + what;
    g_doing = where;
    g_started = std::chrono::duration_cast<std::chrono::milliseconds>(
                    std::chrono::steady_clock::now().time_since_epoch())
                    .count();
    const std::size_t before = ui::app().journal().size();
    try {
      f();
    } catch (const std::exception& e) {
      found_.harness.push_back(where + ": " + e.what());
    }
    g_started = 0;
    const auto& journal = ui::app().journal();
    static const std::regex silent(R"(^error (\d+) ended a handler(?: of (.*))?$)");
    for (std::size_t i = before; i < journal.size(); ++i) {
      const std::string& e = journal[i];
      std::smatch m;
      if (e.rfind("untrapped: ", 0) == 0) {
        found_.untrapped.push_back(where + ": " + e.substr(11));
      } else if (std::regex_match(e, m, silent) && m[1] != "32755") {
        found_.silent[name_ + "." + handler].emplace(m[1], what);
      }
    }
    for (const std::string& loaded : ui::forms().names()) {
      ui::Form* f = ui::forms().loadedForm(loaded);
      if (!f) continue;
      for (const ui::Control* c : f->controls())
        if (nonFinite(c->state().text))
          found_.nonFinite.push_back(where + ": " + loaded + "." + c->fullName() + " shows \"" +
                                     c->state().text + "\"");
    }
  }

  HurriedUser& user_;
  std::string name_;
  Findings& found_;
  ui::Form* form_ = nullptr;
};

// The handlers that end on an error without a word on purpose, each with the reason.
struct KeptSilent {
  const char* form;
  std::vector<const char*> handlers;
  const char* error;
};
const KeptSilent kKeptSilent[] = {
    // The box beside "No.of Member in Frame" is the editor's own count of the members drawn;
    // with no whole number in it the load view and the result panel draw no member, which is
    // how an empty editor answers them.
    {"Analisisfrm",
     {"Command6_Click", "Command8_Click", "Command9_Click", "Command10_Click", "Command16_Click",
      "Command101_Click", "Command102_Click", "Command103_Click", "Command104_Click"},
     "6"},
    {"Analisisfrm", {"Command6_Click"}, "13"},
    {"Analisisfrmbeam",
     {"Command11_Click", "Command111_Click", "Command112_Click", "Command113_Click",
      "Command114_Click", "Command115_Click", "Command116_Click"},
     "6"},
    // After Finish, Enter in the Y2 box has stored its value; the focus cannot move on to the
    // closed "Draw Member", and nothing else is left to do.
    {"Analisisfrmbeam", {"y2txt_Change"}, "5"},
    // A cancelled input box of the frame generator stops it at that prompt, keeping what it
    // drew (an answer that is no number is named first).
    {"ifrm", {"Command1_Click"}, "13"},
    // The trial sizes follow every key typed into the F.Y box; while the bearing capacity and
    // load cannot give them they are left as they are, and CALCULATE says what stops it.
    {"INDIVIDUALFOOTINGFRM", {"Text7_Change"}, "6"},
};

bool keptSilent(const std::string& handler, const std::string& error) {
  for (const KeptSilent& k : kKeptSilent)
    for (const char* h : k.handlers)
      if (handler == std::string(k.form) + "." + h && error == k.error) return true;
  return false;
}

TEST(FormsSweep, NoFormShowsANonFiniteNumberOrLetsAnErrorOutUntold) {
  Watchdog watchdog;
  Findings found;
  std::vector<std::string> names;
  {
    testing::Suite suite;
    names = ui::forms().names();
  }
  ASSERT_GT(names.size(), 100u);
  for (const std::string& name : names) {
    testing::Suite suite;
    HurriedUser user;
    ui::app().setBackend(&user);
    startAsTheSuiteDoes();
    Sweep(user, name, found).run();
    ui::app().reset();
    ui::app().setBackend(&suite.ui());
  }
  for (const std::string& s : found.untrapped) ADD_FAILURE() << "untrapped error: " << s;
  for (const std::string& s : found.nonFinite) ADD_FAILURE() << "not finite: " << s;
  for (const std::string& s : found.harness) ADD_FAILURE() << "escaped: " << s;
  // Every other handler that ends on an error tells the user what to give or to run first.
  for (const auto& [handler, errors] : found.silent)
    for (const auto& [error, what] : errors)
      if (!keptSilent(handler, error))
        ADD_FAILURE() << handler << " ends on error " << error << " with no message (after "
                      << what << ")";
}

}  // namespace
}  // namespace kvt
