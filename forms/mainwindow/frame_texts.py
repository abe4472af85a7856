# Texts of the window frame: title bar, tool bar, menu panel and the shadow
# labels of the frameless window. Buttons without text show their pictures.

for name in ('pushButton_open_settings', 'pushButton_change_language', 'pushButton_save_settings',
             'pushButton_write_settings', 'pushButton_read_settings', 'pushButton_default_settings',
             'pushButton_switch_hint', 'toolButton_close_mainwindow', 'toolButton_minimize_mainwindow'):
    texts(name, text='')

texts('pushButton_open_settings', tooltip=span('13px', 'Открыть файл c настройками'))   # Latin "c", as stored
texts('pushButton_change_language', tooltip=span('13px', 'Переключить язык'))
texts('pushButton_save_settings', tooltip=span(
    '10pt', 'Сохранить файл с настройками.',
    'Не рекомендуется сохранять файлы в корень диска "С" и в системные папки'))
# The connection code gives the write and read buttons their hints.
texts('pushButton_write_settings', tooltip='')
texts('pushButton_default_settings', tooltip=span('13px', 'Установить настройки по умолчанию'))
texts('pushButton_switch_hint', tooltip=span('13px', 'Вкл/выкл всплывающие подсказки'))

texts('label_program_ver', text='Tarvelo 2.2')
texts('label_program_ver_type', text='(64)')
for name in ('label_toolBar', 'label_logo', 'label_headline_shadow', 'label_headline_shadow_2',
             'label_menu_panel_shadow'):
    texts(name, text='')
for n in range(1, 5):
    texts('label_main_window_shadow_side_%d' % n, text='')
    texts('label_main_window_shadow_corner_%d' % n, text='')

# Menu panel.
MENU_TEXTS = {
    'pushButton_settings_sim': 'SIM',
    'pushButton_settings_server_settings': 'Connections',
    'pushButton_settings_id_settings': 'Protocols',
    'pushButton_settings_connect_control': 'Connect control',
    'pushButton_settings_phone_no': 'Phone No.',
    'pushButton_settings_csd': 'CSD',
    'pushButton_settings_sms': 'SMS',
    'pushButton_settings_com': 'COM',
    'pushButton_settings_wait_mode': 'Wait mode',
    'pushButton_settings_wdt': 'WDT',
    'pushButton_settings_gpio': 'GPIO',
    'pushButton_settings_events': 'Events',
    'pushButton_main_extra': 'Extra',
    'pushButton_main_settings': 'Settings',
    'pushButton_update_app': 'UPDATE APP',
    'pushButton_main_help': 'Help',
    'pushButton_extra_work_modes': 'Additional settings',
    'pushButton_main_device': 'Device',
}
for name, text in MENU_TEXTS.items():
    texts(name, text=text)
texts('groupBox_settings_buttons', title='')
texts('groupBox_extra_buttons', title='')
