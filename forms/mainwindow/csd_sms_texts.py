# Texts of the CSD and SMS pages. The hints name other pages by the Russian
# captions of their menu buttons ("Интерфейсы", "Тел. номера" …), in both
# languages.

GROUPS = [str(n) for n in range(1, 15)]

# CSD page.
texts('groupBox_csd', title='')
# at$csd_set= carries the group number (index + 1), 15 for any number and 0
# with CSD off (app/listvalues.h).
texts('comboBox_phone_number_csd', items=GROUPS)
texts('checkBox_csd_enable', text='')
texts('label_csd_interface', text='Interface:', tooltip=document(
    'Arial', '17px',
    'Интерфейс, по которому модем обменивается данными с внешним устройством (со счётчиком).',
    '',
    'Настройка неактивна, если включена настройка "Параллельный режим", т.\u00a0е. обмен данными происходит '
    'по двум интерфейсам одновременно. Чтобы выбрать только один интерфейс для обмена данными (RS232 или '
    'RS485), выключите настройку "Параллельный режим" во вкладке "Интерфейсы"'))
texts('label_phone_number_csd', text='Phone groups:', tooltip=document(
    'Arial', '17px',
    'Принимать CSD-вызовы с телефонных номеров выбранной группы. ',
    '',
    'CSD-вызовы с телефонных номеров, которые не входят в указанную группу, отклоняются.',
    '',
    'Группу телефонных номеров необходимо настроить во вкладке "Тел. номера"'))
texts('label_id_settings_main_2', text='CSD', tooltip=document(
    'Arial', '19px',
    'Включить или выключить приём данных по CSD.',
    '',
    'CSD - приоритетный канал связи. Во время CSD-вызова модем разрывает GPRS-соединение. '
    'После завершения CSD-вызова модем восстанавливает GPRS-соединение.'))
texts('label_phone_number_any', text='Any phone number', tooltip=document(
    'Arial', '17px', 'Принимать CSD-вызовы с любого телефонного номера'))
texts('checkBox_phone_number_any', text='')
# The first box is the one read and written (index: 0 RS485, 1 RS232, 2 both);
# the second shows the pair first while the parallel mode is on.
texts('comboBox_csd_interface', items=['RS485', 'RS232', 'RS485+RS232'], tooltip=span(
    '10pt', 'Для работы с RS232 и RS485 в параллельном режиме включите настройку "Параллельный режим" '
            'во вкладке "Интерфейсы"'))
texts('page_parallel_csd', tooltip='')
texts('comboBox_csd_interface_2', items=['RS485+RS232', 'RS485', 'RS232'], tooltip=span(
    '10pt', 'Параллельный режим работы интерфейсов. ',
    'Чтобы выбрать только один интерфейс для обмена данными (RS232 или RS485), выключите настройку '
    '"Параллельный режим" во вкладке "Интерфейсы"'))

# SMS page.
texts('groupBox_sms', title='')
for name in ('checkBox_sms_add_time', 'checkBox_add_sms_counter', 'checkBox_add_extention_for_gpio',
             'checkBox_sms_password_change'):
    texts(name, text='')
texts('label_add_sms_counter', text='Add SMS counter', tooltip=document(
    'Arial', '17px', 'Добавить в текст SMS количество исходящих сообщений'))
texts('label_sms', text='Incoming SMS', tooltip=document(
    'Arial', '19px',
    'С помощью SMS-команд можно:',
    '• изменить состояние GPIO;',
    '• включить или выключить ждущий режим;',
    '• перезагрузить модем;',
    '• подключить модем к удалённому серверу;',
    '• настроить модем АТ-командами'))
texts('label_sms_add_time', text='Add time', tooltip=document(
    'Arial', '17px', 'Добавить в текст SMS время события, которое инициировало отправку SMS'))
texts('label_sms_text', text='SMS header:', tooltip=document(
    'Arial', '17px',
    'Текст, с которого начинается SMS от модема.',
    '',
    'Текст может содержать цифры, латинские и русские буквы в любом регистре, спецсимволы и пробелы. '
    'Ограничения по длине: макс. 30 символов'))
texts('lineEdit_sms_text', text='ORV', placeholder='Enter SMS header')
texts('label_sms_resending_timeout', text='SMS resending timeout, min:', tooltip=document(
    'Arial', '17px',
    'Модем повторно отправит SMS через указанный промежуток времени, если не получит уведомление о доставке.',
    '',
    '0 - повторная отправка SMS отключена'))
texts('label_sms_counter_value', text='SMS counter value:', tooltip=document(
    'Arial', '17px', 'Количество исходящих SMS'))
texts('label_sms_password', text='SMS password:', tooltip=document(
    'Arial', '17px',
    'В начале SMS нужно указать заданный пароль или пароль сервисного режима. '
    'В SMS с AT-командами используйте пароль сервисного режима.',
    '',
    'ВНИМАНИЕ! Пароль для SMS не считывается с модема и не сохраняется в файл с настройками'))
texts('lineEdit_sms_password', text='', placeholder='Enter SMS password', tooltip=span(
    '10pt', 'Пароль может содержать цифры и латинские буквы с учетом регистра. '
            'Ограничения по длине: мин. 4 символа, макс. 6 символов'))
texts('label_add_extention_for_gpio', text='Add extension\nfor GPIO event', tooltip=document(
    'Arial', '17px',
    'Добавить в текст SMS метку об изменении состояния GPIO:',
    '• 1 - по переднему фронту, сигнал на GPIO перешёл из 0 в 1;',
    '• 0 - по заднему фронту, сигнал на GPIO перешёл из 1 в 0'))
texts('label_sms_password_change', text='Change password', tooltip=document(
    'Arial', '17px',
    'Активируйте, чтобы изменить пароль для входящих SMS-команд. ',
    'Пароль по умолчанию 1738',
    ''))
texts('label_sms_2', text='Outgoing SMS', tooltip=document(
    'Arial', '19px',
    'Модем отправит SMS, если:',
    '• изменился IP-адрес SIM-карты (вкладка "Соединения");',
    '• возникла ошибка подключения (вкладка "Контроль связи");',
    '• изменилось состояние выводов GPIO (вкладка "GPIO")'))
texts('lineEdit_sms_counter_value', text='0')
texts('pushButton_reset_sms_counter_value', text='RESET COUNTER', tooltip=document(
    'Arial', '15px',
    'Обнулить счетчик исходящих SMS. ',
    'Для этого подключите модем к ПК через USB-кабель и нажмите эту кнопку'))
