# The names a person sees, in Bulgarian: wixl cannot write them (see setor.wxs).
# scripts/build-windows.sh sets the database to code page 1251 and runs each
# query below on it. A file or folder name is "SHORT|Long": an 8.3 name first.
UPDATE Property SET Value='Сетор' WHERE Property='ProductName'
UPDATE Property SET Value='Сетор' WHERE Property='Manufacturer'
UPDATE Directory SET DefaultDir='SETOR|Сетор' WHERE Directory='INSTALLDIR'
UPDATE Directory SET DefaultDir='SETOR|Сетор' WHERE Directory='MenuFolder'
UPDATE Shortcut SET Name='SETOR|Сетор', Description='Урок по информатика: двумерни масиви в C++' WHERE Shortcut='LessonShortcut'
UPDATE Shortcut SET Name='NASTROJ|Настройка на урока', Description='Настройка на урока за класа' WHERE Shortcut='SetupShortcut'
UPDATE Shortcut SET Name='KLASAT|Класът', Description='Докъде е стигнал всеки ученик и какво е решил' WHERE Shortcut='ClassShortcut'
UPDATE LaunchCondition SET Description='Инсталирана е по-нова версия на „Сетор“.' WHERE Condition='NOT WIX_DOWNGRADE_DETECTED'
