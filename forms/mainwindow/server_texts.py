# Texts of the connections page: the modem's server and its five connections.
# The five connections carry the same texts, apart from their own number.

SERVER_BOXES = ('groupBox_server_settings', 'groupBox_connections')
for name in SERVER_BOXES + tuple('groupBox_work_mode_connection_%d' % n for n in range(1, 6)):
    texts(name, title='')

texts('label_server_port', text='Port:', tooltip=span('10pt', 'Порт модема для подключения удалённых клиентов'))
texts('label_phone_group_server', text='Phone group:', tooltip=document(
    'Arial', '17px',
    'Модем отправит SMS на телефонные номера выбранной группы в следующих случаях: ',
    '• модем впервые вышел на связь после подачи питания;',
    '• у SIM-карты, с которой модем подключался к GPRS-сети, изменился внешний IP-адрес; ',
    '• модем переключился между SIM-картами.',
    '',
    'Группу телефонных номеров необходимо настроить во вкладке "Тел. номера"'))
# The index is the value of at$srv_ipsms= (0: no SMS); see settingvalues.h.
texts('comboBox_phone_group_server', items=['Off'] + [str(n) for n in range(1, 15)])
texts('label_server_interface_all', text='Interface:', tooltip=document(
    'Arial', '17px',
    'Интерфейс, по которому модем обменивается данными с внешним устройством (со счётчиком).',
    '',
    'Настройка неактивна в двух случаях:',
    '1. Включена настройка "Параллельный режим", т.\u00a0е. обмен данными происходит по двум интерфейсам '
    'одновременно. Чтобы выбрать только один интерфейс для обмена данными (RS232 или RS485), выключите '
    'настройку "Параллельный режим" во вкладке "Интерфейсы".',
    '2. Включена аутентификация удаленных клиентов. Интерфейс выбирается во окне "Параметры доступа"'))
texts('label_server_clients_enabled', text='Number of incoming clients:', tooltip=document(
    'Arial', '17px',
    'Количество удалённых клиентов, которое модем может принять одновременно.',
    '',
    'Этот параметр совпадает с количеством серверных соединений, активированных  в разделе "Соединения"'))
# The index is the value of at$srv_intf0=; the parallel-mode box only shows
# the interfaces in another order and stores nothing.
texts('comboBox_server_interface_all', items=['RS485', 'RS232', 'RS485+RS232'], tooltip=span(
    '10pt', 'Для работы с RS232 и RS485 в параллельном режиме включите настройку "Параллельный режим" '
            'во вкладке "Интерфейсы"'))
texts('page_parallel_7', tooltip='')   # the page code sets the parallel-mode hint
texts('comboBox_server_interface_all_2', items=['RS485+RS232', 'RS485', 'RS232'], tooltip=span(
    '10pt', 'Параллельный режим работы интерфейсов. ',
    'Чтобы выбрать только один интерфейс для обмена данными (RS232 или RS485), выключите настройку '
    '"Параллельный режим" во вкладке "Интерфейсы"'))
texts('pushButton_access_settigns', text='', tooltip=span('10pt', 'Перейти к параметрам'))
# The page code replaces "0" with the number of connections set to Server.
texts('lineEdit_server_clients_enabled', text='0')
texts('label_server_access_settings', text='Access settings:', tooltip=document(
    'Arial', '17px',
    'Установите параметры доступа к серверному подключению.',
    '• "Без проверки" - будут приниматься все подключения, с любого IP-адреса.',
    '• "Проверка по IP" -  будут приниматься подключения только с заданных IP-адресов.',
    '• "Проверка по паролю" -  будут приниматься только те подключения, которые передали правильный пароль'))
texts('label_server_header', text='Server', tooltip=document(
    'Arial', '19px', 'Настроить модем для работы в режиме Сервер', bold=('Сервер',)))

for n in range(1, 6):
    texts('pushButton_settings_client_%d' % n, text='', tooltip=span('10pt', 'Перейти к настройкам'))
    texts('pushButton_enable_server_%d' % n, text='Server', tooltip='')
    texts('pushButton_enable_client_%d' % n, text='Client', tooltip='')
    texts('checkBox_connections_connection_%d' % n, text='')
    texts('label_connections_connection_%d' % n, text=str(n), tooltip=span('13px', 'Соединение №%d' % n))

texts('label_connections', text='Connections', tooltip=document(
    'Arial', '19px',
    'Доступно 5 соединений. Каждое соединение можно настроить для работы в режиме Сервер или Клиент. '
    'Соединения могут работать одновременно.',
    '',
    'В режиме Клиент соединение подключается к удалённому серверу по его IP-адресу/доменному имени.',
    '',
    'В режиме Сервер соединение ожидает входящие подключения от удалённых клиентов (программ опроса). '
    'Для работы в режиме Сервер нужна SIM-карта с внешним IP-адресом. ',
    '',
    'Неиспользуемые соединения необходимо выключить, чтобы избежать дополнительного расхода трафика',
    bold=('Сервер', 'Клиент')))
