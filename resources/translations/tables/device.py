# The device page: device information, modem clock, signal monitor, log,
# firmware update and the two help panels.
#
#  source text, Russian, English

context('MainWindow')

tr('Device:', 'Устройство:', SAME)
tr('-', SAME, SAME)
held('IMEI:')
tr('Hardware:', 'Аппаратное обеспечение:', SAME)
tr('Software:', 'Программное обеспечение:', SAME)
tr('Enter password', 'Введите пароль', SAME)
tr('Change password', 'Изменить пароль', SAME)
tr('Service mode password:', 'Пароль\nсервисного режима:', SAME)
tr('Time on modem:', 'Время модема:', SAME)
held(':')
tr('Synchronization with PC', 'Синхронизация с ПК', SAME)
held('dd.MM.yyyy', 'mm', 'HH')
tr('Signal strength:', 'Уровень сигнала:', SAME)
held('0 (0%)')
tr('Operator1:', 'Оператор:', 'Operator:')
tr('No data', 'Нет данных', SAME)
tr('CSQ', SAME, SAME)
tr('CSD connection established', 'Установлено CSD-соединение', SAME)
held('LOG')
tr('SEARCH', 'ПОИСК', SAME)
tr('Update_software', 'Обновление ПО', 'Update software')
tr('Download center', 'Центр загрузки', SAME)
absent(form('pushButton_ask_question_3', 'text'))   # the support address
tr('Copied to clipboard', 'Скопировано в буфер обмена', SAME)

# The form's whats-this text of the device label is an empty paragraph; both
# catalogues put the write button's hint there.
tr(span(None, ''), span(None, 'Записать настройки в модем'), span(None, 'Write settings to modem'))

# Hints: all read in Russian in both languages.
held(form('label_csd_connection_established', 'toolTip'), form('toolButton_clear_logs', 'toolTip'))
absent(*[form(name, 'toolTip') for name in (
    'label_device_name', 'label_IMEI', 'label_hard_version', 'label_soft_version',
    'lineEdit_service_mode_password', 'label_change_service_mode_password', 'label_service_mode_password',
    'label_modem_rtc', 'label_CSQ_plot_2', 'toolButton_start_logging_to_file',
    'toolButton_read_logs_from_modem', 'toolButton_switch_logs_mode', 'pushButton_search')])
