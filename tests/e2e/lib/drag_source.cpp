// Another program on the pupil's desktop, for the end-to-end tests. Its
// left half drags a text; its right half takes drops and prints what it
// got, so that a test can show dragging works at all before it drags into
// the lesson. Prints "drag ended: N", N the drop action (0: refused).
#include <QApplication>
#include <QDrag>
#include <QHBoxLayout>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <cstdio>

namespace {

class DragLabel : public QLabel {
public:
    using QLabel::QLabel;

protected:
    void mousePressEvent(QMouseEvent* e) override { m_from = e->position().toPoint(); }
    void mouseMoveEvent(QMouseEvent* e) override {
        if (!(e->buttons() & Qt::LeftButton) ||
            (e->position().toPoint() - m_from).manhattanLength() < QApplication::startDragDistance())
            return;
        auto* drag = new QDrag(this);
        auto* data = new QMimeData;
        data->setText(text());
        drag->setMimeData(data);
        const Qt::DropAction done = drag->exec(Qt::CopyAction);
        std::printf("drag ended: %d\n", int(done));
        std::fflush(stdout);
    }

private:
    QPoint m_from;
};

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Друга програма"));
    auto* layout = new QHBoxLayout(&window);
    auto* source = new DragLabel(QString::fromUtf8(argc > 1 ? argv[1] : "преписан текст"));
    source->setObjectName(QStringLiteral("source"));
    source->setMinimumSize(200, 150);
    auto* target = new QPlainTextEdit;
    QObject::connect(target, &QPlainTextEdit::textChanged, [target] {
        std::printf("received: %s\n", target->toPlainText().toUtf8().constData());
        std::fflush(stdout);
    });
    layout->addWidget(source);
    layout->addWidget(target);
    window.resize(420, 180);
    window.show();
    return app.exec();
}
