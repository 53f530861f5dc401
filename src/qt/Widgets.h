#pragma once
// The widget classes the front end builds forms from. They only report
// events through callbacks; QtFrontEnd turns them into model events.
#include <QImage>
#include <QLabel>
#include <QRadioButton>
#include <QWidget>
#include <functional>

namespace setor {

// A form's top-level window: a menu bar above the client surface.
class FormWindow : public QWidget {
public:
    FormWindow();
    std::function<void()> onResize;
    std::function<void()> onCloseBox;

protected:
    void resizeEvent(QResizeEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
};

// The form's own surface under the menu bar, on which the controls sit.
class ClientSurface : public QWidget {
public:
    explicit ClientSurface(QWidget* parent);
    std::function<void(Qt::MouseButton, QPoint)> onMousePress;

protected:
    void mousePressEvent(QMouseEvent* e) override;
};

// Press and release of the primary button inside a widget: a click.
class ClickTracker {
public:
    std::function<void()> onClick;
    void press(QMouseEvent* e);
    void release(QMouseEvent* e, const QRect& inside);

private:
    bool m_pressed = false;
};

class ClickLabel : public QLabel {
public:
    explicit ClickLabel(QWidget* parent);
    ClickTracker clicks;

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
};

// An option button whose whole area takes the click, as a classic one does.
class OptionWidget : public QRadioButton {
public:
    explicit OptionWidget(QWidget* parent) : QRadioButton(parent) {}

protected:
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
};

// A picture at its natural pixel size, anchored top-left, clipped at the
// edges, never scaled; the background colour shows around it.
class PictureWidget : public QWidget {
public:
    explicit PictureWidget(QWidget* parent);
    void setImage(const QImage& image);
    const QImage& image() const { return m_image; }
    ClickTracker clicks;

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    QImage m_image;
};

// Calls a function for each event a watched object receives.
class EventHook : public QObject {
public:
    EventHook(QObject* watched, std::function<void(QEvent*)> fn);

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    std::function<void(QEvent*)> m_fn;
};

}  // namespace setor
