#pragma once
// A pupil's answer as the teacher reads it: read-only, monospace, with
// line numbers in a margin.
#include <QPlainTextEdit>

namespace setor {

class CodeView : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit CodeView(QWidget* parent = nullptr);
    int marginWidth() const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    friend class LineNumbers;
    void paintMargin(QPaintEvent* event);
    QWidget* m_margin;
};

}  // namespace setor
