# The program-settings and password dialogs, the change-list window, the
# progress window, the add-event button and the overlay.
#
#  source text, Russian, English (a comment names the code that asks)

context('TarveloSettings')

tr("CANCEL", "ОТМЕНА", SAME)
held("Dialog")  # window title
tr("Reduce window", "Уменьшить окно", SAME)
tr("SAVE", "СОХРАНИТЬ", SAME)
tr("Settings", "Настройки", SAME)

context('ServiceModeAccess')

tr("&OK", SAME, SAME)
held("Dialog")  # window title
tr("ENTER PASSWORD", "ВВЕДИТЕ ПАРОЛЬ", SAME)
tr("Enter service mode password", "Введите пароль сервисного режима", SAME)
tr("Service mode", "Сервисный режим", SAME)

context('UpdateInfoWindow')

tr("&OK", SAME, SAME)
held(span(None, '<span style=" font-weight:600;">1.2.1234.5:</span>',
          '- Implemented algorithm for software', 'support', '- Added modem operation mode as',
          'interface converter', '- Added setting of network mode', '- Updated translation files',
          '- Fixed bugs'))   # sample change list
tr("Change list", "Список изменений", SAME)
held("Dialog")  # window title

context('WaitWindow')

held("Form")  # window title
tr("Please wait...", "Выполнение...", SAME)   # first line
held("Reading settings...")   # second line, until the main window puts its own text there

context('AddEventButton')

held(span('13px', 'Добавить новое событие'))   # hint of the button
held("Form")  # window title

context('TranslucentWindow')

held("Form")  # window title
