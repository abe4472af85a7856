# Texts of the identification page: keep-alive packets, the custom protocol
# and the Qel Collector password. The three free-text fields explain their
# escapes in their hints; the password field starts with the default password.

TEXT_MAY_HOLD = ('Текст может содержать:',
                 '',
                 '1) Все символы с клавиатуры и любой символ ASCII, где',
                 '$XX - это шестнадцатеричный формат, например 0x01 следует писать как $01.',
                 '')
SPECIAL_CHARACTERS = ('Для записи "$" следует писать $$;',
                      'Для записи "@" следует писать @@.')

for name in ('groupBox_keep_alive', 'groupBox_qel_protocol'):
    texts(name, title='')

texts('label_enable_keep_alive', text='Enable keep alive', tooltip=span(
    '10pt', 'Включить или выключить отправку пакетов keep\u00a0alive'))
texts('label_keep_alive', text='Keep alive', tooltip=document(
    'Arial', '19px',
    'Модем может с заданной периодичностью отправлять серверу специальный пакет данных keep\u00a0alive.',
    '',
    'Когда модем передаёт серверу пакеты  keep alive: ',
    '• модем проверяет наличие соединия с сервером;',
    '• сервер проинформирован, что модем находится на связи;',
    '• мобильный оператор понимает, что происходит обмен данными, и не закрывает GPRS-соединение'))
texts('checkBox_enable_keep_alive', text='')
texts('lineEdit_keep_alive_text', text='', placeholder='Enter keep alive text', tooltip=document(
    'Arial', '17px', *TEXT_MAY_HOLD,
    '2) Специальные символы:',
    *SPECIAL_CHARACTERS,
    '',
    'Ограничения по длине: 100 вводимых знаков, максимальный размер пакета данных keep alive 50 байт',
    weight=72))
texts('label_period_send_keep_alive', text='Period of sending keep alive, min:s:', tooltip=document(
    'Arial', '17px', 'Интервал между отправками пакетов keep alive.', '0:0 - отправка keep alive выключена'))
texts('label_separator_period_send_keep_alive', text=':')
texts('label_keep_alive_text', text='Keep alive text:', tooltip=document('Arial', '17px', 'Текст пакета keep alive'))

texts('label_id_settings_main', text='Custom protocol', tooltip=span(
    '10pt', 'Настроить собственный протокол передачи данных между модемом и сервером'))
texts('checkBox_enable_id_protocol', text='')
texts('label_enable_keep_alive_3', text='Add custom identifier', tooltip=document(
    'Arial', '17px', 'При подключении модем отправит сообщение на сервер'))
texts('lineEdit_id_protocol', text='', placeholder='Enter ID text', tooltip=document(
    'Arial', '17px', *TEXT_MAY_HOLD,
    '2) Управляющие символы:',
    '@01 - IMEI модема;',
    '@02 - номер активной SIM-карты;',
    '@03 - ICCID (серийный номер SIM-карты);',
    '@04 - значение уровня сигнала CSQ;',
    '@10 - версия ПО;',
    '@11 - ревизия ПО;',
    '@12 - версия и ревизия платы;',
    '@13 - версия протокола инкапсуляции;',
    '@14 - версия резервного (заводского) ПО;',
    '@20 - текст поля "Пароль для Qel сервера";',
    '@30 - текущее время в формате yyyymmddhhmmss;',
    '@31 - текущее время в 4 байтах, где первый байт - младший, нулевое время соответствует '
    '01.01.2009/00:00:00.',
    '',
    '3) Специальные символы:',
    *SPECIAL_CHARACTERS,
    '',
    'Ограничения по длине: 255 вводимых знаков',
    weight=72))
texts('checkBox_wait_server_msg', text='')
texts('label_wait_server_msg', text="Wait server's message", tooltip=document(
    'Arial', '17px', 'Модем не начнёт обмен данными, пока не получит сообщение от сервера'))
texts('label_wait_server_msg_first_id', text='First send ID', tooltip=document(
    'Arial', '17px', 'Модем отправляет запрос на подключение к серверу, затем ожидает ответное сообщение от сервера'))
texts('label_wait_server_msg_first_server_msg', text="First wait server's message", tooltip=document(
    'Arial', '17px', 'Модем получает запрос от сервера, затем отправляет ответное сообщение'))
texts('label_id_send_order', text='ID send order:', tooltip=document(
    'Arial', '19px', 'Порядок отправки сообщений при подключении модема к серверу'))
for name in ('radioButton_id_server_custom_string', 'radioButton_id_server_any_string',
             'radioButton_wait_server_msg_first_id', 'radioButton_wait_server_msg_first_server_msg'):
    texts(name, text='')
texts('lineEdit_id_server_string', text='', placeholder='Enter your string', tooltip=document(
    'Arial', '17px', *TEXT_MAY_HOLD,
    '2) Управляющие символы:',
    '@30 - текущее время в формате yyyymmddhhmmss (время на модеме синхронизируется - только для '
    'соединения №1);',
    '@50$XX - модем будет ждать среди полученных данных символ, указанный за @50 (например: @50$0D - только '
    'после символа переноса строки модем начнёт обмен данными);',
    '@51$XX - минимальный размер сообщения (например: @51$05 - после получения 5 символов, модем начнёт '
    'обмен данными).',
    '',
    '3) Специальные символы:',
    *SPECIAL_CHARACTERS,
    '',
    'Ограничения по длине: 255 вводимых знаков',
    weight=72, italic=('время на модеме синхронизируется - только для соединения №1',
                       'например: @50$0D - только после символа переноса строки модем начнёт обмен данными')))
texts('label_id_server_any_string', text='Any string', tooltip=document(
    'Arial', '17px', 'Для обмена данными модему достаточно получить от сервера любое сообщение'))

texts('label_id_settings_main_3', text='Protocol Qel Collector', tooltip=span(
    '10pt', 'Настройка протокола Qel Collector'))
texts('lineEdit_qel_protocol_password', text='1738', placeholder='Enter password', tooltip=span(
    '10pt', 'Пароль может содержать цифры, латинские буквы с учетом регистра и пробелы. '
            'Ограничения по длине: мин. 4 символа, макс. 20 символов'))
texts('label_qel_protocol_password', text='Password for Qel protocol:', tooltip=span(
    '10pt', 'Пароль на доступ к серверу с ПО Qel Collector.', 'Пароль по умолчанию: 1738'))
