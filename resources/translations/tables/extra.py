# The watchdog, work-modes and help pages.
#
#  source text, Russian, English

context('MainWindow')

# Watchdog.
tr('Phone group for reboot:', 'Группа номеров для перезагрузки:', SAME)
held('WDT')
tr('Timer reset interval, h:', 'Период перезагрузки, ч:', SAME)
tr('Off', 'Выкл', SAME)
held(*[str(n) for n in range(1, 15)])

# Work modes.
tr('Work modes', 'Режимы работы', SAME)
tr('Interface converter USB-to-COM', 'Конвертер интерфейсов USB-to-COM', SAME)
tr('ACTIVATE', 'АКТИВИРОВАТЬ', SAME)
held('Bluetooth')
tr('Phone groups:', 'Группа номеров:', SAME)
tr('Automatic status sending:', 'Автоматическая отправка состояния:', SAME)
tr('Enable SMS', 'Отправка SMS', SAME)
tr('External power supply monitoring', 'Контроль внешнего питания', SAME)
tr('Leader byte', 'Лидер-байт', SAME)
tr('Leader byte value:', 'Значение:', SAME)
tr('Leader byte delay, ms:', 'Задержка, мс:', SAME)
for n in range(1, 6):
    tr('Server %d' % n, 'Соединение %d' % n, 'Connection %d' % n)

# Help.
tr('Version:', 'Версия:', SAME)
tr('Date:', 'Дата:', SAME)
held('1.3.0926.1', '04.09.2018')
tr('Contacts and support', 'Контакты и поддержка', SAME)
tr('You can independently find answers to your questions in the knowledge base, or contact\ntechnical support.',
   'В базе знаний вы можете самостоятельно найти ответы на вопросы или\nобратиться в службу технической поддержки',
   'You can independently find answers to your questions in the knowledge base, or contact\ntechnical support')
tr('Help', 'Помощь', SAME)
tr('All documentation, drivers and software are available in the download center.',
   'В центре загрузки доступны документация, драйвера и ПО',
   'All documentation, drivers and software are available in the download center')
tr('Download center', 'Центр загрузки', SAME)
tr('Instructions for using this program.', 'Инструкция по использованию этой программы',
   'Instructions for using this program')
tr('User guide', 'Руководство пользователя', SAME)

# Hints: all read in Russian in both languages.
held(form('label_wdt_interval', 'toolTip'))
absent(*[form(name, 'toolTip') for name in (
    'label_phone_group_reboot', 'label_wdt', 'label_work_modes', 'label_interface_converter_enable',
    'label_bluetooth_enabled', 'label_phone_number_ups', 'label_auto_send_status_ups', 'label_enable_sms_ups',
    'label_name_ups', 'label_leader_byte', 'label_leader_byte_value', 'spinBox_leader_byte_value',
    'checkBox_enable_leader_byte', 'label_leader_byte_delay')])
