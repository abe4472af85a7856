# Texts of the wait-mode page: the page-wide triggers and six alike profiles,
# client connections 1 to 5 (suffix 1 to 5) and the server (suffix 6). A
# connection's hints name it as "Клиент N"; the server's speak of the server
# connections.

GROUPS = [str(n) for n in range(1, 15)]
# "-" off, "Out" leave wait mode, "In" enter it; the modem stores the index.
GPIO_ACTIONS = ['-', 'Out', 'In']

texts('groupBox_wait_mode', title='')
texts('label_wdt_5', text='On/off wait mode', tooltip=span(
    '10pt', 'Ждущий режим позволяет снизить интернет-трафик и расход электроэнергии. В ждущем режиме клиентские '
            'и серверные соединения закрыты: модем не подключается к удалённым серверам и сам недоступен для '
            'входящих подключений. Все остальные функции модема (GPIO, SMS, входящие звонки и пр.) выполняются'))
# The one rich label text of the form; the Russian catalogue gives it its own words.
texts('label_wait_interval', text=span(None, 'Switch to wait mode on', 'date absence interval, min:'),
      tooltip=document(
          'Arial', '17px',
          'Соединение перейдёт в ждущий режим, если в течение указанного времени отсутствует обмен данными '
          'по TCP/IP. Действует только для соединений в режиме <b>Клиент</b>', margin=12))
texts('checkBox_wait_interval', text='')
texts('label_wait_word', text='Switch to wait mode on codeword:', tooltip=span(
    '10pt', 'Соединение перейдёт в ждущий режим, если в потоке данных встретится определённая '
            'последовательность символов. Действует только для соединений в режиме <b>Клиент</b>'))
texts('lineEdit_wait_word', text='', placeholder='Enter codeword', tooltip=span(
    '10pt', 'Кодовое слово может включать все символы с клавиатуры и любой символ ASCII, где $XX - это '
            'шестнадцатеричный формат, например 0x01 следует писать как $01.',
    'Ограничения по длине: 32 вводимых знака'))

FRONT_ACTIONS = ('"-" - функция отключена', '"Выход" - выход на связь', '"Вход" - переход в ждущий режим')

for p in range(1, 7):
    s = '_%d' % p
    server = p == 6
    who = 'Серверные соединения перейдут' if server else '<b>Клиент %d</b> перейдёт' % p
    if server:
        texts('groupBox_wait_server', title='')
        texts('pushButton_fold_unfold_wait_server', text='Server', tooltip=span(
            '10pt', 'Настройка ждущего режима для соединений в режиме <b>Сервер</b>'))
    else:
        texts('groupBox_wait_connection' + s, title='')
        texts('pushButton_fold_unfold_wait' + s, text='Connection %d' % p, tooltip=document(
            'Arial', '19px', 'Настройка ждущего режима для соединения <b>Клиент %d</b>' % p))

    # The modem stores the group number (index + 1), 0 while the row's switch is off.
    texts('comboBox_wait_on_call' + s, items=GROUPS)
    texts('label_wait_on_call' + s, text='Switch on wait\nmode on phone call', tooltip=document(
        'Arial', '17px',
        who + ' в ждущий режим, если на модем поступит звонок с телефонного номера указанной группы.',
        '',
        'Группу телефонных номеров необходимо настроить во вкладке "Тел. номера"'))
    texts('checkBox_wait_on_call' + s, text='')
    texts('label_wait_runtime' + s, text='Network operating period, hh:min:', tooltip=document(
        'Arial', '17px',
        'Время, в течение которого Соединение будет подключено к удалённому серверу. По истечении указанного '
        'времени Соединение перейдёт в ждущий режим.',
        '',
        '0:0 - для работы Соединения нет ограничений по времени'))
    texts('checkBox_wait_off_call' + s, text='')
    texts('label_wait_off_call' + s, text='Exit wait mode\non phone call', tooltip=span(
        '13px', 'Выходить на связь при поступлении голосового вызова на модем с выбранной группы номеров'))
    texts('comboBox_wait_off_call' + s, items=GROUPS)
    texts('label_wait_period' + s, text='Exit wait mode period, hh:min:', tooltip=document(
        'Arial', '17px',
        'По истечению периода времени заданого здесь, выходить на связь. ',
        '',
        'Этот период времени не зависит от времени ухода в ждущий режим', span_size='13px'))
    texts('label_wait_active_front_gpio' + s, text='On active front', tooltip=document(
        'Arial', '17px', 'Действие при появлении высокого уровня ("1") на входе GPIO', '', *FRONT_ACTIONS,
        span_size='13px'))
    texts('label_on_off_wait_mode' + s, text='In/out wait mode on GPIO', tooltip=span(
        '13px', 'Управление ждущим режимом уровнями на выводах GPIO'))
    texts('label_wait_passive_front_gpio' + s, text='On passive front', tooltip=document(
        'Arial', '17px', 'Действие при появлении низкого уровня ("0") на входе GPIO', '', *FRONT_ACTIONS,
        span_size='13px'))
    for gpio in (1, 2, 3):
        texts('label_wait_gpio%d%s' % (gpio, s), text='GPIO%d' % gpio, tooltip='')
        for edge in ('active', 'passive'):
            texts('comboBox_wait_gpio%d_%s%s' % (gpio, edge, s), items=GPIO_ACTIONS)
    texts('checkBox_wait_power' + s, text='')
    texts('label_wait_power' + s, text='Switch on wait mode when power is applied', tooltip=span(
        '10pt', who + ' в ждущий режим сразу после включения модема'))

for n in range(1, 13):
    texts('label_wait_runtime_separator_%d' % n, text=':')
