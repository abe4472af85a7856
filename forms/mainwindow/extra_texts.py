# Texts of the watchdog, work-modes and help pages. The menu panel and the
# tool bar carry their texts in frame_texts.py.

GROUPS = [str(n) for n in range(1, 15)]
NOTIFY_GROUP = 'Группу телефонных номеров необходимо настроить во вкладке "Тел. номера"'
# The leader-byte hints keep the look of the text they were copied from:
# grey on white in the system's interface font.
SYSTEM_FONTS = ('system-ui', '-apple-system', 'Segoe UI', 'Roboto', 'Helvetica Neue', 'Arial', 'sans-serif')
GREY_ON_WHITE = ' color:#333333; background-color:#ffffff;'

# Watchdog page. The index is the stored value: 0 off, else the group number.
texts('groupBox_wdt', title='')
texts('comboBox_phone_group_reboot', items=['Off'] + GROUPS)
texts('label_phone_group_reboot', text='Phone group for reboot:', tooltip=document(
    'Arial', '17px', 'Перезагружать модем по звонку с телефонного номера выбранной группы.', '', NOTIFY_GROUP))
texts('label_wdt', text='WDT', tooltip=document('Arial', '19px', 'Настроить работу сторожевого таймера модема'))
texts('label_wdt_interval', text='Timer reset interval, h:', tooltip=document(
    'Arial', '17px', 'Перезагружать модем каждые N часов', span_size='13px'))

# Work modes page.
texts('groupBox_work_modes', title='')
texts('label_work_modes', text='Work modes', tooltip=span('10pt', 'Дополнительные возможности модема'))
texts('label_interface_converter_enable', text='Interface converter USB-to-COM', tooltip=span(
    '10pt',
    'Если активировать данный режим, модем начнёт работать как преобразователь интерфейсов USB в RS232/RS485.',
    'В этом режиме модем не выполняет свои функции.',
    'Для активации режима подключите модем к ПК через USB-кабель и нажмите эту кнопку'))
texts('pushButton_activate_interface_converter', text='ACTIVATE')
texts('pushButton_bluetoorh_enabled', text='')
texts('label_bluetooth_enabled', text='Bluetooth', tooltip=span(
    '10pt', 'Включить Bluetooth на модеме.',
    'Необходимо включить Bluetooth, если вы планируете работать с модемом через Bluetooth-приложение Tarvelo'))
# Status reports go to a client connection: the catalogues call the items
# "Connection N".
texts('comboBox_auto_send_status_ups', items=['Off'] + ['Server %d' % n for n in range(1, 6)])
texts('label_phone_number_ups', text='Phone groups:', tooltip=document(
    'Arial', '17px', 'Группа телефонных номеров, на которые модем отправит SMS-уведомления.', '', NOTIFY_GROUP))
texts('checkBox_enable_sms_ups', text='')
texts('label_auto_send_status_ups', text='Automatic status sending:', tooltip=document(
    'Arial', '17px',
    'Отправлять на сервер информацию о включении/выключении внешнего питания.',
    '',
    'Функция доступна только для модемов со встроенным ИБП.',
    '',
    'В настройке можно выбрать соединение в режиме Клиент со включенным протоколом инкапсуляции '
    '(вкладка "Соединения")'))
texts('label_enable_sms_ups', text='Enable SMS', tooltip=document(
    'Arial', '17px',
    'Отправка SMS-уведомлений о включении/выключении внешнего питания.',
    '',
    'Функция доступна только для модемов со встроенным ИБП'))
texts('label_name_ups', text='External power supply monitoring', tooltip=span(
    '10pt', 'Функция доступна только для модемов со встроенным ИБП'))
texts('comboBox_phone_number_ups', items=GROUPS)
texts('label_leader_byte', text='Leader byte', tooltip=span(
    '10pt', 'Модем будет отправлять в интерфейсы RS232 и RS485 лидер-байт перед каждым пакетом данных, '
            'полученным по GPRS', family=SYSTEM_FONTS, style=GREY_ON_WHITE))
LEADER_VALUE = 'Значение лидер-байта задаётся в десятичном формате (0-255)'
texts('label_leader_byte_value', text='Leader byte value:', tooltip=document(
    'Arial', '17px', LEADER_VALUE, span_family=SYSTEM_FONTS, span_style=GREY_ON_WHITE))
texts('spinBox_leader_byte_value', tooltip=span('10pt', LEADER_VALUE, family=SYSTEM_FONTS, style=GREY_ON_WHITE))
texts('checkBox_enable_leader_byte', text='', tooltip=span('10pt', 'Включить отправку лидер-байта'))
LEADER_DELAY = document(
    'Arial', '17px',
    'Задержка между лидер-байтом и пакетом данных, полученным по GPRS (0-3000 мс).',
    '0 - отправка лидер-байта отключена')
texts('label_leader_byte_delay', text='Leader byte delay, ms:', tooltip=LEADER_DELAY)
texts('spinBox_leader_byte_delay', tooltip=LEADER_DELAY)

# Help page. The build version and date are samples; the program shows its own.
texts('groupBox_help', title='')
texts('label_build_version', text='Version:')
texts('label_build_date', text='Date:')
texts('lineEdit_build_version', text='1.3.0926.1')
texts('lineEdit_build_date', text='04.09.2018')
texts('label_help_logo', text='')
for name in ('pushButton_ask_question', 'pushButton_download_center', 'pushButton_user_guide'):
    texts(name, text='', tooltip='')
texts('label_help_header', text='Contacts and support', tooltip='')
texts('label', text='You can independently find answers to your questions in the knowledge base, or contact\n'
                    'technical support.')
texts('pushButton_ask_question_2', text='Help')
texts('label_3', text='All documentation, drivers and software are available in the download center.')
texts('pushButton_download_center_2', text='Download center')
texts('label_4', text='Instructions for using this program.')
texts('pushButton_user_guide_2', text='User guide')
