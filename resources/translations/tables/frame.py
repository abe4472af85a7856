# The window frame: title, tool bar, menu panel.
#
#  source text, Russian, English

context('MainWindow')

held('Tarvelo')
absent('Tarvelo 2.2', '(64)')   # the version in the title bar

# Tool-bar hints; the English catalogue translates those of its buttons.
tr(span('13px', 'Открыть файл c настройками'), SAME, span('13px', 'Open settings file'))
tr(span('13px', 'Переключить язык'), SAME, span('13px', 'Switch language'))
tr(span('13px', 'Установить настройки по умолчанию'), SAME, span('13px', 'Set default settings'))
tr(span('13px', 'Вкл/выкл всплывающие подсказки'), SAME, span('13px', 'Turn on/off hints'))
absent(form('pushButton_save_settings', 'toolTip'))

# Menu panel.
held('SIM', 'CSD', 'WDT', 'GPIO')
tr('Connections', 'Соединения', SAME)
tr('Protocols', 'Протоколы', SAME)
tr('Connect control', 'Контроль связи', SAME)
tr('Phone No.', 'Тел. номера', SAME)
tr('SMS', SAME, SAME)
tr('COM', 'Интерфейсы', SAME)
tr('Wait mode', 'Ждущий режим', SAME)
tr('Events', 'События', SAME)
tr('Extra', 'Дополнительно', SAME)
tr('Settings', 'Настройки', SAME)
tr('UPDATE APP', 'ОБНОВИТЬ ПРИЛОЖЕНИЕ', SAME)
tr('Help', 'Помощь', SAME)
tr('Additional settings', 'Доп. настройки', 'Additional setting')
tr('Device', 'Устройство', SAME)
