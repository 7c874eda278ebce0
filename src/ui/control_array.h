// Control arrays: members share a name and are told apart by index ("Label2(0)"). Members
// placed on the form are designed; Load adds members at run time with the properties of the
// lowest member (hidden until shown), Unload removes them again.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>

#include "runtime/error.h"
#include "ui/control.h"
#include "ui/form.h"
#include "ui/types.h"

namespace ui {

class ControlArrayBase {
 public:
  ControlArrayBase(Form& f, std::string name);
  virtual ~ControlArrayBase();
  // Members loaded at run time go when the form unloads.
  virtual void dropLoaded() = 0;
  const std::string& name() const { return name_; }
  Form& form() const { return form_; }
  // Indexed events: the handler receives the member's index first.
  Event<int> Click;
  Event<int> DblClick;
  Event<int> Change;
  Event<int> GotFocus;
  Event<int> LostFocus;
  Event<int, int&, int> KeyDown;
  Event<int, int&> KeyPress;
  Event<int, int&, int> KeyUp;
  Event<int, int, int, float, float> MouseDown;
  Event<int, int, int, float, float> MouseMove;
  Event<int, int, int, float, float> MouseUp;

 protected:
  void attach(Control& c, int index);
  Form& form_;
  std::string name_;
};

template <class T>
class ControlArray : public ControlArrayBase {
 public:
  ControlArray(Form& f, std::string name) : ControlArrayBase(f, std::move(name)) {}

  // A designed member, made by the form's constructor.
  template <class... A>
  T& add(int index, A&&... args) {
    if (members_.count(index)) runtime::raise(errControlArrayElementExists);
    auto c = std::make_unique<T>(form_, name_, std::forward<A>(args)...);
    T& ref = *c;
    attach(ref, index);
    members_[index] = std::move(c);
    return ref;
  }

  // Load statement: a new member copied from the lowest one, not visible.
  T& Load(int index) {
    form_.ensureLoaded();
    if (members_.count(index)) runtime::raise(errControlArrayElementExists);
    if (members_.empty()) runtime::raise(errControlArrayElementMissing);
    T& model = *members_.begin()->second;
    auto c = std::make_unique<T>(form_, name_);
    T& ref = *c;
    copyFrom(ref, model);
    attach(ref, index);
    markLoaded(ref);
    members_[index] = std::move(c);
    return ref;
  }

  // Unload statement: only members loaded at run time can go.
  void Unload(int index) {
    auto it = members_.find(index);
    if (it == members_.end()) runtime::raise(errControlArrayElementMissing);
    if (it->second->isDesigned()) runtime::raise(errCantUnloadDesignedElement);
    members_.erase(it);
  }

  bool exists(int index) const { return members_.count(index) != 0; }
  T& operator()(int index) { return at(index); }
  T& operator[](int index) { return at(index); }
  T& at(int index) {
    auto it = members_.find(index);
    if (it == members_.end()) runtime::raise(errControlArrayElementMissing);
    return *it->second;
  }
  int LBound() const { return members_.empty() ? 0 : members_.begin()->first; }
  int UBound() const { return members_.empty() ? -1 : members_.rbegin()->first; }
  int Count() const { return static_cast<int>(members_.size()); }
  auto begin() { return members_.begin(); }
  auto end() { return members_.end(); }

  void dropLoaded() override {
    for (auto it = members_.begin(); it != members_.end();)
      it = it->second->isDesigned() ? std::next(it) : members_.erase(it);
  }

 private:
  static void copyFrom(T& to, const T& from) { copyState(to, from); }
  std::map<int, std::unique_ptr<T>> members_;
};

// Shared by every ControlArray<T>: copy the designed state and hide the copy.
void copyState(Control& to, const Control& from);
void markLoaded(Control& c);

}  // namespace ui
