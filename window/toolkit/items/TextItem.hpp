#pragma once

// Private to the toolkit layer: the canvas's text item.

#include <QFont>
#include <QGlyphRun>
#include <QGraphicsItem>
#include <QList>
#include <QString>

#include <string_view>
#include <vector>

namespace tollmark::toolkit {

// Canvas text sizes are points at a fixed 96 dpi, so the board looks the same
// on every screen.
int points_to_pixels(double points);
QFont canvas_font(double points);

// A block of lines, aligned on the side their language starts from, whose
// bounding box is centred on an anchor.
// Each line is shaped when it changes, so that a repaint shapes nothing.
class TextItem : public QGraphicsItem {
 public:
  TextItem(QPointF anchor, const QFont& font, std::string_view text);

  void set_text(std::string_view text);

  QRectF boundingRect() const override;
  void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

 private:
  struct Line {
    QString text;
    QList<QGlyphRun> glyphs;  // placed with the baseline at y = 0
    qreal width = 0;
  };

  Line lay_out_line(const QString& text) const;

  QPointF _anchor;
  QFont _font;
  bool _right_to_left;
  qreal _line_spacing = 0;
  qreal _ascent = 0;
  std::vector<Line> _lines;
  QRectF _rect;
};

}  // namespace tollmark::toolkit
