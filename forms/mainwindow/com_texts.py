# Texts of the serial ports page. The RS485 and RS232 columns are twins
# (names ending in _485 and _232) with the same texts, apart from the
# packet-limit hint, the Modbus converter (RS485) and the flow control and
# line states (RS232).

PORTS = ('485', '232')

for name in ('groupBox_port_485', 'groupBox_parallel_mode', 'groupBox_port_232'):
    texts(name, title='')
# Switches and line-state lamps show only their pictures.
for name in ('checkBox_modbus_rtu_485', 'checkBox_parallel_mode', 'label_cts', 'label_dcd', 'label_dsr',
             'label_ring'):
    texts(name, text='')


def header(name, port):
    texts(name, text=port, tooltip=document(
        'Arial', '19px', 'Настроить интерфейс RS%s.' % port, '',
        'Указанные параметры должны соответствовать параметрам подключенного по RS%s устройства' % port))


header('label_sim1_settings_3', '485')
header('label_sim1_settings_4', '232')

PACKET_LIMIT = ('Ограничение размера пакета данных для отправки по GPRS. ',
                '0 - без ограничений, максимальный размер пакета равен TCP/IP пакету. '
                'Не рекомендуется изменять это значение')

for port in PORTS:
    texts('label_cap_time_' + port, text='Capture time, ms:', tooltip=document(
        'Arial', '17px',
        'Время, в течение которого Соединение удерживает интерфейс после окончания передачи данных. ',
        'При параллельном режиме работы интерфейсов время захвата RS232 совпадает с временем захвата RS485, '
        'настраивается в колонке RS485'))
    texts('label_com_packet_size_' + port, text='Packet limit, bytes:', tooltip=document(
        'Arial', '17px', *(PACKET_LIMIT if port == '232' else (
            PACKET_LIMIT[0], PACKET_LIMIT[1] + '.', '',
            'ВНИМАНИЕ! Для опроса регулятора отопления укажите 128 байт'))))
    texts('label_parity_' + port, text='Parity:', tooltip=document(
        'Arial', '17px', 'Добавить в посылку бит чётности для проверки целостности данных'))
    texts('label_baud_rate_' + port, text='Baud rate:', tooltip=document(
        'Arial', '17px', 'Скорость обмена данными (бод)'))
    texts('label_data_bits_' + port, text='Data bits:', tooltip=document(
        'Arial', '17px', 'Количество бит данных в одной посылке'))
    texts('label_stop_bits_' + port, text='Stop bits:', tooltip=document(
        'Arial', '17px', 'Размер стоп-бита.', '', 'Стоп-бит является меткой окончания данных в посылке'))
    # The port command carries the baud rate's index plus 1 (app/listvalues.h);
    # the other lists store their index.
    texts('comboBox_baud_rate_' + port, items=['600', '1200', '2400', '4800', '9600', '14400', '19200', '28800',
                                               '38400', '56000', '57600', '115200'])
    texts('comboBox_data_bits_' + port, items=['7', '8'])
    texts('comboBox_stop_bits_' + port, items=['1', '1.5', '2'])
    texts('comboBox_parity_' + port, items=['none', 'even', 'odd'])

texts('label_modbus_rtu_485', text='Modbus RTU/TCP converter:', tooltip=document(
    'Arial', '17px',
    'Конвертировать Modbus RTU пакеты данных в Modbus TCP пакеты и наоборот.',
    'Опцию необходимо включить, если внешнее устройство работает по протоколу Modbus RTU, '
    'а сервер – по протоколу Modbus TCP'))
texts('label_parallel_mode', text='Parallel mode', tooltip=document(
    'Arial', '17px',
    'Работа с двумя интерфейсами одновременно.',
    '',
    'Если опция включена:',
    '• данные из TCP-соединений отправляются на оба интерфейса;',
    '• данные, полученные с любого интерфейса, отправляются на последнее активное TCP-соединение.',
    '',
    'Каждый интерфейс работает со своими параметрами передачи данных'))

for pin in ('dcd', 'cts', 'dsr', 'ring'):
    texts('label_%s_232' % pin, text=pin.upper(), tooltip=document(
        'Arial', '17px',
        'Состояние вывода %s на момент считывания настроек с модема:' % pin.upper(),
        '• синий - высокое состояние;',
        '• серый - низкое состояние'))
texts('label_flow_232', text='Hardware flow control:', tooltip=document(
    'Arial', '17px', 'Аппаратное управление потоком RTS/CTS'))
texts('comboBox_flow_232', items=['none', 'cts/rts'])
