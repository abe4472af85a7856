# Texts of the device page. The device information fields show "-" until the
# modem's values arrive; the two help-panel labels are filled by the page code.

for name in ('groupBox_main_info', 'groupBox_current_time', 'groupBox_csq_plot', 'groupBox_logs',
             'log_name_groupBox', 'groupBox_update_firmware', 'tool_tip_update_groupBox',
             'tool_tip_log_groupBox'):
    texts(name, title='')

texts('label_device_name', text='Device:', tooltip=span('13px', 'Модель подключенного модема'),
      whatsthis=span(None, ''))   # the catalogues put the write button's hint here
for name in ('lineEdit_device_name', 'lineEdit_imei', 'lineEdit_soft_version', 'lineEdit_hard_version'):
    texts(name, text='-')
texts('label_IMEI', text='IMEI:', tooltip=span('13px', 'Уникальный номер модема'))
texts('label_hard_version', text='Hardware:', tooltip=span('13px', 'Версия платы модема'))
texts('label_soft_version', text='Software:', tooltip=span('13px', 'Версия прошивки модема'))
texts('lineEdit_service_mode_password', text='', placeholder='Enter password', tooltip=span(
    '10pt', 'Пароль может содержать цифры и латинские буквы с учетом регистра. '
            'Ограничения по длине: мин. 4 символа, макс. 6 символов'))
texts('label_change_service_mode_password', text='Change password', tooltip=document(
    'Arial', '17px', 'Активируйте, чтобы изменить пароль сервисного режима. ', 'Пароль по умолчанию 1738'))
texts('pushButton_change_service_mode_password', text='')
texts('label_service_mode_password', text='Service mode password:', tooltip=document(
    'Arial', '18px',
    'Пароль доступа к настройкам модема.',
    '',
    'Tarvelo пытается получить доступ к настройкам подключенного модема:',
    '• по паролю от предыдущего подключенного модема;',
    '• по паролю по умолчанию (1738).',
    'Если оба пароля не подходят, программа выводит окно с запросом пароля.',
    '',
    'ВНИМАНИЕ! Пароль сервисного режима не считывается с модема и не сохраняется в файл с настройками'))

texts('label_modem_rtc', text='Time on modem:', tooltip=document(
    'Arial', '18px',
    'Текущее время модема.',
    'Если включена функция "Синхронизация с ПК", во время записи настроек модем синхронизирует время '
    'с системным временем компьютера. Чтобы установить время модема вручную, отключите функцию '
    '"Синхронизация с ПК".',
    '',
    'Во время работы модем синхронизирует время с системным временем сервера, к которому подключается '
    'в качестве клиента по соединению №1'))
texts('label_lineEdit_current_time_hh', text=':')
texts('label_modem_rtc_2', text='Synchronization with PC')
texts('pushButton_sync_time_with_pc', text='')

texts('label_CSQ_plot', text='Signal strength:', tooltip='')
texts('label_current_csq', text='0 (0%)')
texts('pushButton_enable_csq_plot', text='')
texts('label_current_operator_2', text='Operator1:')
texts('label_current_operator', text='No data')
texts('label_CSQ_plot_2', text='CSQ', tooltip=document(
    'Arial', '20px',
    'График уровня GSM-сигнала. ',
    'Обновляется каждые 5 секунд.',
    'Для стабильной связи с модемом рекомендуем:',
    '• для GPRS - не менее 18;',
    '• для CSD - не менее 16'))
texts('label_csd_connection_established', text='CSD connection established', tooltip=span(
    '13px', 'При установленном CSD-соединении график уровня сигнала не работает.'))

# The page code replaces this hint by one that follows the log-to-file state.
texts('toolButton_start_logging_to_file', text='', tooltip=span(
    '13px', 'Начать запись логов в файл',
    'Не рекомендуем сохранять файлы в корень диска "С" и в системные папки!', family='Arial'))
texts('toolButton_read_logs_from_modem', text='', tooltip=span(
    '10pt', 'Считать логи из памяти модема и записать в файл.',
    'Не рекомендуется сохранять файлы в корень диска "С" и в системные папки'))
texts('toolButton_clear_logs', text='', tooltip=span('13px', 'Очистить окно лога'))
texts('toolButton_switch_logs_mode', text='', tooltip=document(
    'Titillium Web', '8pt',
    'Переключить режим логов:',
    '• с пояснительными комментариями;',
    '• командный режим (для службы технической поддержки)', span_family='Titillium Web'))
for name in ('toolButton_scroll_down_translated_logs', 'toolButton_scroll_down_logs'):
    texts(name, text='', tooltip='')
texts('label_logging', text='LOG', tooltip='', whatsthis='')
texts('pushButton_search', text='SEARCH', tooltip=span(None, 'Поиск заданной строки в поле LOG'))

texts('groupBox_update_firmware', tooltip='')
texts('toolButton_update_firmware', text='Update_software', tooltip='')
texts('tool_tip_update_pushButton', text='Download center')
texts('tool_tip_update_label', text='')
# The maker's support address; clicking it copies it to the clipboard.
texts('pushButton_ask_question_3', text='support@tarvelo.example', tooltip='')
texts('string_is_copy_label', text='Copied to clipboard')
texts('tooltip_log_label', text='')
