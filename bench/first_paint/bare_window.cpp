// A bare Qt window with a label and a button, which reports its first paint as kvt does
// (KVT_FIRST_PAINT): what any Qt Widgets program takes on this machine to show a window with
// text, the floor under kvt's start-up figure. scripts/startup-time.sh measures both.
#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {

class FirstPaint : public QObject {
 public:
  bool eventFilter(QObject* object, QEvent* event) override {
    if (!seen_ && event->type() == QEvent::Paint && object->isWidgetType()) {
      seen_ = true;
      QTimer::singleShot(0, [] {
        std::timespec now{};
        std::timespec_get(&now, TIME_UTC);
        std::fprintf(stderr, "bare window: first paint at %lld.%09ld\n",
                     static_cast<long long>(now.tv_sec), now.tv_nsec);
        std::_Exit(0);
      });
    }
    return false;
  }

 private:
  bool seen_ = false;
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  FirstPaint firstPaint;
  app.installEventFilter(&firstPaint);
  QWidget window;
  window.setWindowTitle(QStringLiteral("A bare window"));
  auto* layout = new QVBoxLayout(&window);
  auto* label = new QLabel(QStringLiteral("Thank you for evaluating this program."), &window);
  label->setWordWrap(true);
  layout->addWidget(label);
  layout->addWidget(new QPushButton(QStringLiteral("Continue"), &window));
  window.resize(478, 364);
  window.show();
  return app.exec();
}
