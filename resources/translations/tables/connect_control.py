# The connection-control page: test hosts, intervals, SMS on a lost connection.
#
#  source text, Russian, English

context('MainWindow')

tr('Host', 'Хост', SAME)
tr('Monitoring TCP/IP connections:', 'Мониторинг TCP/IP соединений:', SAME)
held(form('lineEdit_ping_ip1', 'text'), form('lineEdit_ping_ip2', 'text'))   # the default test hosts
tr('Enter address', 'Введите адрес', SAME)
tr('Connection attempt interval, min', 'Интервал для повторной\nпопытки соединения, мин', SAME)
tr('Warning!', 'Внимание!', SAME)
tr('These settings are not recommended to change.\nRecommended time range: 30 to 100 minutes.',
   'Эту настройку не рекомендуется менять.\nРекомендуемый диапазон времени: 30-100 мин.', SAME)
tr('Connection cheking interval, min', 'Интервал для проверки\nсоединения, мин', SAME)
tr('Disconnection interval for sending SMS, min', 'Интервал отсутствия соединения для передачи SMS, мин', SAME)
tr('Send SMS in case of disconnection', 'Передавать SMS при потере соединения', SAME)
tr('Phone group', 'Группа номеров', SAME)
held(*[str(n) for n in range(1, 15)])

# Hints: all read in Russian in both languages.
absent(*[form(name, 'toolTip') for name in (
    'label_ping_ipp1', 'label_server_identifier_2', 'label_ping_ipp2', 'label_connect_attempt_interval',
    'label_connect_check_interval', 'label_disconnect_interval_send_sms', 'label_disconnect_interval_send_sms_2',
    'label_phone_disconnect_interval_send_sms')])
