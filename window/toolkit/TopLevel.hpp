// SPDX-FileCopyrightText: 2026 Tollmark developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <functional>
#include <memory>
#include <string>

class QWidget;

namespace tollmark {

// Thrown by a forced redraw or a pause once the window has been closed, so that
// whatever is on the stack unwinds at once; the layer catches it at the edge
// of every button callback.
struct WindowClosed {};

// A blocking wait of so many milliseconds; tests make it instant.
using PauseFunction = std::function<void(int ms)>;
// The real game's: it sleeps, answering only a screen reader's questions.
PauseFunction sleeping_pause();

// Hears of a failure that play carries on from, as one line of text.
using FailureReport = std::function<void(const std::string& line)>;

// The program's one top-level window, made while the application object
// exists. It keeps the game's clock: the pause, and the time spent in it.
class TopLevel {
 public:
  explicit TopLevel(PauseFunction pause = sleeping_pause());
  ~TopLevel();
  TopLevel(const TopLevel&) = delete;
  TopLevel& operator=(const TopLevel&) = delete;

  void set_title(const std::string& title);
  std::string title() const;
  void set_background(const std::string& colour);
  std::string background() const;

  // Shows the window, at 1:1 where the screen has room, scaled down to fit otherwise.
  void show();
  // Runs the event loop; returns once the window has been closed.
  void run_event_loop();
  // Closes the window as the user's close button would. While a screen reader
  // listens, the window first stays as keep_window_for_reader asked (a
  // reader stops speaking when its window goes), and a close from the user
  // ends that wait at once; presses meanwhile do nothing.
  void close();
  bool is_closed() const;
  bool is_closing() const;
  // Before a close: stay until `taken` says the reader has what it was told
  // last, then `ms` longer for it to say it, but `most_ms` in all.
  void keep_window_for_reader(int ms, int most_ms, std::function<bool()> taken);

  // Blocks for `ms` milliseconds: nothing is painted and no input is handled.
  // Throws WindowClosed when the window has been closed.
  void pause(int ms);
  // The time play has spent in pauses so far: the game's own clock, the same
  // however fast the machine draws.
  long long paused_ms() const;

  // A click or a computer turn that fails ends where it failed and play goes
  // on; the failure is told here. By default as one line on stderr; tests
  // install a report that fails the test.
  void report_failure(const std::string& line);
  // The failure being handled (call it from a catch block), told as
  // "`during`: what failed".
  void report_current_failure(const std::string& during);
  void set_failure_report(FailureReport report);

  QWidget& widget();

 private:
  struct Impl;
  std::unique_ptr<Impl> _impl;
};

}  // namespace tollmark
