// The common controls: tab strip, tool bar with its image list, status bar.
#pragma once

#include <string>
#include <vector>

#include "ui/control.h"
#include "ui/controls.h"

namespace ui {

class ImageList : public Control {
 public:
  ImageList(Form& f, std::string name);
  struct Entry {
    std::string key;
    PicturePtr picture;
  };
  void Add(const std::string& key, PicturePtr picture);
  const std::vector<Entry>& images() const { return images_; }
  int imageWidth = 16, imageHeight = 16;

 private:
  std::vector<Entry> images_;
};

class TabStrip : public Control {
 public:
  TabStrip(Form& f, std::string name, Place p = {}, Control* container = nullptr);
  struct Tab {
    std::string caption;
    std::string key;
    std::string toolTip;
  };
  void AddTab(const std::string& caption, const std::string& key = {});
  const std::vector<Tab>& tabs() const { return tabs_; }
  int selectedIndex() const { return selected_; }  // 1-based, as the Tabs collection counts
  std::string selectedCaption() const;
  // Selecting a tab from code raises Click, as on the platform.
  void setSelectedIndex(int index);
  void userSelect(int index);

 protected:
  void saveDesignExtra() override;
  void restoreDesignExtra() override;

 private:
  std::vector<Tab> tabs_, designTabs_;
  int selected_ = 0, designSelected_ = 0;
};

enum class ToolButtonStyle {
  Default = 0,
  Check = 1,
  ButtonGroup = 2,
  Separator = 3,
  Placeholder = 4,
  Dropdown = 5
};

class Toolbar : public Control {
 public:
  Toolbar(Form& f, std::string name, Place p = {});
  struct Button {
    std::string key;
    std::string caption;
    std::string toolTip;
    ToolButtonStyle style = ToolButtonStyle::Default;
    int image = 0;  // 1-based index into the image list, 0 for none
    std::string imageKey;
    bool value = false;  // pressed (check style)
    bool enabled = true;
    bool visible = true;
    double width = 0;  // placeholders
  };
  void AddButton(Button b);
  std::vector<Button>& buttons() { return buttons_; }
  const std::vector<Button>& buttons() const { return buttons_; }
  Button* button(const std::string& key);
  void setButtonValue(const std::string& key, bool pressed);
  void setButtonEnabled(const std::string& key, bool enabled);
  ImageList* imageList = nullptr;
  Event<const Button&> ButtonClick;
  void userButtonClick(const std::string& key);

 protected:
  void saveDesignExtra() override;
  void restoreDesignExtra() override;

 private:
  std::vector<Button> buttons_, designButtons_;
};

enum class PanelStyle { Text = 0, Caps = 1, Num = 2, Ins = 3, Scrl = 4, Time = 5, Date = 6 };
enum class PanelAutoSize { None = 0, Spring = 1, Contents = 2 };

class StatusBar : public Control {
 public:
  StatusBar(Form& f, std::string name, Place p = {});
  struct Panel {
    std::string key;
    std::string text;
    PanelStyle style = PanelStyle::Text;
    PanelAutoSize autoSize = PanelAutoSize::None;
    double width = 1440;  // twips
    int alignment = 0;
    bool enabled = true;
  };
  void AddPanel(Panel p);
  std::vector<Panel>& panels() { return panels_; }
  const std::vector<Panel>& panels() const { return panels_; }
  Panel* panel(const std::string& key);
  void setPanelText(const std::string& key, const std::string& text);
  std::string simpleText;
  bool simpleStyle = false;
  Event<const Panel&> PanelClick;

 protected:
  void saveDesignExtra() override;
  void restoreDesignExtra() override;

 private:
  std::vector<Panel> panels_, designPanels_;
};

}  // namespace ui
