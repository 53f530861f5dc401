#pragma once
// What assistive technology hears of the front end's own widget classes.
class QString;
class QWidget;

namespace setor {

// Option buttons are radio buttons with their checked state, pictures are
// images, forms' windows are windows; Qt's events are sifted on their way to
// the screen reader. Installed once, before the first window is shown.
void installAccessibility();

// Gives a widget its accessible name and description. Qt reports each
// setting as a change and builds the widget's accessible interface for it,
// even when no assistive technology listens; then a setting that changes
// nothing is left out. While one listens, every setting is made as asked.
void setAccessibleText(QWidget* w, const QString& name, const QString& description);

}  // namespace setor
