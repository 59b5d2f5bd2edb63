#include "window/toolkit/widgets/ControlLook.hpp"

#include <QCoreApplication>
#include <QPalette>
#include <QPointer>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOptionButton>

#include <algorithm>
#include <cmath>

namespace tollmark::toolkit {

namespace {

// Relative luminance, as the contrast of text with its background is measured.
double luminance(QColor colour) {
  const auto channel = [](double c) {
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) +
         0.0722 * channel(colour.blueF());
}

}  // namespace

QSize largest_button_size(const QPushButton& button) {
  static QPointer<QStyle> reference;
  if (!reference) {
    reference = QStyleFactory::create(QStringLiteral("Fusion"));
    reference->setParent(QCoreApplication::instance());
  }
  QStyleOptionButton option;
  option.initFrom(&button);
  option.text = button.text();
  const QSize text = button.fontMetrics().size(Qt::TextShowMnemonic, option.text);
  return reference->sizeFromContents(QStyle::CT_PushButton, &option, text, &button);
}

void keep_active_colours(QWidget& widget) {
  QPalette palette = widget.palette();
  for (int role = 0; role < QPalette::NColorRoles; ++role) {
    const auto colour_role = static_cast<QPalette::ColorRole>(role);
    palette.setBrush(QPalette::Inactive, colour_role, palette.brush(QPalette::Active, colour_role));
  }
  widget.setPalette(palette);
}

double contrast(QColor a, QColor b) {
  const double la = luminance(a);
  const double lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

}  // namespace tollmark::toolkit
