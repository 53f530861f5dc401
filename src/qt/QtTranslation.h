#pragma once
// Qt's own texts (message box buttons, text box context menus) in Bulgarian,
// whatever language the system runs in.
class QCoreApplication;

namespace setor {

// Loads Qt's Bulgarian catalogue: beside the program first (a copied
// lesson folder or a Windows deployment), then Qt's own translations
// folder. Returns false when none was found; Qt then speaks English.
bool installBulgarianQtTexts(QCoreApplication& app);

}  // namespace setor
