#pragma once
// The captions of a surface's labels, laid out once and kept until the text, the font, the
// place's size or the alignment changes: a repaint only draws the laid-out lines.
// A caption is laid out and placed line by line as QPainter::drawText(rect, alignment |
// Qt::AlignTop | Qt::TextWordWrap, text) does it on every call, so it draws the same pixels.
#include <QFont>
#include <QPainter>
#include <QRectF>
#include <QSizeF>
#include <QTextLayout>
#include <memory>
#include <string>
#include <unordered_map>

#include "runtime/Controls.h"

namespace rtqt {

// The Qt font of a control's font: points at 96 dots per inch; the Chinese faces fall back to
// the installed CJK font.
QFont fontOf(const rt::Font& f);

// A label that sizes itself to its text (without wrapping) shows the whole text from its corner.
bool sizedToText(const rt::Label& l);

class Captions {
 public:
  // The size of the label's text, unwrapped (the place of a label sized to its text).
  QSizeF textSize(const rt::Label& l);
  // Draws the label's caption within r (the painter clipped to it), wrapped at word
  // boundaries within its width, in the label's alignment, font and colour.
  void draw(QPainter& p, const rt::Label& l, const QRectF& r);
  // The label is gone from its surface.
  void forget(const rt::Control* c) { laid_.erase(c); }

 private:
  struct Laid {
    // What the layout was made for.
    std::string caption;
    rt::Font font;
    QSizeF size;
    int alignment = 0;
    Qt::LayoutDirection direction = Qt::LeftToRight;  // the painter's
    // Its lines, placed from the top-left corner of the place.
    std::unique_ptr<QTextLayout> layout;
    std::vector<QPointF> at;
    bool byQt = false;  // drawn by drawText as it comes instead
    // textSize(), once asked for.
    bool sized = false;
    QSizeF textSize;
  };
  Laid& entry(const rt::Label& l);
  void layOut(Laid& laid, const QFont& font, const QSizeF& size);

  std::unordered_map<const rt::Control*, Laid> laid_;
};

}  // namespace rtqt
