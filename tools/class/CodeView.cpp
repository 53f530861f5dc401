/*
 * Draws line numbers in a left margin of a read-only plain text view. A LineNumbers child widget
 * covers the space reserved by setViewportMargins and passes its painting to paintMargin(). The
 * margin's width follows the number of digits in the block count. updateRequest either scrolls the
 * margin along with the text or repaints the band that was exposed.
 */
#include "CodeView.h"

#include <QFontDatabase>
#include <QPainter>
#include <QTextBlock>

namespace setor {

class LineNumbers : public QWidget {
public:
    explicit LineNumbers(CodeView* view) : QWidget(view), m_view(view) {}
    QSize sizeHint() const override { return {m_view->marginWidth(), 0}; }

protected:
    void paintEvent(QPaintEvent* event) override { m_view->paintMargin(event); }

private:
    CodeView* m_view;
};

CodeView::CodeView(QWidget* parent) : QPlainTextEdit(parent), m_margin(new LineNumbers(this)) {
    setReadOnly(true);
    setLineWrapMode(QPlainTextEdit::NoWrap);
    setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    // The numbers are drawn, not text: a screen reader reads the answer alone.
    m_margin->setAttribute(Qt::WA_TransparentForMouseEvents);
    // The margin widens when the line count gains a digit, for example going from 99 to 100 lines.
    connect(this, &QPlainTextEdit::blockCountChanged, this, [this] { setViewportMargins(marginWidth(), 0, 0, 0); });
    connect(this, &QPlainTextEdit::updateRequest, this, [this](const QRect& rect, int dy) {
        // A scroll moves the margin's pixels by dy. Any other update repaints only the horizontal
        // band the viewport repainted.
        if (dy) m_margin->scroll(0, dy);
        else m_margin->update(0, rect.y(), m_margin->width(), rect.height());
    });
    setViewportMargins(marginWidth(), 0, 0, 0);
}

int CodeView::marginWidth() const {
    // Width is 8 px plus one advance of '9' per digit of the line count, with at least one digit.
    // Three digits at a 7 px advance give 29 px.
    const int digits = QString::number(std::max(1, blockCount())).size();
    return 8 + fontMetrics().horizontalAdvance(QLatin1Char('9')) * digits;
}

void CodeView::resizeEvent(QResizeEvent* event) {
    QPlainTextEdit::resizeEvent(event);
    const QRect r = contentsRect();
    // The margin is placed on the left edge of the contents rect, in the space setViewportMargins
    // keeps free.
    m_margin->setGeometry(r.left(), r.top(), marginWidth(), r.height());
}

void CodeView::paintMargin(QPaintEvent* event) {
    QPainter p(m_margin);
    p.fillRect(event->rect(), palette().alternateBase());
    p.setPen(palette().color(QPalette::PlaceholderText));
    QTextBlock block = firstVisibleBlock();
    // Starts at the first visible block's top in viewport coordinates and walks down, block by
    // block, until it passes the bottom of the exposed rect.
    int top = qRound(blockBoundingGeometry(block).translated(contentOffset()).top());
    while (block.isValid() && top <= event->rect().bottom()) {
        const int height = qRound(blockBoundingRect(block).height());
        if (block.isVisible())
            p.drawText(0, top, m_margin->width() - 4, height, Qt::AlignRight | Qt::AlignTop,
                       QString::number(block.blockNumber() + 1));
        top += height;
        block = block.next();
    }
}

}  // namespace setor
