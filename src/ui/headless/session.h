// A headless session for a test: installs a fresh headless backend as the application's
// window system and drops every form and timer when it ends.
#pragma once

#include "ui/application.h"
#include "ui/headless/headless.h"

namespace ui::headless {

class Session {
 public:
  Session() {
    app().reset();
    app().setBackend(&backend_);
  }
  ~Session() {
    app().reset();
    app().setBackend(nullptr);
  }
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  Backend& ui() { return backend_; }
  Backend* operator->() { return &backend_; }

  // The default instance of a form class registered under its name.
  template <class T>
  T& form(const std::string& name) {
    if (!app().forms().isBuilt(name)) app().forms().add<T>(name);
    return static_cast<T&>(*app().forms().find(name));
  }

 private:
  Backend backend_;
};

}  // namespace ui::headless
