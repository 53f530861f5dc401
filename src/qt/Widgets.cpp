#include "qt/Widgets.h"

#include <QCloseEvent>
#include <QMouseEvent>
#include <QPainter>

namespace setor {

FormWindow::FormWindow() : QWidget(nullptr) {}

void FormWindow::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    if (onResize) onResize();
}

void FormWindow::closeEvent(QCloseEvent* e) {
    // The form decides what its close box does.
    e->ignore();
    if (onCloseBox) onCloseBox();
}

ClientSurface::ClientSurface(QWidget* parent) : QWidget(parent) { setAutoFillBackground(true); }

void ClientSurface::mousePressEvent(QMouseEvent* e) {
    e->accept();
    if (onMousePress) onMousePress(e->button(), e->position().toPoint());
}

void ClickTracker::press(QMouseEvent* e) {
    e->accept();
    if (e->button() == Qt::LeftButton) m_pressed = true;
}

void ClickTracker::release(QMouseEvent* e, const QRect& inside) {
    e->accept();
    if (e->button() != Qt::LeftButton || !m_pressed) return;
    m_pressed = false;
    if (inside.contains(e->position().toPoint()) && onClick) onClick();
}

ClickLabel::ClickLabel(QWidget* parent) : QLabel(parent) {}

void ClickLabel::mousePressEvent(QMouseEvent* e) { clicks.press(e); }

void ClickLabel::mouseReleaseEvent(QMouseEvent* e) { clicks.release(e, rect()); }

PictureWidget::PictureWidget(QWidget* parent) : QWidget(parent) {}

void PictureWidget::setImage(const QImage& image) {
    m_image = image;
    update();
}

void PictureWidget::paintEvent(QPaintEvent*) {
    if (m_image.isNull()) return;
    QPainter p(this);
    // One image pixel to one logical pixel, whatever the image's own DPI.
    p.drawImage(QRect(QPoint(0, 0), m_image.size()), m_image);
}

void PictureWidget::mousePressEvent(QMouseEvent* e) { clicks.press(e); }

void PictureWidget::mouseReleaseEvent(QMouseEvent* e) { clicks.release(e, rect()); }

EventHook::EventHook(QObject* watched, std::function<void(QEvent*)> fn) : QObject(watched), m_fn(std::move(fn)) {
    watched->installEventFilter(this);
}

bool EventHook::eventFilter(QObject*, QEvent* e) {
    m_fn(e);
    return false;
}

}  // namespace setor
