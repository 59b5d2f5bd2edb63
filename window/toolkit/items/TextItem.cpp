#include "window/toolkit/items/TextItem.hpp"

#include <QApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QStyleOptionGraphicsItem>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <utility>

namespace tollmark::toolkit {

int points_to_pixels(double points) {
  return std::max(1, static_cast<int>(std::lround(points * 4.0 / 3.0)));
}

QFont canvas_font(double points) {
  QFont font = QApplication::font();
  font.setWeight(QFont::Normal);
  font.setPixelSize(points_to_pixels(points));
  return font;
}

namespace {

std::vector<std::string_view> split_lines(std::string_view text) {
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) {
      lines.push_back(text.substr(start));
      return lines;
    }
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
}

struct Shaped {
  QList<QGlyphRun> glyphs;  // placed with the baseline at y = 0
  qreal advance = 0;
};

// One line laid out once, for both its glyphs and its width.
Shaped lay_out_line(const QString& text, const QFont& font) {
  QTextLayout layout(text, font);
  layout.setCacheEnabled(true);
  layout.beginLayout();
  QTextLine line = layout.createLine();
  layout.endLayout();
  if (!line.isValid()) {
    return {};
  }
  line.setPosition(QPointF(0, -line.ascent()));
  return {layout.glyphRuns(), line.horizontalAdvance()};
}

}  // namespace

TextItem::TextItem(QPointF anchor, const QFont& font, std::string_view text)
    : _anchor(anchor), _font(font) {
  const QFontMetricsF metrics(_font);
  _line_spacing = metrics.lineSpacing();
  _ascent = metrics.ascent();
  setFlag(ItemUsesExtendedStyleOption);
  set_text(text);
}

void TextItem::set_text(std::string_view text) {
  const std::vector<std::string_view> parts = split_lines(text);
  const std::size_t old_count = _lines.size();
  _lines.resize(parts.size());
  qreal width = 0;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    Line& line = _lines[i];
    if (i >= old_count || line.utf8 != parts[i]) {
      line.utf8.assign(parts[i]);
      line.text = QString::fromUtf8(parts[i].data(), static_cast<qsizetype>(parts[i].size()));
      Shaped shaped = lay_out_line(line.text, _font);
      line.width = shaped.advance;
      line.shaped = std::move(shaped.glyphs);
    }
    width = std::max(width, line.width);
  }
  const QRectF rect = block_rect(_lines.size(), width);
  if (rect != _rect) {
    prepareGeometryChange();
    _rect = rect;
  }
  update();
}

QRectF TextItem::block_rect(std::size_t line_count, qreal width) const {
  const qreal height = _line_spacing * static_cast<qreal>(line_count);
  return {_anchor.x() - width / 2, _anchor.y() - height / 2, width, height};
}

QRectF TextItem::boundingRect() const {
  return _rect;
}

void TextItem::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget*) {
  if (_lines.empty() || _line_spacing <= 0) {
    return;
  }
  const QRectF exposed = option->exposedRect.intersected(_rect);
  if (exposed.isEmpty()) {
    return;
  }
  const auto last_index = static_cast<qreal>(_lines.size() - 1);
  const qreal first =
      std::clamp(std::floor((exposed.top() - _rect.top()) / _line_spacing), 0.0, last_index);
  const qreal last =
      std::clamp(std::floor((exposed.bottom() - _rect.top()) / _line_spacing), 0.0, last_index);
  painter->setFont(_font);
  painter->setPen(Qt::black);
  for (auto i = static_cast<std::size_t>(first); i <= static_cast<std::size_t>(last); ++i) {
    if (!_lines[i].text.isEmpty()) {
      const QPointF baseline(_rect.left(),
                             _rect.top() + _line_spacing * static_cast<qreal>(i) + _ascent);
      for (const QGlyphRun& run : _lines[i].shaped) {
        painter->drawGlyphRun(baseline, run);
      }
    }
  }
}

}  // namespace tollmark::toolkit
