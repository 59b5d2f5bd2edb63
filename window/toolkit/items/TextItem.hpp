#pragma once

// Private to the toolkit layer: the canvas's text item.

#include <QFont>
#include <QGlyphRun>
#include <QGraphicsItem>
#include <QList>
#include <QString>

#include <string>
#include <string_view>
#include <vector>

namespace tollmark::toolkit {

// Canvas text sizes are points at a fixed 96 dpi, so the board looks the same
// on every screen.
int points_to_pixels(double points);
QFont canvas_font(double points);

// A block of left-aligned lines whose bounding box is centred on an anchor.
// Each line's width and shaped glyphs are cached so that replacing a long text
// in which few lines changed measures and shapes only those lines, and a
// repaint shapes nothing.
class TextItem : public QGraphicsItem {
 public:
  TextItem(QPointF anchor, const QFont& font, std::string_view text);

  // `before` is the text last set (empty for the first): the lines in the part
  // both begin with alike are kept without a look.
  void set_text(std::string_view text, std::string_view before);

  QRectF boundingRect() const override;
  void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

 private:
  struct Line {
    std::string utf8;
    QString text;
    // Shaped once per change of the line, not on every repaint.
    QList<QGlyphRun> shaped;
    qreal width = 0;
  };

  QRectF block_rect(std::size_t line_count, qreal width) const;
  QRectF line_rect(std::size_t index) const;

  QPointF _anchor;
  QFont _font;
  qreal _line_spacing = 0;
  qreal _ascent = 0;
  std::vector<Line> _lines;
  QRectF _rect;
};

}  // namespace tollmark::toolkit
