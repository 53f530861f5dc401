#include "qt/Widgets.h"

#include <QAccessible>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPen>
#include <QScrollBar>
#include <QToolTip>
#include <algorithm>
#include <utility>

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

void FormWindow::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier && onEscape && onEscape()) {
        e->accept();
        return;
    }
    QWidget::keyPressEvent(e);
}

ClientSurface::ClientSurface(QWidget* parent) : QWidget(parent) { setAutoFillBackground(true); }

void ClientSurface::mousePressEvent(QMouseEvent* e) {
    e->accept();
    if (onMousePress) onMousePress(e->button(), e->position().toPoint());
}

namespace {

// Two tones, dark outside and light inside, so the frame shows on any
// colours a teacher chooses; Fusion's own focus rectangle is too faint for
// a projector and a list with nothing chosen shows none at all.
void drawFocusFrame(QPainter& p, const QRect& r) {
    p.save();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Qt::black, 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.drawRect(r.adjusted(1, 1, -1, -1));
    p.setPen(QPen(Qt::white, 1));
    p.drawRect(r.adjusted(2, 2, -3, -3));
    p.restore();
}

// Reading order: rows top to bottom, each left to right; controls whose
// tops lie within a few pixels stand in one row.
void sortByReadingOrder(QList<QWidget*>& chain) {
    constexpr int rowSlack = 8;
    std::stable_sort(chain.begin(), chain.end(), [](QWidget* a, QWidget* b) { return a->y() < b->y(); });
    for (qsizetype start = 0; start < chain.size();) {
        qsizetype end = start + 1;
        while (end < chain.size() && chain[end]->y() - chain[start]->y() <= rowSlack) ++end;
        std::stable_sort(chain.begin() + start, chain.begin() + end,
                         [](QWidget* a, QWidget* b) { return a->x() < b->x(); });
        start = end;
    }
}

}  // namespace

QList<QWidget*> ClientSurface::tabChain() const {
    QList<QWidget*> chain;
    for (QWidget* w : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (w->isVisibleTo(this) && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus)) chain.append(w);
    sortByReadingOrder(chain);
    return chain;
}

bool ClientSurface::focusNextPrevChild(bool next) {
    QWidget* focused = focusWidget();
    while (focused && focused->parentWidget() != this) focused = focused->parentWidget();
    QList<QWidget*> chain = tabChain();
    if (chain.isEmpty() || !focused) return QWidget::focusNextPrevChild(next);
    // A control being disabled or hidden hands the focus to its neighbour.
    if (!chain.contains(focused)) {
        chain.append(focused);
        sortByReadingOrder(chain);
    }
    const qsizetype n = chain.size();
    qsizetype to = chain.indexOf(focused);
    do {
        to = next ? (to + 1) % n : (to + n - 1) % n;
    } while (chain[to] == focused && n > 1);
    if (chain[to] == focused) return false;
    chain[to]->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

FocusFrame::FocusFrame(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    hide();
}

void FocusFrame::paintEvent(QPaintEvent*) {
    QPainter p(this);
    drawFocusFrame(p, rect());
    // The cursor row, whether chosen or not: the selection's colours alone
    // would not show where the arrows have gone.
    const QRect row = cursorRow ? cursorRow() : QRect();
    if (row.isValid()) drawFocusFrame(p, row.intersected(rect()));
}

namespace {

// Enter or Space alone: the key that chooses the row under the cursor.
bool isChoosingKey(const QKeyEvent* e) {
    const Qt::KeyboardModifiers mods = e->modifiers() & ~Qt::KeypadModifier;
    if (mods != Qt::NoModifier || e->isAutoRepeat()) return false;
    const int key = e->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space || key == Qt::Key_Select;
}

}  // namespace

ListWidget::ListWidget(QWidget* parent) : QListWidget(parent), m_frame(new FocusFrame(this)) {
    // Over the rows, not among them: scrolling moves the rows' pixels only.
    new EventHook(viewport(), [this](QEvent* e) {
        if (e->type() == QEvent::Resize || e->type() == QEvent::Move) m_frame->setGeometry(viewport()->geometry());
    });
    m_frame->cursorRow = [this] { return currentIndex().isValid() ? visualRect(currentIndex()) : QRect(); };
    connect(verticalScrollBar(), &QScrollBar::valueChanged, m_frame, [this] { m_frame->update(); });
    setSelectionMode(QAbstractItemView::SingleSelection);
    connect(this, &QListWidget::itemSelectionChanged, this, [this] {
        const QList<QListWidgetItem*> chosen = selectedItems();
        if (onUserSelect) onUserSelect(chosen.isEmpty() ? -1 : row(chosen.first()));
    });
}

QItemSelectionModel::SelectionFlags ListWidget::selectionCommand(const QModelIndex& index, const QEvent* e) const {
    if (m_browsing) return QItemSelectionModel::NoUpdate;
    return QListWidget::selectionCommand(index, e);
}

void ListWidget::keyPressEvent(QKeyEvent* e) {
    if (isChoosingKey(e)) {
        e->accept();
        const QModelIndex at = currentIndex();
        if (!at.isValid()) return;
        if (!selectionModel()->isSelected(at)) selectionModel()->select(at, QItemSelectionModel::ClearAndSelect);
        else if (onChooseAgain) onChooseAgain(at.row());
        if (onKeyboardChoice) onKeyboardChoice(at.row());
        return;
    }
    const bool was = m_browsing;
    m_browsing = !m_cursorChooses;
    QListWidget::keyPressEvent(e);
    m_browsing = was;
}

// Typing a row's first letters moves the cursor there, as the arrows do.
void ListWidget::keyboardSearch(const QString& search) {
    const bool was = m_browsing;
    m_browsing = !m_cursorChooses;
    QListWidget::keyboardSearch(search);
    m_browsing = was;
}

void ListWidget::focusOutEvent(QFocusEvent* e) {
    QListWidget::focusOutEvent(e);
    m_frame->hide();
}

void ListWidget::focusInEvent(QFocusEvent* e) {
    QListWidget::focusInEvent(e);
    m_frame->setGeometry(viewport()->geometry());
    m_frame->raise();
    m_frame->show();
    // Qt makes the first row current for a list that has none; the first
    // arrow key would then skip it. With nothing chosen, nothing is current.
    if (selectedItems().isEmpty() && currentIndex().isValid()) {
        const QSignalBlocker quiet(this);
        selectionModel()->clearCurrentIndex();
    }
    // Qt names only the list when it gets the keyboard; a screen reader then
    // hears which row the cursor is on, as when the cursor moves. After the
    // list's own news, which Qt gives once this returns.
    if (currentIndex().isValid() && QAccessible::isActive()) {
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (!hasFocus() || !currentIndex().isValid()) return;
                QAccessibleEvent focus(this, QAccessible::Focus);
                focus.setChild(currentIndex().row());
                QAccessible::updateAccessibility(&focus);
            },
            Qt::QueuedConnection);
    }
}

void ListWidget::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    QListWidget::currentChanged(current, previous);
    m_frame->update();
}

// The classic list box chooses with the primary button only.
void ListWidget::mousePressEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton) {
        e->accept();
        return;
    }
    const QModelIndex at = indexAt(e->position().toPoint());
    m_pressedChosen = at.isValid() && selectionModel()->isSelected(at) ? at.row() : -1;
    QListWidget::mousePressEvent(e);
}

void ListWidget::mouseReleaseEvent(QMouseEvent* e) {
    QListWidget::mouseReleaseEvent(e);
    const int pressed = std::exchange(m_pressedChosen, -1);
    if (e->button() == Qt::LeftButton && pressed >= 0 && indexAt(e->position().toPoint()).row() == pressed &&
        onChooseAgain)
        onChooseAgain(pressed);
}

void ListWidget::mouseDoubleClickEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton) QListWidget::mouseDoubleClickEvent(e);
    else e->accept();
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

ClickLabel::ClickLabel(QWidget* parent) : QLabel(parent) { setFocusPolicy(Qt::NoFocus); }

void ClickLabel::mousePressEvent(QMouseEvent* e) { clicks.press(e); }

void ClickLabel::mouseReleaseEvent(QMouseEvent* e) { clicks.release(e, rect()); }

// Qt gives a label that may take focus a text document, to select its text
// from the keyboard; ours have nothing to select. Laying it out for each new
// text costs a second paint, every second for the countdown, and without it
// a label is drawn the same, pixel for pixel. Qt makes one when the text is
// set, when the label is polished and when it gets focus: the text is set
// while the label takes no focus, and the other two pass it by.
void ClickLabel::setCaption(const QString& text) {
    const Qt::FocusPolicy policy = focusPolicy();
    if (policy != Qt::NoFocus) setFocusPolicy(Qt::NoFocus);
    setText(text);
    if (policy != Qt::NoFocus) setFocusPolicy(policy);
}

bool ClickLabel::event(QEvent* e) {
    if (e->type() == QEvent::Polish) return QFrame::event(e);
    return QLabel::event(e);
}

void ClickLabel::paintEvent(QPaintEvent* e) {
    QLabel::paintEvent(e);
    if (!hasFocus()) return;
    QPainter p(this);
    drawFocusFrame(p, rect());
}

void ClickLabel::focusInEvent(QFocusEvent* e) {
    QFrame::focusInEvent(e);
    update();
}

void ClickLabel::focusOutEvent(QFocusEvent* e) {
    QLabel::focusOutEvent(e);
    update();
}

PictureWidget::PictureWidget(QWidget* parent) : QWidget(parent) { setFocusPolicy(Qt::NoFocus); }

void PictureWidget::setClickable(bool on) {
    m_clickable = on;
    updateFocusPolicy();
}

void PictureWidget::setTabStop(bool on) {
    m_tabStop = on;
    updateFocusPolicy();
}

void PictureWidget::updateFocusPolicy() { setFocusPolicy(m_clickable || m_tabStop ? Qt::TabFocus : Qt::NoFocus); }

void PictureWidget::setImage(const QImage& image) {
    m_image = image;
    update();
}

void PictureWidget::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // One image pixel to one logical pixel, whatever the image's own DPI.
    if (!m_image.isNull()) p.drawImage(QRect(QPoint(0, 0), m_image.size()), m_image);
    if (hasFocus()) drawFocusFrame(p, rect());
}

void PictureWidget::keyPressEvent(QKeyEvent* e) {
    const int key = e->key();
    if (clickable() && !e->isAutoRepeat() && e->modifiers() == Qt::NoModifier &&
        (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space)) {
        e->accept();
        if (clicks.onClick) clicks.onClick();
        return;
    }
    QWidget::keyPressEvent(e);
}

void PictureWidget::focusInEvent(QFocusEvent* e) {
    QWidget::focusInEvent(e);
    update();
}

void PictureWidget::focusOutEvent(QFocusEvent* e) {
    QWidget::focusOutEvent(e);
    update();
}

void PictureWidget::mousePressEvent(QMouseEvent* e) { clicks.press(e); }

void PictureWidget::mouseReleaseEvent(QMouseEvent* e) { clicks.release(e, rect()); }

ToolTipHook::ToolTipHook(QWidget* watched, std::function<QString()> text)
    : QObject(watched), m_text(std::move(text)) {
    watched->installEventFilter(this);
}

bool ToolTipHook::eventFilter(QObject* watched, QEvent* e) {
    if (e->type() != QEvent::ToolTip) return false;
    const QString tip = m_text();
    if (tip.isEmpty()) QToolTip::hideText();
    else QToolTip::showText(static_cast<QHelpEvent*>(e)->globalPos(), tip, static_cast<QWidget*>(watched));
    return true;
}

EventHook::EventHook(QObject* watched, std::function<void(QEvent*)> fn) : QObject(watched), m_fn(std::move(fn)) {
    watched->installEventFilter(this);
}

bool EventHook::eventFilter(QObject*, QEvent* e) {
    m_fn(e);
    return false;
}

TextBoxEdit::TextBoxEdit(QWidget* parent) : QPlainTextEdit(parent) {
    setAcceptDrops(false);
    viewport()->setAcceptDrops(false);
}

namespace {

// Every key that pastes: Ctrl+V, Shift+Insert, the Paste key; and
// Ctrl+Shift+Insert, which pastes the selection on X11.
bool isPasteKey(const QKeyEvent* e) {
    return e->matches(QKeySequence::Paste) ||
           (e->key() == Qt::Key_Insert && e->modifiers() == (Qt::ControlModifier | Qt::ShiftModifier));
}

}  // namespace

LineBoxEdit::LineBoxEdit(QWidget* parent) : QLineEdit(parent) { setAcceptDrops(false); }

void LineBoxEdit::keyPressEvent(QKeyEvent* e) {
    if (isPasteKey(e)) {
        e->accept();
        return;
    }
    QLineEdit::keyPressEvent(e);
}

// The middle button pastes the selection on its release.
void LineBoxEdit::mousePressEvent(QMouseEvent* e) {
    if (e->button() == Qt::MiddleButton) {
        e->accept();
        return;
    }
    QLineEdit::mousePressEvent(e);
}

void LineBoxEdit::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() == Qt::MiddleButton) {
        e->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(e);
}

void LineBoxEdit::contextMenuEvent(QContextMenuEvent* e) {
    QMenu* menu = createStandardContextMenu();
    // Qt gives the item no name: it is found by its words, as Qt translates them.
    const QString paste = QCoreApplication::translate("QLineEdit", "&Paste");
    for (QAction* a : menu->actions())
        if (a->text().section(u'\t', 0, 0) == paste) a->setEnabled(false);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(e->globalPos());
}

}  // namespace setor
