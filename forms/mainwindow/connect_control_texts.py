# Texts of the connection-control page. The two test hosts carry the same
# texts, apart from their default target and a double space in the second
# hint. The defaults are those of the settings reading (settingvalues.h).

PING_TARGETS = {1: 'google.com', 2: '8.8.8.8'}
PING_HINT_END = {1: 'Укажите IP-адрес или доменное имя публичного сервера',
                 2: 'Укажите IP-адрес или доменное имя  публичного сервера'}
BOLD_MODES = ('Сервер', 'Клиент', 'Мой протокол', 'Keep alive')
DEFAULT_ADVICE = ('Не рекомендуем изменять значение по умолчанию:',
                  '• меньший интервал увеличит трафик;',
                  '• больший интервал увеличит время восстановления модема после обрыва связи')

for name in ('groupBox_monitor_tcp_ip_connections', 'groupBox_connection_settings', 'groupBox_sms_disconnection'):
    texts(name, title='')


def ping_host(n):
    texts('label_ping_ipp%d' % n, text='Host', tooltip=document(
        'Arial', '17px', 'Добавить проверку TCP/IP-соединений. ', PING_HINT_END[n]))
    texts('checkBox_ping_ipp%d' % n, text='')
    texts('lineEdit_ping_ip%d' % n, text=PING_TARGETS[n], placeholder='Enter address')


texts('label_server_identifier_2', text='Monitoring TCP/IP connections:', tooltip=document(
    'Arial', '19px',
    'Настройка актуальна для соединений в режиме Сервер, а также соединений в режиме Клиент, которые работают '
    'Без протокола  или по протоколу Мой протокол без функции Keep alive.',
    '',
    '• Для соединений в режиме Клиент:',
    'Если включена хотя бы одна из настроек Хост, то, когда нет передачи данных в течение заданного времени, '
    'модем пингует сервер, к которому подключен. Время задаётся в настройке Интервал для проверки соединения.',
    '',
    '• Для режима Сервер:',
    'Модем пингует хост, если в течение заданного времени нет входящих соединений и нет активных клиентских '
    'соединений. Время задаётся в настройке Интервал для проверки соединения',
    bold=BOLD_MODES))
for n in (1, 2):
    ping_host(n)

texts('spinBox_connect_attempt_interval', suffix='', prefix='')
texts('label_connect_attempt_interval', text='Connection attempt interval, min', tooltip=document(
    'Arial', '17px',
    'Для соединений в режиме Клиент: ',
    '• Интервал между попытками установить TCP/IP-соединение с сервером.',
    'Для режима Сервер: ',
    '• Интервал между попытками перезапустить сервер для входящих клиентов.',
    '• Интервал между попытками перезапустить GPRS при отсутствии активных соединений.',
    '',
    *DEFAULT_ADVICE, bold=('Клиент', 'Сервер')))
texts('label_connect_attempt_interval_warning_1', text='Warning!')
texts('label_connect_attempt_interval_warning_2',
      text='These settings are not recommended to change.\nRecommended time range: 30 to 100 minutes.')
texts('label_connect_check_interval', text='Connection cheking interval, min', tooltip=document(
    'Arial', '17px',
    'Настройка актуальна для режима Сервер, а также для соединений в режиме Клиент, которые работают  '
    'Без протокола  или по протоколу Мой протокол без функции Keep alive.',
    '',
    'Для соединений в режиме Клиент:',
    'Если в течение заданного интервала нет передачи данных, модем пингует сервер, к которому подключен. '
    'Затем перезапускает Соединение.',
    '',
    'Для режима Сервер:',
    'Если в течение заданного интервала нет входящих соединений, модем проверяет, есть ли активные '
    'клиентские соединения:',
    '• есть активные клиентские соединения – модем перезапускает режим Сервер;',
    '• нет активных клиентских соединений – модем сначала пингует хост, указанный в настройке '
    '«Мониторинг TCP/IP-соединений», а затем перезапускает режим Сервер.',
    '',
    *DEFAULT_ADVICE, bold=BOLD_MODES))

texts('label_disconnect_interval_send_sms', text='Disconnection interval for sending SMS, min', tooltip=span(
    '10pt', 'Интервал между потерей TCP/IP-соединения и отправкой SMS об этом событии'))
texts('label_disconnect_interval_send_sms_2', text='Send SMS in case of disconnection', tooltip=document(
    'Arial', '19px', 'Настройка SMS-информирования при потере TCP/IP-соединения'))
texts('checkBox_disconnect_interval_send_sms', text='')
texts('label_phone_disconnect_interval_send_sms', text='Phone group', tooltip=span(
    '10pt', 'Группа телефонных номеров, на которые модем отправит SMS о потере TCP/IP-соединения.',
    'Группу телефонных номеров необходимо настроить во вкладке "Тел. номера"'))
# Index i is phone group i + 1 (settingvalues.h).
texts('comboBox_phone_disconnect_interval_send_sms', items=[str(n) for n in range(1, 15)])
