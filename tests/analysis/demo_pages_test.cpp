// The demonstration pages: each opens modally over its caller, shows its numbers in boxes that
// take no input, and closes with EXIT.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/forms/demo_pages.h"
#include "app/suite.h"
#include "ui/application.h"

namespace kvt {
namespace {

using testing::Suite;

class Caller : public ui::Form {
 public:
  Caller() : ui::Form("Caller") {}
};

std::vector<std::string> captions(DemoPage& page) {
  std::vector<std::string> r;
  for (auto& [i, l] : page.Label1) r.push_back(l->caption());
  return r;
}
bool shows(DemoPage& page, const std::string& text) {
  auto c = captions(page);
  return std::find(c.begin(), c.end(), text) != c.end();
}

TEST(DemoPages, EachOpensModallyOverItsCallerAndClosesWithExit) {
  struct Case {
    const char* name;
    const char* caption;
  };
  for (Case c : {Case{"Demofrm", "Demo page showing how are the text box to be numbered"},
                 Case{"Demo1frm", "Demo page showing how to fill textbox for continuous Beam/Slab"},
                 Case{"linkfrm", "NOTE: - IMPORTANT EXPLAINATION"}}) {
    SCOPED_TRACE(c.name);
    Suite s;
    ui::forms().add<Caller>("Caller");
    auto& caller = s.form<Caller>("Caller");
    caller.Show();
    caller.setCaption("before");
    bool ran = false;
    s->onModal(c.name, [&](ui::Form& f) {
      ran = true;
      auto& page = static_cast<DemoPage&>(f);
      EXPECT_EQ(page.caption(), c.caption);
      EXPECT_EQ(page.owner(), &caller);
      EXPECT_NE(page.icon(), nullptr);
      EXPECT_EQ(page.Command1.caption(), "EXIT");
      s->click(page.Command1);
      EXPECT_FALSE(page.loaded());
    });
    ui::forms().show(c.name, ui::vbModal, &caller);
    EXPECT_TRUE(ran);
    EXPECT_FALSE(ui::forms().isLoaded(c.name));
    EXPECT_TRUE(caller.loaded());
    EXPECT_EQ(caller.caption(), "before");
  }
}

TEST(DemoPages, TheNumberBoxesShowTheirNumbersAndTakeNoInput) {
  struct Case {
    const char* name;
    std::vector<int> numbers;  // in the order the boxes were made
  };
  std::vector<int> frame;
  for (int n = 1; n <= 20; ++n) frame.push_back(n);
  for (int n = 1; n <= 9; ++n) frame.push_back(n);
  for (const Case& c : {Case{"Demofrm", frame},
                        Case{"Demo1frm", {1, 2, 3, 4, 4, 1, 2, 3, 3, 1, 2, 4}}}) {
    SCOPED_TRACE(c.name);
    Suite s;
    auto& page = s.form<NumberedPage>(c.name);
    page.Show();
    std::vector<int> numbers;
    for (auto& [i, box] : page.Text1) {
      numbers.push_back(std::stoi(box->text()));
      EXPECT_FALSE(box->effectivelyEnabled()) << box->fullName();
    }
    EXPECT_EQ(numbers, c.numbers);
  }
}

TEST(DemoPages, TheRulesAreStatedAsWritten) {
  Suite s;
  auto& demo = s.form<Demofrm>("Demofrm");
  for (const char* text :
       {"Note : -  Remeber you always have to number frame joints first and support joints at  "
        "last as explained in example below .",
        "Supports to be numbered at last after frame joints   (Note:- for Folded plates number of "
        "support = 0)",
        "Example No : - 1", "Example No : - 2",
        "In example no :- 1 There are 16 No. of Frame Joints and 4 No. of Supports",
        "In example no :- 2 There are 4 No. of Frame Joints and 5 No. of Supports",
        "FOR FOLDED PLATES ALL JOINTS ARE MEMBER JOINTS AND SUPPORT JOINTS ARE =0"})
    EXPECT_TRUE(shows(demo, text)) << text;
  auto& beam = s.form<Demo1frm>("Demo1frm");
  for (const char* text :
       {"Note : - In case of continuous Beam / Slab , It can have only Simple-support Or "
        "Fix-support .",
        "In above case all the supports are Simplly-supported so the number of joints will be 4",
        "In above case 3 No. of supports are Simplly-supported so the number of joints will be 3",
        "In above case 2 No. of supports are Simplly-supported so the number of joints will be 2",
        "Simplly-supported supports are to be numbered first and Fix-supports at last",
        "Important Note:-", "Node",
        "In above continuous beam if a member has a node then such beam has to be analysed by "
        "2D-frame analysis."})
    EXPECT_TRUE(shows(beam, text)) << text;
  auto& link = s.form<linkfrm>("linkfrm");
  EXPECT_TRUE(shows(link,
                    "PROGRAM \"RUN INPUT\" WILL ALWAYS CONCIDER SECOND MOMENT OF INERTIA @ X-X "
                    "AXIS (M.I. @ X) FOR ANALYSIS AS SHOWN BELOW"));
}

}  // namespace
}  // namespace kvt
