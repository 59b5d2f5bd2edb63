// SPDX-FileCopyrightText: 2026 Tollmark developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

class QApplication;
class QTranslator;

namespace tollmark {

// What would help when no display can be opened, in one line; told whether
// Qt's Wayland platform is installed.
using NoDisplayAdvice = std::function<std::string(bool wayland_platform_installed)>;

// The toolkit's application object, made from the program's own command line
// so that the toolkit's standard options (-platform, -display, -style, ...)
// take effect. It takes those options out of argc and argv. Windows made while
// it exists use it.
class Application {
 public:
  // When no display can be opened, says so in two lines on stderr, Qt's
  // reason and `advice`, each prefixed with `program_name`, and ends the
  // process with status 1.
  Application(int& argc, char** argv, std::string_view program_name, NoDisplayAdvice advice);
  ~Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

 private:
  std::unique_ptr<QApplication> _application;
  // Qt's own texts (an entry field's context menu) in the game's language.
  std::unique_ptr<QTranslator> _toolkit_texts;
};

}  // namespace tollmark
