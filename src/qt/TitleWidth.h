#pragma once
// A message box is as wide as its text; a title longer than that would be
// cut by the window frame. This widens the box to show its whole title.
class QMessageBox;

namespace setor {

void fitTitle(QMessageBox& box);

}  // namespace setor
