#include "window/toolkit/widgets/EntryField.hpp"

#include "window/toolkit/QtText.hpp"

namespace tollmark::toolkit {

EntryImpl::EntryImpl(QGraphicsProxyWidget* proxy, QLineEdit* edit, double canvas_width)
    : _edit(edit), _placed(proxy, canvas_width) {}

std::string EntryImpl::text() const {
  return to_std(_edit->text());
}

void EntryImpl::set_text(const std::string& text) {
  _edit->setText(to_qstring(text));
}

}  // namespace tollmark::toolkit
