#pragma once
// What assistive technology hears of the front end's own widget classes.

namespace setor {

// Option buttons are radio buttons with their checked state, pictures are
// images, forms' windows are windows; Qt's events are sifted on their way to
// the screen reader. Installed once, before the first window is shown.
void installAccessibility();

}  // namespace setor
