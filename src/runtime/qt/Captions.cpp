#include "runtime/qt/Captions.h"

#include <QFontMetricsF>
#include <QTextLine>
#include <QTextOption>
#include <algorithm>
#include <cmath>

namespace rtqt {

namespace {

QString captionText(const std::string& caption) {
  QString s = QString::fromStdString(caption);
  s.remove('\r');
  return s;
}

int qtAlignment(int alignment) {
  return alignment == 1 ? Qt::AlignRight : alignment == 2 ? Qt::AlignHCenter : Qt::AlignLeft;
}

}  // namespace

QFont fontOf(const rt::Font& f) {
  QFont q;
  q.setFamilies({QString::fromStdString(f.Name), "SimSun", "WenQuanYi Zen Hei", "Noto Sans CJK SC", "DejaVu Sans"});
  q.setPixelSize(std::max(1, static_cast<int>(std::lround(f.Size * 96.0 / 72.0))));
  q.setBold(f.Bold);
  return q;
}

bool sizedToText(const rt::Label& l) { return l.AutoSize && !l.WordWrap && !l.Caption.empty(); }

Captions::Laid& Captions::entry(const rt::Label& l) {
  Laid& laid = laid_[&l];
  if (laid.caption != l.Caption.get() || !(laid.font == l.Font)) {
    laid = Laid{};
    laid.caption = l.Caption;
    laid.font = l.Font;
  }
  return laid;
}

QSizeF Captions::textSize(const rt::Label& l) {
  Laid& laid = entry(l);
  if (!laid.sized) {
    laid.textSize = QFontMetricsF(fontOf(l.Font)).size(0, captionText(l.Caption));
    laid.sized = true;
  }
  return laid.textSize;
}

void Captions::draw(QPainter& p, const rt::Label& l, const QRectF& r) {
  Laid& laid = entry(l);
  if (!laid.layout || laid.size != r.size() || laid.alignment != l.Alignment || laid.direction != p.layoutDirection()) {
    laid.alignment = l.Alignment;
    laid.direction = p.layoutDirection();
    // The font as the painter resolves it for its device, as drawText would use it.
    p.setFont(fontOf(l.Font));
    layOut(laid, p.font(), r.size());
  }
  if (laid.byQt) {
    p.setFont(fontOf(l.Font));
    p.drawText(r, qtAlignment(l.Alignment) | Qt::AlignTop | Qt::TextWordWrap, captionText(l.Caption));
    return;
  }
  for (int i = 0; i < laid.layout->lineCount(); ++i)
    laid.layout->lineAt(i).draw(&p, r.topLeft() + laid.at[static_cast<std::size_t>(i)]);
}

// The lines as drawText makes them: line breaks for new lines, tabs as spaces; each line
// wrapped at the place's width, its top on a whole pixel below the one before (and the font's
// leading); no line begun below the place's bottom; each aligned within the width by its
// advance.
void Captions::layOut(Laid& laid, const QFont& font, const QSizeF& size) {
  QString text = captionText(laid.caption);
  laid.at.clear();
  for (QChar& ch : text) {
    if (ch == '\n') ch = QChar::LineSeparator;
    else if (ch == '\t') ch = ' ';
  }
  laid.size = size;
  laid.layout = std::make_unique<QTextLayout>(text, font);
  // Right-to-left text aligns by rules of its own, and a caption with length variants is
  // shortened to its place: such captions (none of this program's) are drawn by Qt as they come.
  laid.byQt = laid.direction == Qt::RightToLeft || text.isRightToLeft() || text.contains(QChar(0x9c)) || text.isEmpty();
  if (laid.byQt) return;
  QTextOption option;
  option.setTextDirection(laid.direction);
  option.setAlignment(Qt::AlignLeft);
  option.setWrapMode(QTextOption::WordWrap);
  laid.layout->setTextOption(option);
  laid.layout->setCacheEnabled(true);
  qreal leading = QFontMetricsF(font).leading();
  qreal height = -leading;
  laid.layout->beginLayout();
  for (;;) {
    QTextLine line = laid.layout->createLine();
    if (!line.isValid()) break;
    line.setLineWidth(std::max<qreal>(0, size.width()));
    height = std::ceil(height + leading);
    line.setPosition(QPointF(0, height));
    height += line.ascent() + line.descent();
    if (height >= size.height()) break;
  }
  laid.layout->endLayout();
  for (int i = 0; i < laid.layout->lineCount(); ++i) {
    qreal advance = laid.layout->lineAt(i).horizontalAdvance();
    qreal x = laid.alignment == 1 ? size.width() - advance : laid.alignment == 2 ? (size.width() - advance) / 2 : 0;
    laid.at.emplace_back(x, 0);
  }
}

}  // namespace rtqt
