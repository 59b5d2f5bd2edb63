// SPDX-FileCopyrightText: 2026 Tollmark developers
//
// SPDX-License-Identifier: MIT

#include "window/toolkit/TopLevel.hpp"

#include <QAccessible>
#include <QApplication>
#include <QCloseEvent>
#include <QColor>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QLayout>
#include <QMargins>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <exception>
#include <iostream>
#include <optional>
#include <thread>

#include "window/toolkit/Language.hpp"
#include "window/toolkit/QtText.hpp"
#include "window/toolkit/items/ItemStyle.hpp"
#include "window/toolkit/view/CanvasView.hpp"

namespace tollmark {

namespace {

// The window keeps its widgets through a close: game code further up the stack
// may still refer to them, and they go when their owners do.
class Window final : public QWidget {
 public:
  explicit Window(std::function<void()> on_close) : _on_close(std::move(on_close)) {}

 protected:
  void closeEvent(QCloseEvent* event) override {
    event->accept();
    _on_close();
  }

 private:
  std::function<void()> _on_close;
};

// Before the window has been mapped the platform may not know its frame yet;
// then a typical decoration is assumed.
QMargins frame_margins(QWidget& window) {
  if (QWindow* handle = window.windowHandle()) {
    const QMargins margins = handle->frameMargins();
    if (!margins.isNull()) {
      return margins;
    }
  }
  return {8, 32, 8, 8};
}

// What the exception being handled says about itself; call it from a catch block.
std::string current_failure() {
  try {
    throw;
  } catch (const std::exception& failure) {
    return failure.what();
  } catch (...) {
    //: A failure that says nothing of itself.
    return language::translated("Failures", "unknown failure");
  }
}

}  // namespace

PauseFunction sleeping_pause() {
  return [](int ms) {
    if (ms <= 0) {
      return;
    }
    if (!QAccessible::isActive()) {
      std::this_thread::sleep_for(std::chrono::milliseconds(ms));
      return;
    }
    // A screen reader asks this process for the words of whatever it was
    // just told, and the questions arrive as queued calls. Left to the next
    // redraw, each would wait out a pause, and in a run of computer turns the
    // reader would fall further behind with every move. So the pause answers
    // them as they come, and handles nothing else: no input, no painting.
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    for (auto now = std::chrono::steady_clock::now(); now < end;
         now = std::chrono::steady_clock::now()) {
      QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
      std::this_thread::sleep_for(
          std::min<std::chrono::steady_clock::duration>(end - now, std::chrono::milliseconds(2)));
    }
  };
}

struct TopLevel::Impl {
  PauseFunction pause;
  long long paused_ms = 0;
  FailureReport failure_report;
  std::string background;
  bool closed = false;
  bool in_event_loop = false;
  int reader_grace_ms = 0;
  int reader_grace_most_ms = 0;
  std::function<bool()> reader_has_it;
  QEventLoop* reader_grace = nullptr;  // while the window waits for a reader
  std::unique_ptr<Window> window;

  void on_close() {
    closed = true;
    if (reader_grace) {
      reader_grace->quit();
    }
    if (in_event_loop) {
      QCoreApplication::exit(0);
    }
  }
};

TopLevel::TopLevel(PauseFunction pause) : _impl(std::make_unique<Impl>()) {
  _impl->pause = pause ? std::move(pause) : sleeping_pause();
  _impl->window = std::make_unique<Window>([impl = _impl.get()] { impl->on_close(); });
}

TopLevel::~TopLevel() = default;

void TopLevel::set_title(const std::string& title) {
  _impl->window->setWindowTitle(toolkit::to_qstring(title));
}

std::string TopLevel::title() const {
  return toolkit::to_std(_impl->window->windowTitle());
}

void TopLevel::set_background(const std::string& colour) {
  _impl->background = colour;
  const std::optional<QColor> parsed = toolkit::parse_colour(colour);
  if (!parsed) {
    return;
  }
  QPalette palette = _impl->window->palette();
  palette.setColor(QPalette::Window, *parsed);
  _impl->window->setPalette(palette);
  _impl->window->setAutoFillBackground(true);
}

std::string TopLevel::background() const {
  return _impl->background;
}

void TopLevel::show() {
  QWidget& window = *_impl->window;
  window.ensurePolished();
  QSize wanted = window.layout() ? window.layout()->sizeHint() : window.sizeHint();
  QScreen* screen = window.screen();
  if (!screen) {
    screen = QGuiApplication::primaryScreen();
  }
  if (screen && wanted.isValid() && !wanted.isEmpty()) {
    const QRect available = screen->availableGeometry();
    const QMargins frame = frame_margins(window);
    const QSize room = available.size().shrunkBy(frame);
    // The canvas's view knows what of it must show on a small screen.
    const auto* view =
        window.layout() && window.layout()->count() > 0
            ? dynamic_cast<const toolkit::CanvasView*>(window.layout()->itemAt(0)->widget())
            : nullptr;
    const double scale = std::min({1.0, static_cast<double>(room.width()) / wanted.width(),
                                   static_cast<double>(room.height()) / wanted.height()});
    if (scale > 0) {
      const QSize client = view ? view->size_for(room)
                                : QSize(static_cast<int>(std::floor(wanted.width() * scale)),
                                        static_cast<int>(std::floor(wanted.height() * scale)));
      window.resize(client);
      const QSize outer = client.grownBy(frame);
      window.move(available.left() + std::max(0, (available.width() - outer.width()) / 2),
                  available.top() + std::max(0, (available.height() - outer.height()) / 2));
    }
  }
  window.show();
}

void TopLevel::run_event_loop() {
  if (_impl->closed) {
    return;
  }
  _impl->in_event_loop = true;
  QApplication::exec();
  _impl->in_event_loop = false;
}

void TopLevel::close() {
  if (!_impl->closed && !_impl->reader_grace && QAccessible::isActive() &&
      _impl->reader_grace_ms > 0) {
    // A screen reader stops speaking when the window it speaks for goes, and
    // fetches the words of what it was told from this process: so the window
    // stays, answering it, until the last sentences have been spoken. Input
    // is handled meanwhile, so that a close from the user is not held back.
    // On a busy machine the reader may take a while to ask for the words, so
    // the time it needs to say them runs from when it has.
    QEventLoop answering;
    _impl->reader_grace = &answering;
    QElapsedTimer waited;
    waited.start();
    std::optional<qint64> taken_at;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, &answering, [&] {
      if (!taken_at && (!_impl->reader_has_it || _impl->reader_has_it())) {
        taken_at = waited.elapsed();
      }
      if ((taken_at && waited.elapsed() - *taken_at >= _impl->reader_grace_ms) ||
          waited.elapsed() >= _impl->reader_grace_most_ms) {
        answering.quit();
      }
    });
    watch.start(20);
    answering.exec();
    _impl->reader_grace = nullptr;
  }
  _impl->window->close();
  _impl->closed = true;
}

bool TopLevel::is_closed() const {
  return _impl->closed;
}

bool TopLevel::is_closing() const {
  return _impl->closed || _impl->reader_grace != nullptr;
}

void TopLevel::keep_window_for_reader(int ms, int most_ms, std::function<bool()> taken) {
  _impl->reader_grace_ms = ms;
  _impl->reader_grace_most_ms = most_ms;
  _impl->reader_has_it = std::move(taken);
}

void TopLevel::pause(int ms) {
  if (_impl->closed) {
    throw WindowClosed{};
  }
  _impl->paused_ms += ms;
  _impl->pause(ms);
}

long long TopLevel::paused_ms() const {
  return _impl->paused_ms;
}

void TopLevel::report_failure(const std::string& line) {
  if (_impl->failure_report) {
    _impl->failure_report(line);
    return;
  }
  std::cerr << "tollmark: " << line << std::endl;
}

void TopLevel::report_current_failure(const std::string& during) {
  //: A failure report: %1 what failed, %2 why.
  report_failure(
      language::fill(language::translated("Failures", "%1: %2"), {during, current_failure()}));
}

void TopLevel::set_failure_report(FailureReport report) {
  _impl->failure_report = std::move(report);
}

QWidget& TopLevel::widget() {
  return *_impl->window;
}

}  // namespace tollmark
