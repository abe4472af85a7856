# The connections page: the modem's server and its five connections.
#
#  source text, Russian, English

context('MainWindow')

tr('Port:', 'Порт:', SAME)
tr('Phone group:', 'SMS при смене IP:', 'SMS in case of IP change:')
tr('Interface:', 'Интерфейс:', SAME)
tr('Number of incoming clients:', 'Количество входящих клиентов:', SAME)
held('0')
tr('Access settings:', 'Параметры доступа:', SAME)
tr('Server', 'Сервер', SAME)
tr('Client', 'Клиент', SAME)
tr('Connections', 'Соединения', SAME)

# Item lists; the connection numbers are the same texts as phone groups 1 to 5.
tr('Off', 'Выкл', SAME)
held(*[str(n) for n in range(1, 15)])
held('RS485', 'RS232', 'RS485+RS232')

# Hints: all read in Russian in both languages. Only the English catalogue
# knows the connection numbers' hints, without a translation.
for n in range(1, 6):
    tr(form('label_connections_connection_%d' % n, 'toolTip'), ABSENT, HELD)
absent(*[form(name, 'toolTip') for name in (
    'label_server_port', 'label_phone_group_server', 'label_server_interface_all', 'label_server_clients_enabled',
    'comboBox_server_interface_all', 'comboBox_server_interface_all_2', 'pushButton_access_settigns',
    'label_server_access_settings', 'label_server_header', 'pushButton_settings_client_1', 'label_connections')])
