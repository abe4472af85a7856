# The identification page: keep alive, the custom protocol, the Qel password.
#
#  source text, Russian, English

context('MainWindow')

tr('Enable keep alive', 'Включить keep alive', SAME)
held('Keep alive')
tr('Enter keep alive text', 'Введите текст', SAME)
tr('Period of sending keep alive, min:s:', 'Период отправки keep alive, мин:сек:', SAME)
held(':')
tr('Keep alive text:', 'Keep alive текст:', SAME)
tr('Custom protocol', 'Мой протокол', 'My protocol')
tr('Add custom identifier', 'Запрос на подключение\nот модема', SAME)
tr('Enter ID text', 'Введите текст', SAME)
tr("Wait server's message", 'Запрос на подключение\nот сервера', SAME)
tr('First send ID', 'Первым запрос от модема', SAME)
tr("First wait server's message", 'Первым запрос от сервера', SAME)
tr('ID send order:', 'Порядок отправки запросов:', SAME)
tr('Enter your string', 'Введите текст', SAME)
tr('Any string', 'Любая строка', SAME)
tr('Protocol Qel Collector', 'Протокол Qel Collector', SAME)
held('1738')   # the default password
tr('Enter password', 'Введите пароль', SAME)
tr('Password for Qel protocol:', 'Пароль для Qel сервера:', 'Password for Qel Server:')

# Hints: all read in Russian in both languages.
absent(*[form(name, 'toolTip') for name in (
    'label_enable_keep_alive', 'label_keep_alive', 'lineEdit_keep_alive_text', 'label_period_send_keep_alive',
    'label_keep_alive_text', 'label_id_settings_main', 'label_enable_keep_alive_3', 'lineEdit_id_protocol',
    'label_wait_server_msg', 'label_wait_server_msg_first_id', 'label_wait_server_msg_first_server_msg',
    'label_id_send_order', 'lineEdit_id_server_string', 'label_id_server_any_string', 'label_id_settings_main_3',
    'lineEdit_qel_protocol_password', 'label_qel_protocol_password')])
