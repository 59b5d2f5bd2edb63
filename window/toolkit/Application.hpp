#pragma once

#include <memory>
#include <string_view>

class QApplication;

namespace tollmark {

// The toolkit's application object, made from the program's own command line
// so that the toolkit's standard options (-platform, -display, -style, ...)
// take effect. It takes those options out of argc and argv. Windows made while
// it exists use it.
class Application {
 public:
  // When no display can be opened, says so in two lines on stderr, prefixed
  // with `program_name`, and ends the process with status 1.
  Application(int& argc, char** argv, std::string_view program_name);
  ~Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

 private:
  std::unique_ptr<QApplication> _application;
};

}  // namespace tollmark
